// The detailing run: the settings a run takes from the detailing dialog, and StartDetailing,
// which gives each result-table row's first solid a layer of its own, makes a new layout and
// places one viewport per row in it.
#pragma once

#include <string>
#include <vector>

#include "host/component.h"
#include "platform/cad/layout.h"

namespace velmora {

// The settings of a run, copied from the dialog at its start; they keep their values between
// runs. A run whose step, scale or increase cannot be used stops before it changes them.
struct DetailRun {
  std::string DetailLayerPrefix;    // start of every detail layer name
  std::string DetailInnerLayer;     // start of the layer names of internal objects
  double DetailStep = 0;            // gap between stacked viewports, paper units
  std::string DetailViewportLayer;  // layer current while a viewport is added
  double DetailScale = 0;           // paper units per model unit
  double DetailIncrease = 0;        // added to each viewport's width and height, paper units
  cad::LayoutPtr DetailLayout;      // the layout this run made; null when it could not be made
  double DetailOffsetY = 0;         // how far below paper y = 0 the next viewport's top lies
};

// The whole run; the connection's own boxes aside, it ends with the box "ok", or stops at once
// with the reason when a number of the dialog cannot be used.
void StartDetailing(Component& c);

// The name of the new layout: `wanted` (empty: "Detailing") when no layout has it, else that
// base followed by "(n)" with the first n from 1 up whose name is free; names compare without
// regard to case.
std::string ChooseDetailLayoutName(const std::string& wanted,
                                   const std::vector<std::string>& layoutNames);

}  // namespace velmora
