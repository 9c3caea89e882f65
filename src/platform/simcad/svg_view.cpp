// The SVG picture: a small writer of our own, the projection of each kind of entity into the
// picture's plane, and the sheet of a paper layout with its viewports clipped to their frames.
#include "platform/simcad/svg_view.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>

#include "platform/runtime/file_write.h"
#include "platform/runtime/text.h"
#include "platform/simcad/annotations.h"
#include "platform/simcad/blocks.h"
#include "platform/simcad/drawing.h"
#include "platform/simcad/entities.h"
#include "platform/simcad/geom/hidden_lines.h"

namespace simcad {

namespace {

using Point2 = std::array<double, 2>;

// Text for XML: valid UTF-8, the five markup characters escaped, control characters that XML
// cannot hold dropped (tab and new line become blanks).
std::string XmlText(std::string_view raw) {
  const std::string text = runtime::ToValidUtf8(raw);
  std::string out;
  for (char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      case '\t':
      case '\n':
      case '\r': out += ' '; break;
      default:
        if (static_cast<unsigned char>(ch) >= 0x20) out += ch;
    }
  }
  return out;
}

// The colour of an ACI number on a white sheet; 7 (white or black) draws black.
std::string ColourOf(int32_t aci) {
  switch (aci) {
    case 1: return "#e00000";
    case 2: return "#c8b400";
    case 3: return "#00a000";
    case 4: return "#00a0a0";
    case 5: return "#0000e0";
    case 6: return "#c000c0";
    case 7: return "#000000";
    case 8: return "#808080";
    case 9: return "#b0b0b0";
    default: return "#404040";
  }
}

// The picture's elements with their extents. The picture's y runs up as the drawing's does;
// the writer turns it over (SVG's y runs down).
class SvgWriter {
 public:
  SvgWriter() { body_.imbue(std::locale::classic()); }

  void Open(const std::string& tagAndAttributes) { body_ << '<' << tagAndAttributes << ">\n"; }
  void Close(const char* tag) { body_ << "</" << tag << ">\n"; }

  void Polyline(const std::vector<Point2>& points) {
    if (points.size() < 2) return;
    body_ << "<polyline points=\"";
    for (size_t i = 0; i < points.size(); ++i) {
      body_ << (i ? " " : "") << Number(points[i][0]) << ',' << Number(-points[i][1]);
      Extend(points[i]);
    }
    body_ << "\"/>\n";
  }
  void Polygon(const std::vector<Point2>& points, const std::string& attributes = {}) {
    body_ << "<polygon points=\"";
    for (size_t i = 0; i < points.size(); ++i) {
      body_ << (i ? " " : "") << Number(points[i][0]) << ',' << Number(-points[i][1]);
      Extend(points[i]);
    }
    body_ << '"' << (attributes.empty() ? "" : " ") << attributes << "/>\n";
  }
  // Text whose baseline starts at p, of that height; turned counter-clockwise by `degrees`
  // about p.
  void Text(const Point2& p, double height, std::string_view text, double degrees = 0) {
    body_ << "<text x=\"" << Number(p[0]) << "\" y=\"" << Number(-p[1]) << "\" font-size=\""
          << Number(height) << '"';
    if (std::abs(degrees) > 1e-9) {
      body_ << " transform=\"rotate(" << Number(-degrees) << ' ' << Number(p[0]) << ' '
            << Number(-p[1]) << ")\"";
    }
    body_ << '>' << XmlText(text) << "</text>\n";
    Extend(p);
    Extend({p[0] + 0.6 * height * static_cast<double>(text.size()), p[1] + height});
  }
  void ClipRect(const std::string& id, const Point2& lo, const Point2& hi) {
    defs_ << "<clipPath id=\"" << id << "\"><rect x=\"" << Number(lo[0]) << "\" y=\""
          << Number(-hi[1]) << "\" width=\"" << Number(hi[0] - lo[0]) << "\" height=\""
          << Number(hi[1] - lo[1]) << "\"/></clipPath>\n";
  }
  // While set, what is drawn does not widen the picture (it is clipped by a viewport).
  void SetClipped(bool clipped) { clipped_ = clipped; }
  // The part of the picture's plane that the picture shows (a zoom window), instead of all
  // that was drawn; what lies outside it is cut off at the picture's edge.
  void SetFrame(const Point2& lo, const Point2& hi) {
    frame_ = {lo, hi};
    hasFrame_ = true;
  }

