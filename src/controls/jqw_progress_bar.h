// JQWprogressBar: the full progress bar, which also writes the percentage done, centred, once
// over the unfilled track (TXT index 1) and once on the filled part (TXT index 0).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "controls/progress_bar_base.h"

namespace velmora {

class JQWprogressBar : public ProgressBarBase {
 public:
  JQWprogressBar(forms::Form& form, std::string name, forms::Control* container = nullptr,
                 int16_t index = -1);

  // TXT index 0 lies in ProcessPolnii, index 1 in Osnova; error 340 for another index.
  const BarPart& TXT(int16_t index) const;

 protected:
  void LayOutLabels() override;
  void ShowPercentage(std::optional<int32_t> percent) override;

 private:
  std::array<BarPart, 2> txt_;
};

}  // namespace velmora
