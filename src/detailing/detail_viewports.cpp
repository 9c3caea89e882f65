// One viewport per result-table row: its view, size, place in the column of viewports, the
// layer flags around its creation, and its dimension and position number.
#include "detailing/detail_viewports.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "detailing/detail_cad_access.h"
#include "detailing/detail_layers.h"
#include "detailing/okno_detailing.h"
#include "platform/cad/block.h"
#include "platform/cad/layer.h"
#include "platform/cad/pviewport.h"
#include "platform/cad/utility.h"
#include "platform/runtime/variant.h"

namespace velmora {

using detailing::Doc;
using detailing::Must;

namespace {

// The preset scale given before the custom scale takes over.
constexpr int32_t kPresetScale = 16;
// The twist of a rotated view: -90 degrees, with pi written to 15 significant digits.
constexpr double kRotatedTwist = -90 * 3.14159265358979 / 180;
// The dimension line's height above the first point, and the position number's width and
// distance left of the viewport, paper units.
constexpr double kDimensionLineOffset = 5;
constexpr double kPositionNumberWidth = 15.0;
constexpr double kPositionNumberGap = 15.0;
// The view direction of each view: plan, along Y, along X.
constexpr cad::Point3 kDirections[] = {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}};

}  // namespace

int ChooseDetailView(double dX, double dY, double dZ) {
  int view = 0;
  if (dX >= dY && dY >= dZ) view = 0;
  if (dY >= dX && dX >= dZ) view = 0;
  if (dX >= dY && dZ >= dY) view = 1;
  if (dY >= dX && dZ >= dX) view = 2;
  return view;
}

bool CreateDetailViewport(Component& c, int32_t Row) {
  OknoDetailing& dialog = c.Window<OknoDetailing>();
  DetailRun& run = dialog.run;
  runtime::Guard([&] { Doc(c).SetActiveSpace(cad::kPaperSpace); });
  runtime::Guard([&] {
    Must(run.DetailLayout);
    Doc(c).SetActiveLayout(run.DetailLayout);
  });
  MakeLayerCurrent(c, run.DetailViewportLayer);

  const flexgrid::Grid& table = c.Window<OknoZolvex>().Tablica;
  std::string ids, number;
  runtime::Guard([&] { ids = table.TextMatrix(Row, table.Cols() - 1); });
  runtime::Guard([&] { number = table.TextMatrix(Row, 0); });
  const std::string id = detailing::FirstId(ids);

  cad::EntityPtr object;
  std::string layer;
  runtime::Guard([&] { object = cad::As<cad::Entity>(detailing::ObjectOfIdText(c, id)); });
  runtime::Guard([&] { layer = Must(object).Layer(); });
  runtime::Guard([&] { Must(Doc(c).Layers().Item(layer)).SetViewportDefault(false); });

  cad::Extents box;
  runtime::Guard([&] { box = Must(object).GetBoundingBox(); });
  const cad::Point3& m = box.min;
  const std::array<double, 3> d = {box.max[0] - m[0], box.max[1] - m[1], box.max[2] - m[2]};

  // The two world axes the view shows across and up: plan X and Y, along Y X and Z, along X
  // Y and Z. The sheet's width and height are the extents on them, the centre their middle.
  const int view = ChooseDetailView(d[0], d[1], d[2]);
  static constexpr std::array<std::array<int, 2>, 3> kShownAxes = {{{0, 1}, {0, 2}, {1, 2}}};
  const auto [across, up] = kShownAxes[static_cast<size_t>(view)];
  double W = d[across], H = d[up];
  const double C1 = m[across] + d[across] / 2;
  const double C2 = m[up] + d[up] / 2;
  const bool rotated = H > W;
  if (rotated) std::swap(W, H);
  W = W * run.DetailScale;
  H = H * run.DetailScale;
  W = W + run.DetailIncrease;
  H = H + run.DetailIncrease;
  const cad::Point3 P{W / 2, -(H / 2 + run.DetailOffsetY), 0};

  cad::PViewportPtr viewport;
  const bool added =
      runtime::Guard([&] { viewport = Must(Doc(c).PaperSpace()).AddPViewport(P, W, H); });
  runtime::Guard([&] { Must(viewport).Display(true); });
  runtime::Guard([&] { Must(viewport).SetDirection(kDirections[view]); });
  runtime::Guard([&] { Must(viewport).SetStandardScale(kPresetScale); });
  runtime::Guard([&] { Must(viewport).SetCustomScale(run.DetailScale); });
  runtime::Guard([&] { Must(viewport).Display(true); });

  std::vector<double> V;
  runtime::Guard([&] { V = Doc(c).GetVariable("VIEWCTR").AsDoubles(); });
  // Without the view centre the target cannot be computed and is not set.
  std::optional<cad::Point3> T;
  if (V.size() >= 2) {
    const double vx = V[0], vy = V[1];
    switch (view) {
      case 0:
        T = rotated ? cad::Point3{C1 + vy, C2 - vx, 0} : cad::Point3{C1 - vx, C2 - vy, 0};
        break;
      case 1:
        T = rotated ? cad::Point3{C1 + vy, 0, C2 - vx} : cad::Point3{C1 - vx, 0, C2 - vy};
        break;
      case 2:
        T = rotated ? cad::Point3{0, C1 - vy, C2 - vx} : cad::Point3{0, C1 + vx, C2 - vy};
        break;
    }
  }
  if (rotated) runtime::Guard([&] { Must(viewport).SetTwistAngle(kRotatedTwist); });
  runtime::Guard([&] {
    if (!T) throw runtime::Error(runtime::kErrTypeMismatch, "Type mismatch");
    Must(viewport).SetTarget(
        Doc(c).Utility().TranslateCoordinates(*T, cad::kCoordDisplay, cad::kCoordWorld, false));
  });
  runtime::Guard([&] { Must(viewport).Update(); });
  runtime::Guard([&] { Must(Doc(c).Layers().Item(layer)).SetViewportDefault(true); });
  if (dialog.Check_ZablokirovatViewport.Value() == 1) {
    runtime::Guard([&] { Must(viewport).SetDisplayLocked(true); });
  }
  viewport.reset();
  run.DetailOffsetY = run.DetailOffsetY + H + run.DetailStep;

  if (dialog.Check_SozdatRazmer.Value() == 1) {
    MakeLayerCurrent(c, dialog.Text_NameSloiRazmer.Text());
    const double y = P[1] + H / 2 - run.DetailIncrease / 2;
    AddDetailDimension(c, {P[0] - W / 2 + run.DetailIncrease / 2, y, 0},
                       {P[0] + W / 2 - run.DetailIncrease / 2, y, 0});
  }
  if (dialog.Check_SozdatNomer.Value() == 1) {
    MakeLayerCurrent(c, dialog.Text_NameSloiPos.Text());
    AddPositionNumber(c, {P[0] - W / 2 - kPositionNumberGap, P[1], 0},
                      dialog.Text_PrefixPos.Text() + number);
  }
  return added;
}

void AddDetailDimension(Component& c, const cad::Point3& Point1, const cad::Point3& Point2) {
  const cad::Point3 line{Point1[0], Point1[1] + kDimensionLineOffset, 0};
  runtime::Guard([&] { Must(Doc(c).PaperSpace()).AddDimAligned(Point1, Point2, line); });
}

void AddPositionNumber(Component& c, const cad::Point3& Point, const std::string& Text) {
  runtime::Guard([&] { Must(Doc(c).PaperSpace()).AddMText(Point, kPositionNumberWidth, Text); });
}

}  // namespace velmora