  // The picture, `pixels` wide: the frame (or everything drawn) with a margin of 2 % around
  // it, lines of a width in proportion to the picture (1.4 pixels at 1000, at least 1).
  std::string Document(const std::string& title, double pixels) const {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    double x0 = -1, y0 = -1, x1 = 1, y1 = 1;
    if (hasFrame_ || any_) {
      const Point2 lo = hasFrame_ ? frame_[0] : lo_, hi = hasFrame_ ? frame_[1] : hi_;
      const double margin = std::max({(hi[0] - lo[0]) * 0.02, (hi[1] - lo[1]) * 0.02, 1.0});
      x0 = lo[0] - margin, x1 = hi[0] + margin;
      y0 = lo[1] - margin, y1 = hi[1] + margin;
    }
    // The height in proportion to the width, within a twentieth and four times of it.
    const double width = x1 - x0, height = y1 - y0;
    const double pixelHeight = std::clamp(pixels * height / width, pixels / 20, pixels * 4);
    // Line widths in pixels, and in the picture's units (which every viewer scales alike).
    const double line = std::max(1.0, pixels / 700) * width / pixels, wide = 2 * line;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Number(pixels) << "\" height=\""
        << Number(pixelHeight) << "\" viewBox=\"" << Number(x0) << ' ' << Number(-y1) << ' '
        << Number(width) << ' ' << Number(height) << "\">\n"
        << "<title>" << XmlText(title) << "</title>\n"
        << "<style>polyline,polygon{fill:none;stroke-width:" << Number(line)
        << ";stroke-linecap:round;stroke-linejoin:round}"
           " text{fill:currentColor;stroke:none;font-family:sans-serif}"
           " .highlighted polyline{stroke-dasharray:"
        << Number(3 * wide) << ' ' << Number(1.5 * wide) << ";stroke-width:" << Number(wide)
        << "}"
           " .viewport>polygon{stroke:#909090}</style>\n";
    if (!defs_.str().empty()) out << "<defs>\n" << defs_.str() << "</defs>\n";
    out << "<rect x=\"" << Number(x0) << "\" y=\"" << Number(-y1) << "\" width=\""
        << Number(width) << "\" height=\"" << Number(height) << "\" fill=\"#ffffff\"/>\n"
        << body_.str() << "</svg>\n";
    return out.str();
  }

  static std::string Number(double v) {
    if (!std::isfinite(v)) v = 0;
    if (std::abs(v) < 1e-9) v = 0;
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << std::setprecision(10) << v;
    return s.str();
  }

 private:
  void Extend(const Point2& p) {
    if (clipped_ || !std::isfinite(p[0]) || !std::isfinite(p[1])) return;
    if (!any_) {
      lo_ = hi_ = p;
      any_ = true;
      return;
    }
    for (int k = 0; k < 2; ++k) {
      lo_[k] = std::min(lo_[k], p[k]);
      hi_[k] = std::max(hi_[k], p[k]);
    }
  }

  std::ostringstream body_;
  std::ostringstream defs_;
  bool any_ = false;
  bool clipped_ = false;
  Point2 lo_{}, hi_{};
  bool hasFrame_ = false;
  std::array<Point2, 2> frame_{};
};

// From a view's display coordinates to the picture: the identity for model space, the sheet's
// placement of the view for a viewport.
using ToPicture = std::function<Point2(const geom::Vec3& dcs)>;

class Painter {
 public:
  Painter(const Drawing& drawing, SvgWriter& svg) : drawing_(drawing), svg_(svg) {}

  // The model-space entities seen through a view; `frozen` tells which layers it leaves out.
  void ModelThrough(const ViewFrame& view, const ToPicture& place,
                    const std::function<bool(const std::string&)>& frozen, double deflection) {
    const std::vector<Space*> spaces = drawing_.AllSpaces();
    if (spaces.empty()) return;
    for (const auto& e : spaces.front()->Entities()) {
      if (!e->Displayed() || frozen(e->layer)) continue;
      Entity(*e, view, place, deflection);
    }
  }

