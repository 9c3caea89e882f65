// A started component for the detailing tests: the stand-in CAD with its drawing, the result
// table filled row by row as the table routines leave it (number in column 0, the solids' ids
// joined by ":" in the last column), and read-back helpers for what a run leaves in the drawing.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cad/cad_connection.h"
#include "detailing/okno_detailing.h"
#include "platform/cad/cad.h"
#include "support/test_world.h"
#include "ui/okno_zolvex.h"

namespace velmora::testing {

struct DetailingWorld {
  // One row of the result table: its number and its id list ("" for a subtotal row).
  struct Row {
    std::string number;
    std::string ids;
  };

  DetailingWorld() {
    w.Start("Velmora test");
    ConnectToCad(c);
  }

  cad::Document& Doc() { return *c.vars.CadDoc; }

  // The result table with these rows and 19 columns, the ids in the last one.
  void SetTable(const std::vector<Row>& rows) {
    flexgrid::Grid& t = main.Tablica;
    t.SetCols(19);
    t.SetRows(static_cast<int32_t>(rows.size()) + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
      const auto r = static_cast<int32_t>(i) + 1;
      t.SetTextMatrix(r, 0, rows[i].number);
      t.SetTextMatrix(r, t.Cols() - 1, rows[i].ids);
    }
  }

  cad::ObjectId Box(const cad::Point3& size, const cad::Point3& corner = {0, 0, 0},
                    const std::string& layer = "0") {
    if (layer != "0") Doc().Layers().Add(layer);
    return w.AddBox(size, corner, layer);
  }
  static std::string Id(cad::ObjectId id) { return std::to_string(id); }

  cad::EntityPtr Object(cad::ObjectId id) {
    return cad::As<cad::Entity>(Doc().ObjectIdToObject(id));
  }
  std::string LayerOf(cad::ObjectId id) { return Object(id)->Layer(); }

  // Runs the dialog's Start button.
  void Run() {
    dialog.Show();
    const bool clicked = dialog.Command_Start.Click();
    if (!clicked) throw std::logic_error("Command_Start did not run");
  }

  // The entities of type T in a layout's paper space, in drawing order.
  template <class T>
  std::vector<std::shared_ptr<T>> InLayout(const std::string& layout) {
    std::vector<std::shared_ptr<T>> found;
    for (const cad::EntityPtr& e : Doc().Layouts().Item(layout)->Block()->Items()) {
      if (auto typed = std::dynamic_pointer_cast<T>(e)) found.push_back(typed);
    }
    return found;
  }

  std::vector<std::string> LayoutNames() {
    std::vector<std::string> names;
    for (const cad::LayoutPtr& l : Doc().Layouts().Items()) names.push_back(l->Name());
    return names;
  }

  TestWorld w;
  Component& c = w.component;
  OknoDetailing& dialog = c.Window<OknoDetailing>();
  OknoZolvex& main = c.Window<OknoZolvex>();
};

}  // namespace velmora::testing
