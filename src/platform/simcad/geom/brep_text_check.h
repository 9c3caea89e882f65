// The kernel's text form of shapes (.brep files, and solid texts in drawings), checked before
// the kernel reads it: the kernel's reader trusts the text, so a cut, hostile or inconsistent
// one can make it read past its tables, loop for ever or ask for gigabytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace simcad::geom {

// How deep trimmed and offset curves and surfaces may wrap one another, and how deep shapes
// may hold one another (a compound holding a compound ... holding a vertex): the kernel walks
// both recursively.
inline constexpr int kMaxBrepGeometryNesting = 32;
inline constexpr int kMaxBrepShapeNesting = 100;

// Nullopt when the kernel may read the text, else where and how it first goes wrong
// ("line 12, curve 3: ..."). The text must be whole and consistent: the version line; every
// table in its place (locations, 2D curves, curves, polygons, polygons on triangulations,
// surfaces, triangulations, shapes) with as many entries as it says, each a count the rest of
// the text can hold; every number finite; every direction of some length; every index naming
// an entry that exists; every curve and surface one the kernel builds; every shape holding only
// shapes of the kinds it can hold, read before it. Runs in time linear in the text's size.
std::optional<std::string> CheckBrepText(std::string_view text);

}  // namespace simcad::geom
