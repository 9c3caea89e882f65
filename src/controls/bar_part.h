// BarPart: one drawn part of a progress bar (a picture area, the stretching track image or a
// text label), with its place in its container in twips and what it would draw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/forms/font.h"

namespace velmora {

struct BarPart {
  std::string name;
  double left = 0, top = 0, width = 0, height = 0;  // twips, in the container's coordinates
  int32_t backColor = 0;
  // The picture at natural size from the top left corner, clipped at the part's edges
  // (stretched to the part for the track image), in pixels; 0 x 0 for none.
  int32_t pictureWidth = 0, pictureHeight = 0;
  // Labels only: the caption (centred, transparent background), its colour and font.
  std::string caption;
  int32_t foreColor = 0;
  forms::Font font;
  int redrawCount = 0;  // immediate redraws asked for

  // Moves and sizes the part as the forms runtime does: a negative width or height is refused
  // with error 380, and the part keeps its place and size.
  void Move(std::optional<double> newLeft, std::optional<double> newTop,
            std::optional<double> newWidth = std::nullopt,
            std::optional<double> newHeight = std::nullopt);
};

// Colours (the runtime's system-colour numbers and RGB values as 0x00BBGGRR).
inline constexpr int32_t kSystemWindowColor = static_cast<int32_t>(0x80000005);
inline constexpr int32_t kSystemButtonFaceColor = static_cast<int32_t>(0x8000000F);
inline constexpr int32_t kPureRed = 0x0000FF;
inline constexpr int32_t kPureBlue = 0xFF0000;

}  // namespace velmora