  // The entities of a paper space, on the sheet.
  void Sheet(const Space& space, double deflection) {
    const ViewFrame sheet;
    const ToPicture flat = [](const geom::Vec3& p) { return Point2{p[0], p[1]}; };
    int viewports = 0;
    for (const auto& e : space.Entities()) {
      if (!e->Displayed()) continue;
      if (const auto* v = dynamic_cast<const PViewportEntity*>(e.get())) {
        Viewport(*v, ++viewports);
      } else {
        Entity(*e, sheet, flat, deflection);
      }
    }
  }

 private:
  std::string Attributes(const EntityBase& e, const char* kind) const {
    int32_t aci = e.color;
    if (aci == cad::kColorByLayer || aci == cad::kColorByBlock) {
      const LayerRecord* layer = drawing_.FindLayer(e.layer);
      aci = layer != nullptr ? layer->color : 7;
    }
    std::ostringstream s;
    s << "g class=\"" << kind << (e.highlighted ? " highlighted" : "") << "\" data-id=\"" << e.id
      << "\" data-layer=\"" << XmlText(e.layer) << "\" stroke=\"" << ColourOf(std::abs(aci))
      << "\" color=\"" << ColourOf(std::abs(aci)) << '"';
    return s.str();
  }

  void SolidEdges(const geom::Solid& solid, const ViewFrame& view, const ToPicture& place,
                  double deflection) {
    const auto axes = view.Axes();
    // Curves keep their shape at a thousandth of the solid's size, however large it is.
    if (const auto box = solid.BoundingBox(); box.Ok()) {
      const double size = geom::Norm(geom::Subtract(box->max, box->min));
      if (std::isfinite(size)) deflection = std::max(deflection, size * 1e-3);
    }
    for (const geom::Polyline2& edge :
         geom::VisibleEdges(solid, view.target, axes[2], axes[0], deflection)) {
      std::vector<Point2> points;
      for (const auto& p : edge) points.push_back(place({p[0], p[1], 0}));
      svg_.Polyline(points);
    }
  }

  void Entity(const EntityBase& e, const ViewFrame& view, const ToPicture& place,
              double deflection) {
    auto project = [&](const geom::Vec3& world) { return place(view.ToDcs(world, false)); };
    if (const auto* solid = dynamic_cast<const SolidEntity*>(&e)) {
      svg_.Open(Attributes(e, "solid"));
      SolidEdges(solid->Shape(), view, place, deflection);
      svg_.Close("g");
    } else if (const auto* block = dynamic_cast<const BlockReferenceEntity*>(&e)) {
      svg_.Open(Attributes(e, "block") + " data-name=\"" + XmlText(block->name) + "\"");
      const Space* definition = drawing_.FindBlockDefinition(block->name);
      const geom::Matrix4 placement = block->Placement();
      if (definition != nullptr && placement.IsRigid(1e-6)) {
        for (const auto& inner : definition->Entities()) {
          const auto* s = dynamic_cast<const SolidEntity*>(inner.get());
          if (s == nullptr || !inner->visible) continue;
          if (auto moved = s->Shape().Transformed(placement)) {
            SolidEdges(*moved, view, place, deflection);
          }
        }
      } else if (auto box = e.Bounds()) {
        BoxOutline(*box, project);
      }
      svg_.Close("g");
    } else if (const auto* leader = dynamic_cast<const MLeaderEntity*>(&e)) {
      svg_.Open(Attributes(e, "mleader"));
      for (size_t i = 0; i < leader->lines.size(); ++i) {
        std::vector<Point2> points;
        for (const auto& p : leader->lines[i]) points.push_back(project(p));
        if (points.empty()) continue;
        // The landing runs along the dogleg by the text height; the text follows it.
        const geom::Vec3 dog = i < leader->doglegs.size() ? leader->doglegs[i] : geom::Vec3{1, 0, 0};
        const geom::Vec3 last = leader->lines[i].back();
        const geom::Vec3 end = geom::Add(last, geom::Scale(dog, leader->textHeight));
        points.push_back(project(end));
        svg_.Polyline(points);
        const Point2 at = project(end);
        const Point2 base = place(view.ToDcs(last, false));
        const bool left = at[0] < base[0];
        const std::string text = LeaderText(*leader);
        const double h = TextHeightOnPicture(leader->textHeight, view, place, last);
        const double shift = left ? -0.6 * h * static_cast<double>(CharCount(text)) : h * 0.3;
        svg_.Text({at[0] + shift, at[1] - h / 2}, h, text);
      }
      svg_.Close("g");
    } else if (const auto* text = dynamic_cast<const MTextEntity*>(&e)) {
      svg_.Open(Attributes(e, "mtext"));
      const double h = TextHeightOnPicture(text->height, view, place, text->insertion);
      const Point2 at = project(text->insertion);
      svg_.Text({at[0], at[1] - h}, h, text->text);
      svg_.Close("g");
    } else if (const auto* dimension = dynamic_cast<const DimAlignedEntity*>(&e)) {
      Dimension(*dimension, project, view, place);
    } else if (const auto* table = dynamic_cast<const TableEntity*>(&e)) {
      Table(*table, project, view, place);
    } else if (const auto* line = dynamic_cast<const CurveEntity<cad::Line>*>(&e)) {
      svg_.Open(Attributes(e, "line"));
      svg_.Polyline({project(line->Start()), project(line->End())});
      svg_.Close("g");
    }
  }

