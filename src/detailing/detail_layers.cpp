// The detail layers: reset of an earlier run's layers, one layer per result-table row with its
// colour and internal objects, and the layers' flags for new viewports.
#include "detailing/detail_layers.h"

#include <cmath>
#include <optional>
#include <vector>

#include "cad/plan_view.h"
#include "detailing/detail_cad_access.h"
#include "detailing/fresh_selection_set.h"
#include "detailing/okno_detailing.h"
#include "measure/select_solids.h"
#include "platform/cad/layer.h"
#include "platform/cad/selection_set.h"
#include "platform/cad/ucs.h"
#include "platform/runtime/number.h"
#include "platform/runtime/text.h"
#include "platform/runtime/variant.h"

namespace velmora {

using detailing::Doc;
using detailing::Must;

namespace {

// Moves solids between layers through guarded CAD calls, so that a refused call costs only its own
// step. StartDetailing first resets the layers of an earlier run, then prepares one per table row,
// then freezes all layers for new viewports and thaws them once the viewports are made. While
// preparing, each row's first solid is moved, and its bounding box can then serve to find the
// internal objects that follow it. Selections use named sets that are deleted after use, and the
// active layer is left at the last one prepared.
constexpr const char* kResetSet = "PoiskSelect";
constexpr const char* kInnerSet = "VnutriSelect";
constexpr const char* kTopUcs = "TempTOP";
constexpr const char* kModelLayout = "Model";
constexpr const char* kNoColor = "256";
// The group codes of a selection filter: layer name, layout name.
constexpr int16_t kCodeLayer = 8;
constexpr int16_t kCodeLayout = 410;

// The two lists are parallel: code 8 goes with the pattern and code 410 with the layout name, and
// an object must meet both. The prefix "Det" selects "Det*" in Model, so objects on paper layouts
// are left alone.
cad::Filter LayerInModelFilter(const std::string& layerPrefix) {
  return cad::Filter{
      {kCodeLayer, kCodeLayout},
      {runtime::Variant(LayerPrefixPattern(layerPrefix)), runtime::Variant(kModelLayout)}};
}

// A colour-number text as a number; a text that is none fails as a type mismatch.
int32_t ColorNumber(const std::string& text) {
  const std::optional<double> number = runtime::TryParseNumber(text);
  // The negated comparison also refuses NaN. The limit lets 2147483647.4 through, which still
  // rounds to a value that fits int32_t.
  if (!number || !(std::fabs(*number) < 2147483647.5)) {
    throw runtime::Error(runtime::kErrTypeMismatch, "Type mismatch");
  }
  // With the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int32_t>(std::nearbyint(*number));
}

// The colour text of a row's detail layer by the dialog's colour rule; "256" when the source
// cannot be read.
std::string DetailLayerColor(Component& c, const std::string& id) {
  OknoDetailing& dialog = c.Window<OknoDetailing>();
  std::string color = kNoColor;
  if (dialog.Option_ColorSloiDetal(0).Value()) {
    runtime::Guard([&] {
      color = std::to_string(Must(Doc(c).Layers().Item(dialog.Text_ColorSloiDetal.Text())).Color());
    });
  }
  if (dialog.Option_ColorSloiDetal(1).Value()) {
    const flexgrid::Grid& work = c.Window<OknoZolvex>().Tablica_Temp;
    for (int32_t row = 1; row < work.Rows(); ++row) {
      // Declared inside the loop, so a failed read leaves an empty cell, which cannot match the
      // non-empty id the caller passes, rather than the previous row's text.
      std::string cell;
      runtime::Guard([&] { cell = work.TextMatrix(row, c.vars.TempColObjectId); });
      if (runtime::EqualsNoCase(cell, id)) {
        runtime::Guard([&] { color = work.TextMatrix(row, c.vars.TempColLayerColor); });
        break;
      }
    }
  }
  return color;
}

void SetAllViewportDefaults(Component& c, bool frozen) {
  // If the layers cannot be listed, this stays empty and no flag is changed.
  std::vector<cad::LayerPtr> layers;
  runtime::Guard([&] { layers = Doc(c).Layers().Items(); });
  for (const cad::LayerPtr& layer : layers) {
    runtime::Guard([&] { Must(layer).SetViewportDefault(frozen); });
  }
}

}  // namespace

// The star also matches nothing, so "Det" finds the layers "Det", "Det3" and "Details" alike.
std::string LayerPrefixPattern(const std::string& prefix) {
  return EscapeFilterPattern(prefix) + "*";
}

void ResetDetailLayers(Component& c, const std::string& Prefix) {
  // Without a prefix the pattern would be "*": every object of the model would lose its layer.
  if (Prefix.empty()) return;
  const cad::SelectionSetPtr set = detailing::FreshSelectionSet(c, kResetSet);
  runtime::Guard([&] {
    Must(set).Select(cad::kSelectAll, std::nullopt, std::nullopt, LayerInModelFilter(Prefix));
  });
  cad::LayerPtr layerZero;
  runtime::Guard([&] { layerZero = Doc(c).Layers().Item(0); });
  // Layer "0" is thawed, unlocked and switched on before the objects arrive, so that they do not
  // vanish from view with the move.
  runtime::Guard([&] { Must(layerZero).SetFreeze(false); });
  runtime::Guard([&] { Must(layerZero).SetLock(false); });
  runtime::Guard([&] { Must(layerZero).SetLayerOn(true); });
  std::vector<cad::EntityPtr> objects;
  runtime::Guard([&] { objects = Must(set).Items(); });
  for (const cad::EntityPtr& object : objects) {
    runtime::Guard([&] { Must(object).SetLayer("0"); });
  }
  // Delete removes the named set only; its objects stay in the drawing.
  runtime::Guard([&] { Must(set).Delete(); });
}

void PrepareDetailLayers(Component& c, const std::string& Prefix) {
  OknoDetailing& dialog = c.Window<OknoDetailing>();
  const bool inner = dialog.Check_UchetVnutriDetal.Value() == 1;
  if (inner) {
    // A crossing selection works in the current view, so the box's X and Y act as a plan rectangle
    // only when seen from the top.
    runtime::Guard([&] { SetTopViewInModel(c); });
    std::string ucsName;
    runtime::Guard([&] { ucsName = Doc(c).GetVariable("UCSNAME").AsString(); });
    // A failed read leaves the name empty, which counts as another coordinate system, and the
    // world-parallel one is then added and activated.
    if (!runtime::EqualsNoCase(ucsName, kTopUcs)) {
      cad::UcsPtr ucs;
      runtime::Guard([&] {
        ucs = Doc(c).UserCoordinateSystems().Add({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, kTopUcs);
      });
      runtime::Guard([&] { Doc(c).SetActiveUCS(ucs); });
    }
  }
  const flexgrid::Grid& table = c.Window<OknoZolvex>().Tablica;
  for (int32_t row = 1; row < table.Rows(); ++row) {
    std::string ids;
    runtime::Guard([&] { ids = table.TextMatrix(row, table.Cols() - 1); });
    const std::string id = detailing::FirstId(ids);
    if (id.empty()) continue;
    // The name uses the number in column 0, not the loop index: "Det" and "3" give "Det3". If that
    // cell cannot be read, the bare prefix is used.
    std::string layerName = Prefix;
    runtime::Guard([&] { layerName = Prefix + table.TextMatrix(row, 0); });
    // The layer has to exist before it can be coloured or given to the solid. It is made even when
    // the id turns out to name no entity.
    MakeLayerCurrent(c, layerName);
    cad::EntityPtr object;
    runtime::Guard([&] { object = cad::As<cad::Entity>(detailing::ObjectOfIdText(c, id)); });
    const std::string color = DetailLayerColor(c, id);
    runtime::Guard([&] { Must(Doc(c).Layers().Item(layerName)).SetColor(ColorNumber(color)); });
    runtime::Guard([&] { Must(object).SetLayer(layerName); });
    if (inner) {
      cad::Extents box;
      // Without a box there is no region to search, so the internal objects stay where they are.
      // DetailInnerLayer must already have been copied from the dialog, as StartDetailing does
      // before calling this.
      if (runtime::Guard([&] { box = Must(object).GetBoundingBox(); })) {
        MoveInternalObjectsToLayer(c, box.min, box.max, dialog.run.DetailInnerLayer, layerName);
      }
    }
  }
}

void MoveInternalObjectsToLayer(Component& c, const cad::Point3& MinPt, const cad::Point3& MaxPt,
                                const std::string& InnerLayer, const std::string& DetailLayer) {
  const cad::SelectionSetPtr set = detailing::FreshSelectionSet(c, kInnerSet);
  runtime::Guard([&] {
    Must(set).Select(cad::kSelectCrossing, MinPt, MaxPt, LayerInModelFilter(InnerLayer));
  });
  std::vector<cad::EntityPtr> objects;
  runtime::Guard([&] { objects = Must(set).Items(); });
  for (const cad::EntityPtr& object : objects) {
    runtime::Guard([&] {
      const cad::Extents box = Must(object).GetBoundingBox();
      // Crossing ignores height, so the middle of the object decides: z from 10 to 30 gives 20,
      // which belongs to a solid spanning 0 to 20, ends included, but not to one spanning 0 to 18.
      const double centreZ = box.min[2] + (box.max[2] - box.min[2]) / 2;
      if (centreZ >= MinPt[2] && centreZ <= MaxPt[2]) Must(object).SetLayer(DetailLayer);
    });
  }
  runtime::Guard([&] { Must(set).Delete(); });
}

void MakeLayerCurrent(Component& c, const std::string& LayerName) {
  cad::LayerPtr layer;
  runtime::Guard([&] { layer = Doc(c).Layers().Add(LayerName); });
  // A frozen layer cannot be made current, so thawing comes before the activation below.
  runtime::Guard([&] { Must(layer).SetFreeze(false); });
  runtime::Guard([&] { Must(layer).SetLock(false); });
  runtime::Guard([&] {
    // Throws when the layer could not be made, so the previously active layer stays current.
    Must(layer);
    Doc(c).SetActiveLayer(layer);
  });
}

// Must run before the viewports are added: CreateDetailViewport lifts the flag for its row's layer
// alone and sets it again afterwards.
void FreezeAllLayersInNewViewports(Component& c) { SetAllViewportDefaults(c, true); }
void ThawAllLayersInNewViewports(Component& c) { SetAllViewportDefaults(c, false); }

}  // namespace velmora
