// A picture of what the CAD window shows now, as SVG: the active layout (model space along the
// current view direction, or a paper layout's sheet with its viewports and what each shows),
// each displayed solid as its visible edges, multileaders with their texts, texts and tables.
// Hidden objects are left out and highlighted ones are marked.
//
// Every solid drawn is one group <g class="solid" data-id="ID">, with "solid highlighted" when
// it is highlighted; block references, multileaders, texts, tables and viewports have groups of
// their own class.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace simcad {

class Drawing;

struct SvgViewOptions {
  int32_t widthPixels = 1000;  // the picture's width; the height follows the frame
};

// The SVG text of the drawing's active layout.
std::string SvgView(const Drawing& drawing, const SvgViewOptions& options = {});

// Writes SvgView to path, whole or not at all; false with `error` saying why.
bool SaveSvgView(const Drawing& drawing, const std::filesystem::path& path, std::string* error,
                 const SvgViewOptions& options = {});

}  // namespace simcad