  static size_t CharCount(const std::string& text) {
    size_t n = 0;
    for (unsigned char ch : text) n += (ch & 0xC0) != 0x80 ? 1 : 0;
    return n;
  }

  // A multileader's text, or its block's name and attribute values.
  static std::string LeaderText(const MLeaderEntity& leader) {
    if (leader.contentType != cad::kContentBlock) return leader.text;
    std::string text;
    for (const auto& [tag, value] : leader.attributeValues) {
      text += (text.empty() ? "" : " ") + value;
    }
    return text.empty() ? leader.block : text;
  }

  // A height in the drawing at a point, as long as it shows in the picture.
  static double TextHeightOnPicture(double height, const ViewFrame& view, const ToPicture& place,
                                    const geom::Vec3& at) {
    const geom::Vec3 dcs = view.ToDcs(at, false);
    const Point2 a = place(dcs), b = place({dcs[0], dcs[1] + height, dcs[2]});
    const double h = std::hypot(b[0] - a[0], b[1] - a[1]);
    return h > 0 && std::isfinite(h) ? h : height;
  }

  // The measured length as the dimension shows it: at most two decimals, no trailing zeros.
  static std::string MeasurementText(double length) {
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << std::fixed << std::setprecision(2) << length;
    std::string text = s.str();
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
  }

