// ProgressBarBase: what the full and the small progress bar share: the range (Min, Max, Value)
// with its clamping, the picture parts of the track and the filled part, the layout on every
// resize and the paint rule that sizes the filled part. The bars draw nothing themselves: the
// parts hold what a paint would show (the filled part's width, the labels' captions).
//
// The parts, stacked from bottom to top inside Osnova: ProcessPodlojka (the track), the
// labels the full bar adds, ProcessPolnii (the filled part), PraviiKraiPodlojki,
// LeviiKraiPodlojki (the rounded ends).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "controls/bar_part.h"
#include "platform/forms/user_control.h"

namespace velmora {

class ProgressBarBase : public forms::UserControl {
 public:
  // Upper end of the range: below 1 it becomes 1, not above Min it becomes Min + 1; a Value
  // above it is brought down (and repainted).
  int32_t Max() const { return max_; }
  void SetMax(int32_t v);
  // Lower end: not below Max it becomes Max - 1, below 0 it becomes 0; a Value below it is
  // brought up (and repainted).
  int32_t Min() const { return min_; }
  void SetMin(int32_t v);
  // Current position, clamped into Min..Max; the bar is repainted at once.
  int32_t Value() const { return value_; }
  void SetValue(int32_t v);

  // The width that Value = Max fills: the base's width at the last resize, in whole twips.
  int32_t FullWidth() const { return fullWidth_; }

  const BarPart& Osnova() const { return osnova_; }
  const BarPart& LeviiKraiPodlojki() const { return leviiKrai_; }
  const BarPart& PraviiKraiPodlojki() const { return praviiKrai_; }
  const BarPart& ProcessPodlojka() const { return podlojka_; }
  const BarPart& ProcessPolnii() const { return polnii_; }

  void UserControl_Resize() override;
  void UserControl_Paint() override;

 protected:
  // designHeight: the control's and the base's design height; fill: the filled part's
  // design height and its picture's size in pixels.
  ProgressBarBase(forms::Form& form, std::string name, forms::Control* container, int16_t index,
                  double designHeight, double fillHeight, int32_t fillPictureWidth,
                  int32_t fillPictureHeight);

  // The full bar's labels: laid out with the base's inner size and emptied at every resize;
  // given the percentage (or nothing) at every paint.
  virtual void LayOutLabels() {}
  virtual void ShowPercentage(std::optional<int32_t> percent) { static_cast<void>(percent); }

 private:
  int32_t min_ = 0;
  int32_t max_ = 0;
  int32_t value_ = 0;
  int32_t fullWidth_ = 0;

 protected:
  BarPart osnova_;
  BarPart leviiKrai_;
  BarPart praviiKrai_;
  BarPart podlojka_;
  BarPart polnii_;
};

}  // namespace velmora
