// The component as the table benchmarks need it: its platform, the built-in message texts,
// the work table's column indices and its start-up size. Each benchmark adds its records.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/component.h"
#include "host/shared_state.h"
#include "platform/forms/runtime.h"
#include "platform/win/services.h"
#include "ui/okno_zolvex.h"

namespace velmora::bench {

struct TableBenchWorld {
  win::Services win;
  forms::Runtime forms;
  Component component;

  TableBenchWorld()
      : component([this] {
          Platform p;
          p.win = &win;
          p.forms = &forms;
          return p;
        }()) {
    SharedState& v = component.vars;
    SetBuiltInMessageTexts(v);
    for (size_t i = 0; i < kTempColumns.size(); ++i) {
      v.*kTempColumns[i] = static_cast<int32_t>(i);
    }
    auto& work = component.Window<OknoZolvex>().Tablica_Temp;
    work.SetCols(22);
    work.SetRows(2);
  }
};

}  // namespace velmora::bench