  // An aligned dimension: its two extension lines, the dimension line through the text
  // position parallel to the measured points with an arrowhead at each end, and the length
  // written above the middle of the line, along it. Sizes are those of the standard style
  // (text and arrowheads 2.5, extension lines 1.25 beyond the dimension line).
  template <class Project>
  void Dimension(const DimAlignedEntity& d, const Project& project, const ViewFrame& view,
                 const ToPicture& place) {
    constexpr double kTextHeight = 2.5, kArrow = 2.5, kOvershoot = 1.25;
    svg_.Open(Attributes(d, "dimension"));
    const geom::Vec3 along = geom::Subtract(d.p2, d.p1);
    const double length = geom::Norm(along);
    if (length > 0 && std::isfinite(length)) {
      const geom::Vec3 u = geom::Scale(along, 1 / length);
      const geom::Vec3 toText = geom::Subtract(d.textPosition, d.p1);
      const geom::Vec3 offset = geom::Subtract(toText, geom::Scale(u, geom::Dot(toText, u)));
      const double away = geom::Norm(offset);
      // Across the line, away from the measured points (or the plane's normal turn of u).
      const geom::Vec3 across =
          away > 1e-12 ? geom::Scale(offset, 1 / away) : geom::Vec3{-u[1], u[0], 0};
      const geom::Vec3 a = geom::Add(d.p1, offset), b = geom::Add(d.p2, offset);
      svg_.Polyline({project(d.p1), project(geom::Add(a, geom::Scale(across, kOvershoot)))});
      svg_.Polyline({project(d.p2), project(geom::Add(b, geom::Scale(across, kOvershoot)))});
      svg_.Polyline({project(a), project(b)});
      // Open arrowheads pointing out at both ends, a sixth as wide as they are long each side.
      const double arrow = std::min(kArrow, length / 3);
      for (const auto& [tip, inward] : {std::pair{a, u}, std::pair{b, geom::Scale(u, -1)}}) {
        const geom::Vec3 back = geom::Add(tip, geom::Scale(inward, arrow));
        const geom::Vec3 side = geom::Scale(across, arrow / 6);
        svg_.Polyline(
            {project(geom::Add(back, side)), project(tip), project(geom::Subtract(back, side))});
      }
      const std::string text = MeasurementText(length);
      const geom::Vec3 middle = geom::Scale(geom::Add(a, b), 0.5);
      const double h = TextHeightOnPicture(kTextHeight, view, place, middle);
      const Point2 pa = project(a), pb = project(b), pm = project(middle);
      const double pi = std::acos(-1.0);
      double degrees = std::atan2(pb[1] - pa[1], pb[0] - pa[0]) * 180 / pi;
      // The text reads from left to right, or from the bottom up.
      if (degrees > 90.0 + 1e-9) degrees -= 180;
      if (degrees <= -90.0 + 1e-9) degrees += 180;
      const double radians = degrees * pi / 180;
      const double halfWidth = 0.3 * h * static_cast<double>(CharCount(text)), lift = 0.4 * h;
      const Point2 start{pm[0] - halfWidth * std::cos(radians) - lift * std::sin(radians),
                         pm[1] - halfWidth * std::sin(radians) + lift * std::cos(radians)};
      svg_.Text(start, h, text, degrees);
    }
    svg_.Close("g");
  }

  template <class Project>
  void BoxOutline(const geom::Box3& box, const Project& project) {
    std::vector<Point2> corners;
    for (const geom::Vec3& corner : geom::Corners(box)) corners.push_back(project(corner));
    Point2 lo = corners[0], hi = corners[0];
    for (const Point2& p : corners) {
      lo = {std::min(lo[0], p[0]), std::min(lo[1], p[1])};
      hi = {std::max(hi[0], p[0]), std::max(hi[1], p[1])};
    }
    svg_.Polyline({lo, {hi[0], lo[1]}, hi, {lo[0], hi[1]}, lo});
  }

  template <class Project>
  void Table(const TableEntity& t, const Project& project, const ViewFrame& view,
             const ToPicture& place) {
    svg_.Open(Attributes(t, "table"));
    // The table grows right along its X axis and down along its Y axis from the insertion.
    double width = 0;
    for (double w : t.columnWidths) width += w;
    auto at = [&](double x, double down) {
      return geom::Add(t.insertion, geom::Add(geom::Scale(t.xDirection, x), geom::Scale(t.yDirection, -down)));
    };
    double down = 0;
    svg_.Polyline({project(at(0, 0)), project(at(width, 0))});
    for (const TableEntity::Row& row : t.rows) {
      const double top = down;
      down += row.height;
      svg_.Polyline({project(at(0, down)), project(at(width, down))});
      auto style = t.styles.find(row.type);
      const double textHeight = style != t.styles.end() ? style->second.textHeight : 4.5;
      double x = 0;
      for (size_t c = 0; c < row.cells.size() && c < t.columnWidths.size(); ++c) {
        if (!row.cells[c].text.empty()) {
          const geom::Vec3 base = at(x + t.horzMargin, top + (row.height + textHeight) / 2);
          const double h = TextHeightOnPicture(textHeight, view, place, base);
          svg_.Text(project(base), h, row.cells[c].text);
        }
        x += t.columnWidths[c];
      }
    }
    double x = 0;
    svg_.Polyline({project(at(0, 0)), project(at(0, down))});
    for (double w : t.columnWidths) {
      x += w;
      svg_.Polyline({project(at(x, 0)), project(at(x, down))});
    }
    svg_.Close("g");
  }

