// PictureBox: a container with a border, possibly docked to an edge of its window. A docked
// box follows the window's inner size: top and bottom boxes take its whole width, left and
// right boxes the height between them (in the order the boxes were made). Resize is raised
// whenever the box's width or height changes, by code or by docking.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/forms/control.h"

namespace forms {

enum class Align { None, Top, Bottom, Left, Right };

class PictureBox : public ContainerControl {
 public:
  using ContainerControl::ContainerControl;

  Align Alignment() const { return align_; }
  void SetAlign(Align align);
  // 0 none, 1 fixed single (a 3D border of 2 pixels, 30 twips, on each side).
  int16_t BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int16_t style) { borderStyle_ = style; }
  float ScaleWidth() const override;
  float ScaleHeight() const override;
  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string picture) { picture_ = std::move(picture); }

  std::function<void()> onResize;
  std::function<void()> onClick;
  std::function<void()> onPaint;
  void Refresh() override;  // raises Paint

  static constexpr double kBorderTwips = 30;

 protected:
  void Resized() override;

 private:
  Align align_ = Align::None;
  int16_t borderStyle_ = 1;
  std::string picture_;
};

}  // namespace forms
