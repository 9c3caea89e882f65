// The connection to the CAD program: binds to the running program named by CadName (or offers
// to start it), takes its active document and makes a side drawing database. Every action
// that touches the drawing calls ConnectToCad first and goes on only when CadConnected is true.
#pragma once

#include <array>
#include <string_view>

#include "host/component.h"
#include "platform/cad/database.h"

namespace velmora {

// The CAD names (compared without regard to case) and their program identifiers, in the order
// they are tested.
struct CadProgram {
  std::string_view name;
  std::string_view progId;
};
inline constexpr std::array<CadProgram, 6> kCadPrograms{{
    {"AutoCAD", "AutoCAD.Application"},
    {"nanoCAD", "nanoCAD.Application"},
    {"ZWcad+", "ZWcad+.Application"},
    {"ZWcad", "ZWcad.Application"},
    {"BricsCAD", "BricscadApp.AcadApplication"},
    {"GstarCAD", "GCAD.Application"},
}};

// Sets CadName (empty becomes "AutoCAD"), CadApp, CadDoc, CadDbxDoc and CadConnected, and
// shows the question and error boxes of the connection.
void ConnectToCad(Component& c);

// A new side drawing database made through CadApp ("ObjectDBX.AxDbDocument", with "." and the
// two-digit major version appended from version 16 on), or null; failures are absorbed.
cad::DatabasePtr GetDbxDocument(Component& c);

}  // namespace velmora
