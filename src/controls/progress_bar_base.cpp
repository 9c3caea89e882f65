// ProgressBarBase: range clamping, layout on resize and the paint rule of the filled part.
#include "controls/progress_bar_base.h"

#include <cmath>

#include "platform/runtime/error.h"

namespace velmora {
namespace {

// Twips per pixel at 96 dots per inch.
constexpr int32_t kTwipsPerPixel = 15;

// Whole number nearest to v, halves to even (the default rounding mode).
int32_t RoundHalfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

BarPart Part(std::string name, double left, double top, double width, double height,
             int32_t backColor, int32_t pictureWidth, int32_t pictureHeight) {
  BarPart part;
  part.name = std::move(name);
  part.left = left;
  part.top = top;
  part.width = width;
  part.height = height;
  part.backColor = backColor;
  part.pictureWidth = pictureWidth;
  part.pictureHeight = pictureHeight;
  return part;
}

}  // namespace

ProgressBarBase::ProgressBarBase(forms::Form& form, std::string name, forms::Control* container,
                                 int16_t index, double designHeight, double fillHeight,
                                 int32_t fillPictureWidth, int32_t fillPictureHeight)
    : forms::UserControl(form, std::move(name), container, index),
      osnova_(Part("Osnova", 0, 0, 3195, designHeight, kSystemWindowColor, 0, 0)),
      leviiKrai_(Part("LeviiKraiPodlojki", 120, 0, 30, 375, kSystemWindowColor, 2, 25)),
      praviiKrai_(Part("PraviiKraiPodlojki", 3030, 0, 30, 375, kSystemWindowColor, 2, 25)),
      podlojka_(Part("ProcessPodlojka", 270, 0, 2625, designHeight, 0, 2, 15)),
      polnii_(Part("ProcessPolnii", 600, 0, fillPictureWidth * double{kTwipsPerPixel}, fillHeight,
                   kSystemButtonFaceColor, fillPictureWidth, fillPictureHeight)) {
  SetBackColor(kPureRed);
  Move(0, 0, 3465, designHeight);
}

void ProgressBarBase::SetMax(int32_t v) {
  if (v < 1) v = 1;
  if (v <= min_) v = min_ + 1;
  max_ = v;
  if (value_ > max_) SetValue(max_);
}

void ProgressBarBase::SetMin(int32_t v) {
  if (v >= max_) v = max_ - 1;
  if (v < 0) v = 0;
  min_ = v;
  if (value_ < min_) SetValue(min_);
}

void ProgressBarBase::SetValue(int32_t v) {
  if (v > max_) v = max_;
  if (v < min_) v = min_;
  value_ = v;
  UserControl_Paint();
}

void ProgressBarBase::UserControl_Resize() {
  // Each step stands by itself: one the parts refuse (a negative width) is skipped.
  runtime::Guard([&] { osnova_.Move(std::nullopt, std::nullopt, ScaleWidth()); });
  fullWidth_ = RoundHalfEven(osnova_.width);
  runtime::Guard([&] { leviiKrai_.Move(0, 0); });
  runtime::Guard([&] { praviiKrai_.Move(osnova_.width - praviiKrai_.width, 0); });
  runtime::Guard([&] {
    podlojka_.Move(leviiKrai_.width, 0, osnova_.width - leviiKrai_.width - praviiKrai_.width);
  });
  runtime::Guard([&] { polnii_.Move(static_cast<float>(leviiKrai_.width) / 2.0f, 0, 0, 375); });
  LayOutLabels();
}

void ProgressBarBase::UserControl_Paint() {
  if (max_ >= 1 && value_ >= 1) {
    int32_t fill = RoundHalfEven(static_cast<double>(value_) / max_ * fullWidth_);
    // The product in 64 bits: every Value up to the largest 32-bit one gives its percentage.
    int32_t percent = RoundHalfEven(static_cast<double>(int64_t{value_} * 100) / max_);
    runtime::Guard([&] { polnii_.Move(std::nullopt, std::nullopt, fill); });
    ShowPercentage(percent);
    ++polnii_.redrawCount;
  } else {
    runtime::Guard([&] { polnii_.Move(std::nullopt, std::nullopt, 0); });
    ShowPercentage(std::nullopt);
  }
}

}  // namespace velmora