  void Viewport(const PViewportEntity& v, int number) {
    const Point2 lo{v.center[0] - v.width / 2, v.center[1] - v.height / 2};
    const Point2 hi{v.center[0] + v.width / 2, v.center[1] + v.height / 2};
    std::ostringstream open;
    open << "g class=\"viewport\" data-id=\"" << v.id << "\" data-scale=\""
         << SvgWriter::Number(v.scale) << '"' << (v.locked ? " data-locked=\"1\"" : "");
    svg_.Open(open.str());
    svg_.Polygon({lo, {hi[0], lo[1]}, hi, {lo[0], hi[1]}});
    // A viewport that is off shows its frame only.
    if (!v.on) return svg_.Close("g");
    const std::string clip = "viewport" + std::to_string(number);
    svg_.ClipRect(clip, lo, hi);
    svg_.Open("g clip-path=\"url(#" + clip + ")\"");
    svg_.SetClipped(true);
    const ToPicture place = [&v](const geom::Vec3& dcs) {
      const geom::Vec3 sheet = v.DcsToSheet({dcs[0], dcs[1], 0}, false);
      return Point2{sheet[0], sheet[1]};
    };
    const double deflection = v.scale > 0 ? 0.1 / v.scale : 0.1;
    ModelThrough(v.view, place, [&v](const std::string& layer) { return v.Freezes(layer); },
                 deflection);
    svg_.SetClipped(false);
    svg_.Close("g");
    svg_.Close("g");
  }

  const Drawing& drawing_;
  SvgWriter& svg_;
};

// The window the model view was last zoomed to, as the view shows it: the rectangle around its
// two corners (and the box they span) in the view's plane. Nothing when the view was never
// zoomed or was last zoomed to its extents: then the picture shows the whole drawing.
std::optional<std::array<Point2, 2>> ZoomedWindow(const Drawing& drawing, const ViewFrame& view) {
  const ViewEventLog& events = drawing.Events();
  for (auto it = events.rbegin(); it != events.rend(); ++it) {
    if (it->what == "ZoomExtents") return std::nullopt;
    if (it->what != "ZoomWindow" || it->values.size() != 6) continue;
    const std::vector<double>& v = it->values;
    std::array<Point2, 2> window{};
    const std::array<geom::Vec3, 8> corners = geom::Corners({{v[0], v[1], v[2]}, {v[3], v[4], v[5]}});
    for (size_t corner = 0; corner < corners.size(); ++corner) {
      const geom::Vec3 p = view.ToDcs(corners[corner], false);
      for (int k = 0; k < 2; ++k) {
        window[0][k] = corner == 0 ? p[k] : std::min(window[0][k], p[k]);
        window[1][k] = corner == 0 ? p[k] : std::max(window[1][k], p[k]);
      }
    }
    if (!std::isfinite(window[0][0]) || !std::isfinite(window[0][1]) ||
        !std::isfinite(window[1][0]) || !std::isfinite(window[1][1])) {
      return std::nullopt;
    }
    return window;
  }
  return std::nullopt;
}

}  // namespace

std::string SvgView(const Drawing& drawing, const SvgViewOptions& options) {
  SvgWriter svg;
  Painter painter(drawing, svg);
  const Space* space = drawing.ActiveLayoutSpace();
  const std::string title = space != nullptr ? space->LayoutName() : "Model";
  if (space != nullptr && space->IsPaper()) {
    painter.Sheet(*space, 0.05);
  } else {
    ViewFrame view;
    view.direction = drawing.viewDirection;
    const ToPicture flat = [](const geom::Vec3& p) { return Point2{p[0], p[1]}; };
    // Chords within a tenth of a thousandth of the view height.
    painter.ModelThrough(view, flat, [](const std::string&) { return false; },
                         std::max(drawing.viewHeight * 1e-4, 1e-3));
    if (const std::optional<std::array<Point2, 2>> window = ZoomedWindow(drawing, view)) {
      svg.SetFrame((*window)[0], (*window)[1]);
    }
  }
  return svg.Document(title, options.widthPixels);
}

bool SaveSvgView(const Drawing& drawing, const std::filesystem::path& path, std::string* error,
                 const SvgViewOptions& options) {
  return runtime::WriteFileAtomically(path, SvgView(drawing, options), error);
}

}  // namespace simcad
