// A sheet with a corner cut lies on its sides, not on its diagonals: the sheet kind lists the
// plate it is cut from, with that plate's area, however the part lies in the drawing.
#include <gtest/gtest.h>

#include "host_run.h"

namespace velmora::testing {
namespace {

// A 300 x 300 x 20 plate with one corner sniped 30 mm, as drawn and turned about a skew axis.
// On its principal axes, the diagonals, its box was 423.6807 x 403.6087: about 1.9 times the
// plate's area.
std::string SnipedPlates() {
  const std::string plate =
      R"("type": "extrusion", "profile": [[0, 0], [300, 0], [300, 270], [270, 300], [0, 300]], "height": 20)";
  return DrawingOf({"{" + plate + "}",
                    "{" + plate + R"(, "placement": {"rotate": [[1, 2, 3, 47]], "translate": [1000, 0, 0]}})"});
}

TEST(CutPlateSheet, ListsThePlateItIsCutFrom) {
  HostRun run(SnipedPlates(),
              "click OknoZolvex.Option_TipObject(2)\nclick OknoZolvex.Command_VibratVse\ndump OknoZolvex.Tablica");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto grid = run.Grid(0);
  ASSERT_EQ(grid.size(), 3u);
  EXPECT_EQ(grid[0][9], "S sheet");
  for (size_t row = 1; row <= 2; ++row) {
    // Thickness, the two plate sizes and the plate's area in square drawing units.
    EXPECT_EQ((std::vector<std::string>{grid[row][1], grid[row][2], grid[row][3], grid[row][9]}),
              (std::vector<std::string>{"20", "300", "300", "90000"}))
        << "row " << row;
  }
}

}  // namespace
}  // namespace velmora::testing
