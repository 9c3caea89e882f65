// JQWprogressBar: the two percentage labels over the full bar.
#include "controls/jqw_progress_bar.h"

#include <string>

#include "platform/forms/errors.h"
#include "platform/runtime/error.h"

namespace velmora {
namespace {

BarPart Label(double left) {
  BarPart label;
  label.name = "TXT";
  label.left = left;
  label.top = 60;
  label.width = 885;
  label.height = 255;
  label.foreColor = kPureBlue;
  label.font = forms::Font{"Tahoma", 9.75, true, false, 204};
  return label;
}

}  // namespace

JQWprogressBar::JQWprogressBar(forms::Form& form, std::string name, forms::Control* container,
                               int16_t index)
    : ProgressBarBase(form, std::move(name), container, index, 375, 375, 1207, 25),
      txt_{Label(30), Label(210)} {}

const BarPart& JQWprogressBar::TXT(int16_t index) const {
  if (index < 0 || index > 1) forms::Raise(forms::kErrElementMissing);
  return txt_[static_cast<size_t>(index)];
}

void JQWprogressBar::LayOutLabels() {
  // Both labels are centred with the base's inner size, each in its own container, so the
  // one on the filled part stands the filled part's left offset further right.
  for (BarPart& label : txt_) {
    runtime::Guard([&] {
      label.Move((static_cast<float>(osnova_.width) - static_cast<float>(label.width)) / 2.0f,
                 (static_cast<float>(osnova_.height) - static_cast<float>(label.height)) / 2.0f);
    });
    label.caption.clear();
  }
}

void JQWprogressBar::ShowPercentage(std::optional<int32_t> percent) {
  std::string caption = percent ? std::to_string(*percent) + "%" : std::string();
  for (BarPart& label : txt_) label.caption = caption;
}

}  // namespace velmora
