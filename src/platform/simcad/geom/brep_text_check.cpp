// The check of the kernel's shape text. It walks the text as the kernel's reader does, token by
// token, but refuses what that reader would take on trust: a table that ends early (the reader
// then loops on a failed stream), a count the rest of the text cannot hold (it would allocate
// or loop on it), a number that is not finite, an index outside its table (the reader indexes
// its tables unchecked), a token longer than the reader's buffers. Each curve and surface is
// also built by the kernel on its own text alone, so that one the kernel rejects is named here
// rather than left out of its table, which would shift every later index.
#include "platform/simcad/geom/brep_text_check.h"

#include <Geom2d_Curve.hxx>
#include <GeomTools_Curve2dSet.hxx>
#include <GeomTools_CurveSet.hxx>
#include <GeomTools_SurfaceSet.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <new>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace simcad::geom {
namespace {

// The reader's token buffers hold 254 characters, those of numbers 31 (a longer number would be
// read as two); no token the kernel writes is near either.
constexpr size_t kMaxToken = 200;
constexpr size_t kMaxNumberToken = 31;
// The reader takes the lines around a face's triangulation by getline into 256 characters, and
// the lines before the version line into 100.
constexpr size_t kMaxFaceLine = 255;
constexpr size_t kMaxHeaderLine = 98;
// The kernel's curves and surfaces have at most this degree.
constexpr int kMaxDegree = 25;
// A location is a product of plain ones raised to powers; the kernel multiplies them
// recursively, one level per factor.
constexpr int kMaxLocationFactors = 64;
constexpr int kMaxLocationPower = 1000;

constexpr const char* kVersions[] = {
    "CASCADE Topology V1, (c) Matra-Datavision",
    "CASCADE Topology V2, (c) Matra-Datavision",
    "CASCADE Topology V3, (c) Open Cascade",
};

struct BadText {
  size_t at;
  std::string what;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The kinds of shapes, as their tags in the text.
enum class Kind { kVertex, kEdge, kWire, kFace, kShell, kSolid, kCompSolid, kCompound };

std::optional<Kind> KindOf(std::string_view tag) {
  if (tag == "Ve") return Kind::kVertex;
  if (tag == "Ed") return Kind::kEdge;
  if (tag == "Wi") return Kind::kWire;
  if (tag == "Fa") return Kind::kFace;
  if (tag == "Sh") return Kind::kShell;
  if (tag == "So") return Kind::kSolid;
  if (tag == "CS") return Kind::kCompSolid;
  if (tag == "Co") return Kind::kCompound;
  return std::nullopt;
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::kVertex: return "vertex";
    case Kind::kEdge: return "edge";
    case Kind::kWire: return "wire";
    case Kind::kFace: return "face";
    case Kind::kShell: return "shell";
    case Kind::kSolid: return "solid";
    case Kind::kCompSolid: return "compound solid";
    case Kind::kCompound: return "compound";
  }
  return "";
}

// What a shape of a kind may hold, as the kernel's builder allows it.
bool MayHold(Kind parent, Kind child) {
  switch (parent) {
    case Kind::kCompound: return true;
    case Kind::kCompSolid: return child == Kind::kSolid;
    case Kind::kSolid: return child == Kind::kShell || child == Kind::kEdge || child == Kind::kVertex;
    case Kind::kShell: return child == Kind::kFace;
    case Kind::kFace: return child == Kind::kWire || child == Kind::kVertex;
    case Kind::kWire: return child == Kind::kEdge;
    case Kind::kEdge: return child == Kind::kVertex;
    case Kind::kVertex: return false;
  }
  return false;
}

// One factor of a location: a plain location (by its index) to a power.
using Factor = std::pair<int64_t, int64_t>;

class Checker {
 public:
  explicit Checker(std::string_view text) : text_(text) {}

  void Run() {
    Header();
    Locations();
    Table("Curve2ds", "2D curve", 10, curves2d_, [this] { Basis2d(0); });
    Table("Curves", "curve", 14, curves_, [this] { Basis3d(0); });
    Polygons3d();
    PolygonsOnTriangulation();
    Table("Surfaces", "surface", 26, surfaces_, [this] { BasisSurface(0); });
    Triangulations();
    Shapes();
  }

 private:
  // ------------------------------------------------------------------ tokens

  [[noreturn]] void Fail(const std::string& what) const { FailAt(pos_, what); }
  [[noreturn]] void FailAt(size_t at, const std::string& what) const {
    throw BadText{at, context_.empty() ? what : context_ + ": " + what};
  }

  void SkipSpace() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
  }

  // The next token (up to white space); `what` names it when the text has ended.
  std::string_view Token(const std::string& what) {
    SkipSpace();
    if (pos_ == text_.size()) Fail("the text ends where " + what + " should follow");
    const size_t start = pos_;
    while (pos_ < text_.size() && !IsSpace(text_[pos_])) ++pos_;
    if (pos_ - start > kMaxToken) FailAt(start, "a token of more than " + std::to_string(kMaxToken) + " characters");
    return text_.substr(start, pos_ - start);
  }

  static std::string Quoted(std::string_view token) {
    std::string out = "\"";
    for (char c : token.substr(0, 40)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return out + (token.size() > 40 ? "...\"" : "\"");
  }

  void Keyword(const char* word) {
    const size_t at = (SkipSpace(), pos_);
    const std::string_view token = Token(std::string("the table \"") + word + "\"");
    if (token != word) FailAt(at, std::string("expected the table \"") + word + "\", not " + Quoted(token));
  }

  // Digits with an optional sign, as the reader takes a whole number; they end the token unless
  // `glued` (a regularity may follow a 2D curve's index without a space).
  int64_t Whole(const std::string& what, int64_t lo, int64_t hi, bool glued = false) {
    SkipSpace();
    if (pos_ == text_.size()) Fail("the text ends where " + what + " should follow");
    const size_t start = pos_;
    if (text_[pos_] == '+' || text_[pos_] == '-') ++pos_;
    const size_t digits = pos_;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    const bool ends = pos_ == text_.size() || IsSpace(text_[pos_]);
    int64_t value = 0;
    const char* first = text_.data() + (text_[start] == '+' ? start + 1 : start);
    const auto [end, error] = std::from_chars(first, text_.data() + pos_, value);
    if (pos_ == digits || (!ends && !glued) || error != std::errc() || end != text_.data() + pos_ || value < lo ||
        value > hi) {
      size_t tokenEnd = start;
      while (tokenEnd < text_.size() && !IsSpace(text_[tokenEnd])) ++tokenEnd;
      FailAt(start, "expected " + what + " (a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                        "), not " + Quoted(text_.substr(start, tokenEnd - start)));
    }
    return value;
  }
  bool Flag(const std::string& what) { return Whole(what, 0, 1) == 1; }
  int64_t Index(const std::string& what, int64_t lo, size_t count) {
    return Whole(what, lo, static_cast<int64_t>(count));
  }

  // A real number as the reader takes it (one token, decimal), finite.
  double Real(const std::string& what) {
    const size_t at = (SkipSpace(), pos_);
    const std::string_view token = Token(what);
    if (token.size() > kMaxNumberToken) FailAt(at, what + " of more than " + std::to_string(kMaxNumberToken) + " characters");
    std::string_view digits = token;
    if (!digits.empty() && digits.front() == '+' && digits.size() > 1 && digits[1] != '-') digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    const bool whole = end == digits.data() + digits.size();
    if (error == std::errc::result_out_of_range && whole) {
      // Too small for a double reads as (almost) zero, as the reader takes it; too large is no number.
      const size_t e = digits.find_first_of("eE");
      if (e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-') return 0;
      FailAt(at, what + " is out of range: " + Quoted(token));
    }
    if (error != std::errc() || !whole) FailAt(at, "expected " + what + " (a number), not " + Quoted(token));
    if (!std::isfinite(value)) FailAt(at, what + " is not a finite number: " + Quoted(token));
    return value;
  }

  // A count of items of at least `bytesEach` bytes each, which the rest of the text must hold.
  int64_t Count(const std::string& what, size_t bytesEach) {
    const int64_t n = Whole("the number of " + what, 0, std::numeric_limits<int32_t>::max());
    RequireRoom(n, bytesEach, what);
    return n;
  }
  void RequireRoom(int64_t n, size_t bytesEach, const std::string& what) const {
    if (static_cast<uint64_t>(n) > (text_.size() - pos_) / bytesEach) {
      Fail(std::to_string(n) + " " + what + " cannot fit in the " + std::to_string(text_.size() - pos_) +
           " bytes left");
    }
  }

  // A direction: three (or two) coordinates of some length, which the reader normalises on the
  // spot (a zero one makes it throw in the middle of the entry).
  std::array<double, 3> Direction(int dims) {
    const size_t at = (SkipSpace(), pos_);
    std::array<double, 3> d{0, 0, 0};
    for (int k = 0; k < dims; ++k) d[k] = Real("a coordinate of a direction");
    const double norm = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (!(norm > 1e-150) || !std::isfinite(norm)) FailAt(at, "a direction of no length or beyond any length");
    for (double& c : d) c /= norm;
    return d;
  }
  void Point(int dims) {
    for (int k = 0; k < dims; ++k) Real("a coordinate of a point");
  }
  // `count` points, or numbers, that the rest of the text must have room for first.
  void Points(int64_t count, int dims, const char* what) {
    RequireRoom(count, 2 * static_cast<size_t>(dims), what);
    for (int64_t k = 0; k < count; ++k) Point(dims);
  }
  void Reals(int64_t count, const char* what) {
    RequireRoom(count, 2, std::string(what) + "s");
    for (int64_t k = 0; k < count; ++k) Real(std::string("a ") + what);
  }

  // ------------------------------------------------------------------ header and locations

  void Header() {
    for (;;) {
      if (pos_ == text_.size()) Fail("no version line (\"CASCADE Topology V1, ...\"): this is no shape text");
      const size_t end = std::min(text_.find('\n', pos_), text_.size());
      std::string_view line = text_.substr(pos_, end - pos_);
      if (line.size() > kMaxHeaderLine) Fail("a line before the version line is too long: this is no shape text");
      while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      pos_ = end == text_.size() ? end : end + 1;
      for (int v = 0; v < 3; ++v) {
        if (line == kVersions[v]) {
          version_ = v + 1;
          return;
        }
      }
    }
  }

  void Locations() {
    Keyword("Locations");
    const int64_t n = Count("locations", 8);
    std::set<std::vector<Factor>> products;
    for (int64_t i = 1; i <= n; ++i) {
      context_ = "location " + std::to_string(i);
      const size_t at = (SkipSpace(), pos_);
      if (Whole("the kind of the location (1 or 2)", 1, 2) == 1) {
        double m[3][4];
        for (auto& row : m) {
          for (double& v : row) v = Real("a number of the matrix");
        }
        const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        if (!(std::abs(det) > 1e-300) || !std::isfinite(det)) FailAt(at, "the matrix moves nothing into place (it has no inverse)");
        plain_.push_back(true);
        continue;
      }
      // A product of plain locations before it; the kernel keeps the factors in file order,
      // a factor of the same location as the last one merging with it.
      std::vector<Factor> product;
      for (int factors = 0;; ++factors) {
        const int64_t l = Whole("the index of a location", 0, i - 1);
        if (l == 0) break;
        if (!plain_[static_cast<size_t>(l - 1)]) Fail("a product of locations may only take plain ones");
        if (factors == kMaxLocationFactors) Fail("more than " + std::to_string(kMaxLocationFactors) + " factors");
        const int64_t p = Whole("the power of a location", -kMaxLocationPower, kMaxLocationPower);
        if (p == 0) continue;
        if (!product.empty() && product.back().first == l) {
          product.back().second += p;
          if (product.back().second == 0) product.pop_back();
        } else {
          product.emplace_back(l, p);
        }
      }
      // The kernel keeps a location once: one that comes to no motion, or to one before it,
      // would shift the index of every location after it.
      if (product.empty()) FailAt(at, "the factors cancel out");
      if (product.size() == 1 && product[0].second == 1) FailAt(at, "the same as location " + std::to_string(product[0].first));
      if (!products.insert(product).second) FailAt(at, "the same as a location before it");
      plain_.push_back(false);
    }
    context_.clear();
  }

  // ------------------------------------------------------------------ geometry

  // A table of curves or surfaces: each entry is walked and then built by the kernel alone.
  template <class Entry>
  void Table(const char* keyword, const char* item, size_t bytesEach, size_t& count, Entry entry) {
    Keyword(keyword);
    const int64_t n = Count(std::string(item) + "s", bytesEach);
    for (int64_t i = 1; i <= n; ++i) {
      context_ = std::string(item) + " " + std::to_string(i);
      entry();
    }
    count = static_cast<size_t>(n);
    context_.clear();
  }

  void Nesting(int depth) const {
    if (depth >= kMaxBrepGeometryNesting) Fail("nested more than " + std::to_string(kMaxBrepGeometryNesting) + " deep");
  }

  // Poles (each `tokens` numbers) and a weight each if rational.
  void Poles(int64_t count, int dims, bool rational) {
    RequireRoom(count, 2 * static_cast<size_t>(dims + (rational ? 1 : 0)), "poles");
    for (int64_t k = 0; k < count; ++k) {
      Point(dims);
      if (rational) Real("a weight");
    }
  }
  void Knots(int64_t count) {
    RequireRoom(count, 4, "knots");
    for (int64_t k = 0; k < count; ++k) {
      Real("a knot");
      Whole("a multiplicity", 1, kMaxDegree + 1);
    }
  }
  void BSplineCurve(int dims) {
    const bool rational = Flag("whether it is rational (0 or 1)");
    Flag("whether it is periodic (0 or 1)");
    Whole("the degree", 1, kMaxDegree);
    const int64_t poles = Whole("the number of poles", 2, std::numeric_limits<int32_t>::max());
    const int64_t knots = Whole("the number of knots", 2, std::numeric_limits<int32_t>::max());
    Poles(poles, dims, rational);
    Knots(knots);
  }
  void BezierCurve(int dims) {
    const bool rational = Flag("whether it is rational (0 or 1)");
    const int64_t degree = Whole("the degree", 1, kMaxDegree);
    Poles(degree + 1, dims, rational);
  }
  // The frame of a conic: centre, main direction and X direction (and Y, which the 3D form
  // gives too).
  void Conic(int dims) {
    Point(dims);
    for (int k = 0; k < (dims == 3 ? 3 : 2); ++k) Direction(dims);
  }

  void Curve2d(int depth) {
    Nesting(depth);
    switch (Whole("the kind of the 2D curve (1 to 9)", 1, 9)) {
      case 1: Point(2); Direction(2); break;                       // line
      case 2: case 4: Conic(2); Real("a radius"); break;          // circle, parabola
      case 3: case 5: Conic(2); Real("a radius"); Real("a radius"); break;  // ellipse, hyperbola
      case 6: BezierCurve(2); break;
      case 7: BSplineCurve(2); break;
      case 8: Real("a parameter"); Real("a parameter"); Basis2d(depth + 1); break;  // trimmed
      case 9: Real("an offset"); Basis2d(depth + 1); break;                        // offset
      default: break;
    }
  }

  void Curve3d(int depth) {
    Nesting(depth);
    switch (Whole("the kind of the curve (1 to 9)", 1, 9)) {
      case 1: Point(3); Direction(3); break;
      case 2: case 4: Conic(3); Real("a radius"); break;
      case 3: case 5: Conic(3); Real("a radius"); Real("a radius"); break;
      case 6: BezierCurve(3); break;
      case 7: BSplineCurve(3); break;
      case 8: Real("a parameter"); Real("a parameter"); Basis3d(depth + 1); break;
      case 9: Real("an offset"); Direction(3); Basis3d(depth + 1); break;
      default: break;
    }
  }

  // The curve or surface another one is made from. The kernel's reader builds it on its own
  // first and goes on with none when that fails, which the outer one does not survive (a trimmed
  // curve of no curve crashes): so it is built here on its own first too.
  void Basis2d(int depth) {
    const size_t start = (SkipSpace(), pos_);
    Curve2d(depth);
    Build2d(start);
  }
  void Basis3d(int depth) {
    const size_t start = (SkipSpace(), pos_);
    Curve3d(depth);
    Build3d(start);
  }
  void BasisSurface(int depth) {
    const size_t start = (SkipSpace(), pos_);
    Surface(depth);
    BuildSurface(start);
  }

  // A surface's frame: origin, main direction, X and Y directions. The reader makes the frame
  // before the rest of the entry, and a main direction along X makes it throw there.
  void Frame() {
    const size_t at = (SkipSpace(), pos_);
    Point(3);
    const auto n = Direction(3);
    const auto x = Direction(3);
    Direction(3);
    const double cross[3] = {n[1] * x[2] - n[2] * x[1], n[2] * x[0] - n[0] * x[2], n[0] * x[1] - n[1] * x[0]};
    if (!(std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]) > 1e-12)) {
      FailAt(at, "the frame's X direction lies along its main direction");
    }
  }

  void Surface(int depth) {
    Nesting(depth);
    switch (Whole("the kind of the surface (1 to 11)", 1, 11)) {
      case 1: Frame(); break;                                            // plane
      case 2: case 4: Frame(); Real("a radius"); break;                  // cylinder, sphere
      case 3: Frame(); Real("a radius"); Real("an angle"); break;        // cone
      case 5: Frame(); Real("a radius"); Real("a radius"); break;        // torus
      case 6: Direction(3); Basis3d(depth + 1); break;                   // extrusion
      case 7: Point(3); Direction(3); Basis3d(depth + 1); break;         // revolution
      case 8: {                                                          // Bezier
        const bool rational = Flag("whether it is rational in U (0 or 1)") | Flag("whether it is rational in V (0 or 1)");
        const int64_t u = Whole("the degree in U", 1, kMaxDegree);
        const int64_t v = Whole("the degree in V", 1, kMaxDegree);
        Poles((u + 1) * (v + 1), 3, rational);
        break;
      }
      case 9: {  // B-spline
        const bool rational = Flag("whether it is rational in U (0 or 1)") | Flag("whether it is rational in V (0 or 1)");
        Flag("whether it is periodic in U (0 or 1)");
        Flag("whether it is periodic in V (0 or 1)");
        Whole("the degree in U", 1, kMaxDegree);
        Whole("the degree in V", 1, kMaxDegree);
        const int64_t u = Whole("the number of poles in U", 2, std::numeric_limits<int32_t>::max());
        const int64_t v = Whole("the number of poles in V", 2, std::numeric_limits<int32_t>::max());
        const int64_t uKnots = Whole("the number of knots in U", 2, std::numeric_limits<int32_t>::max());
        const int64_t vKnots = Whole("the number of knots in V", 2, std::numeric_limits<int32_t>::max());
        RequireRoom(u, 6, "poles");  // the product below cannot pass 64 bits
        RequireRoom(v, 6, "poles");
        Poles(u * v, 3, rational);
        Knots(uKnots);
        Knots(vKnots);
        break;
      }
      case 10:  // trimmed
        for (int k = 0; k < 4; ++k) Real("a parameter");
        BasisSurface(depth + 1);
        break;
      case 11: Real("an offset"); BasisSurface(depth + 1); break;
      default: break;
    }
  }

  // The kernel builds one entry from its text alone (from `start` to here): it must take the
  // whole text and give a curve or surface.
  template <class Read>
  void Build(size_t start, Read read) {
    std::istringstream in{std::string(text_.substr(start, pos_ - start))};
    in.imbue(std::locale::classic());
    bool built = false;
    try {
      built = read(in);
    } catch (const Standard_Failure& failure) {
      FailAt(start, std::string("the geometry kernel cannot build it: ") + failure.DynamicType()->Name());
    } catch (const std::bad_alloc&) {
      FailAt(start, "too large to build");
    }
    if (!built || in.fail()) FailAt(start, "the geometry kernel cannot build it");
    in >> std::ws;
    if (!in.eof()) FailAt(start, "the geometry kernel reads it otherwise");
  }
  void Build2d(size_t start) {
    Build(start, [](std::istream& in) { return !GeomTools_Curve2dSet::ReadCurve2d(in).IsNull(); });
  }
  void Build3d(size_t start) {
    Build(start, [](std::istream& in) { return !GeomTools_CurveSet::ReadCurve(in).IsNull(); });
  }
  void BuildSurface(size_t start) {
    Build(start, [](std::istream& in) { return !GeomTools_SurfaceSet::ReadSurface(in).IsNull(); });
  }

  // ------------------------------------------------------------------ meshes

  void Polygons3d() {
    Keyword("Polygon3D");
    const int64_t n = Count("polygons", 12);
    for (int64_t i = 1; i <= n; ++i) {
      context_ = "polygon " + std::to_string(i);
      const int64_t nodes = Whole("the number of nodes", 1, std::numeric_limits<int32_t>::max());
      const bool parameters = Flag("whether it has parameters (0 or 1)");
      Real("the deflection");
      Points(nodes, 3, "nodes");
      if (parameters) Reals(nodes, "parameter");
    }
    polygons3d_ = static_cast<size_t>(n);
    context_.clear();
  }

  void PolygonsOnTriangulation() {
    Keyword("PolygonOnTriangulations");
    const int64_t n = Count("polygons on triangulations", 10);
    for (int64_t i = 1; i <= n; ++i) {
      context_ = "polygon on triangulation " + std::to_string(i);
      const int64_t nodes = Whole("the number of nodes", 1, std::numeric_limits<int32_t>::max());
      RequireRoom(nodes, 2, "nodes");
      int64_t highest = 0;
      for (int64_t k = 0; k < nodes; ++k) {
        highest = std::max(highest, Whole("the index of a node", 1, std::numeric_limits<int32_t>::max()));
      }
      const size_t at = (SkipSpace(), pos_);
      if (Token("\"p\"") != "p") FailAt(at, "expected \"p\"");
      Real("the deflection");
      if (Flag("whether it has parameters (0 or 1)")) Reals(nodes, "parameter");
      polygonNodes_.push_back(highest);
    }
    context_.clear();
  }

  void Triangulations() {
    Keyword("Triangulations");
    const int64_t n = Count("triangulations", 14);
    for (int64_t i = 1; i <= n; ++i) {
      context_ = "triangulation " + std::to_string(i);
      const int64_t nodes = Whole("the number of nodes", 1, std::numeric_limits<int32_t>::max());
      const int64_t triangles = Whole("the number of triangles", 0, std::numeric_limits<int32_t>::max());
      const bool uv = Flag("whether it has UV nodes (0 or 1)");
      const bool normals = version_ >= 3 && Flag("whether it has normals (0 or 1)");
      Real("the deflection");
      Points(nodes, 3, "nodes");
      if (uv) Points(nodes, 2, "UV nodes");
      RequireRoom(triangles, 6, "triangles");
      for (int64_t k = 0; k < 3 * triangles; ++k) Index("the index of a node", 1, static_cast<size_t>(nodes));
      if (normals) Points(nodes, 3, "normals");
      triangulationNodes_.push_back(nodes);
    }
    context_.clear();
  }

  // ------------------------------------------------------------------ shapes

  int64_t LocationIndex() { return Index("the index of a location", 0, plain_.size()); }

  const char* Regularity() {
    const size_t at = (SkipSpace(), pos_);
    const std::string_view token = Token("a regularity (C0 to CN, G1, G2)");
    for (const char* r : {"C0", "C1", "C2", "C3", "CN", "G1", "G2"}) {
      if (token == r) return r;
    }
    FailAt(at, "expected a regularity (C0, C1, C2, C3, CN, G1 or G2), not " + Quoted(token));
  }

  // A polygon on a triangulation names nodes of the triangulation it lies on.
  void PolygonOn(int64_t polygon, int64_t triangulation) {
    if (polygonNodes_[static_cast<size_t>(polygon - 1)] > triangulationNodes_[static_cast<size_t>(triangulation - 1)]) {
      Fail("polygon on triangulation " + std::to_string(polygon) + " names a node that triangulation " +
           std::to_string(triangulation) + " does not have");
    }
  }

  void Vertex() {
    Real("the tolerance");
    Point(3);
    for (;;) {
      Real("a parameter");
      const int64_t kind = Whole("the kind of a point representation (0 to 3)", 0, 3);
      if (kind == 0) break;
      if (kind == 1) Index("the index of a curve", 1, curves_);
      if (kind == 2) {
        Index("the index of a 2D curve", 1, curves2d_);
        Index("the index of a surface", 1, surfaces_);
      }
      if (kind == 3) {
        Real("a parameter");
        Index("the index of a surface", 1, surfaces_);
      }
      LocationIndex();
    }
  }

  void Edge() {
    Real("the tolerance");
    Flag("whether it has the same parameters (0 or 1)");
    Flag("whether it has the same range (0 or 1)");
    Flag("whether it is degenerated (0 or 1)");
    for (;;) {
      const int64_t kind = Whole("the kind of a curve representation (0 to 7)", 0, 7);
      switch (kind) {
        case 0: return;
        case 1:
          Index("the index of a curve", 1, curves_);
          LocationIndex();
          Real("a parameter");
          Real("a parameter");
          break;
        case 2:
        case 3:
          Index("the index of a 2D curve", 1, curves2d_);
          if (kind == 3) {
            Whole("the index of a 2D curve", 1, static_cast<int64_t>(curves2d_), true);
            Regularity();
          }
          Index("the index of a surface", 1, surfaces_);
          LocationIndex();
          Real("a parameter");
          Real("a parameter");
          if (version_ == 2) {
            for (int k = 0; k < 4; ++k) Real("a coordinate of a UV point");
          }
          break;
        case 4:
          Regularity();
          Index("the index of a surface", 1, surfaces_);
          LocationIndex();
          Index("the index of a surface", 1, surfaces_);
          LocationIndex();
          break;
        case 5:
          Index("the index of a polygon", 1, polygons3d_);
          LocationIndex();
          break;
        default: {
          const int64_t polygon = Index("the index of a polygon on a triangulation", 1, polygonNodes_.size());
          const int64_t second =
              kind == 7 ? Index("the index of a polygon on a triangulation", 1, polygonNodes_.size()) : 0;
          const int64_t triangulation = Index("the index of a triangulation", 1, triangulationNodes_.size());
          PolygonOn(polygon, triangulation);
          if (second != 0) PolygonOn(second, triangulation);
          LocationIndex();
          break;
        }
      }
    }
  }

  // The rest of the line, then the next line, which the reader takes whole: empty, or "2 <n>"
  // for the face's triangulation.
  std::string_view Line() {
    const size_t end = std::min(text_.find('\n', pos_), text_.size());
    const std::string_view line = text_.substr(pos_, end - pos_);
    if (line.size() > kMaxFaceLine) Fail("a line of more than " + std::to_string(kMaxFaceLine) + " characters");
    pos_ = end == text_.size() ? end : end + 1;
    return line;
  }
  static bool Blank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), IsSpace);
  }

  void Face() {
    const int64_t kind = Whole("the kind of the face (0 to 2)", 0, 2);
    if (kind == 2) {
      Index("the index of a triangulation", 1, triangulationNodes_.size());
      return;
    }
    Real("the tolerance");
    Index("the index of a surface", 0, surfaces_);
    LocationIndex();
    if (!Blank(Line())) Fail("more on the line after the face's location");
    if (pos_ == text_.size()) Fail("the text ends after a face");
    const size_t at = pos_;
    const std::string_view next = Line();
    if (Blank(next)) return;
    // "2", a separator, and the triangulation's index, which the reader takes from the third
    // character on.
    std::string_view index = next.size() > 2 ? next.substr(2) : std::string_view();
    while (!index.empty() && IsSpace(index.front())) index.remove_prefix(1);
    while (!index.empty() && IsSpace(index.back())) index.remove_suffix(1);
    int64_t t = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), t);
    if (next[0] != '2' || next.size() < 2 || !IsSpace(next[1]) || index.empty() || error != std::errc() ||
        end != index.data() + index.size() || t < 1 || static_cast<size_t>(t) > triangulationNodes_.size()) {
      FailAt(at, "expected an empty line or \"2\" and the index of a triangulation, not " + Quoted(next));
    }
  }

  void Shapes() {
    Keyword("TShapes");
    const int64_t n = Count("shapes", 12);
    std::vector<Kind> kinds;
    std::vector<int> depths;
    kinds.reserve(static_cast<size_t>(n));
    depths.reserve(static_cast<size_t>(n));
    // A shape names the ones it holds by their distance from the end of the table: index k is
    // shape n - k + 1, which must come before it.
    auto reference = [&](size_t before) -> std::optional<size_t> {
      const size_t at = (SkipSpace(), pos_);
      const std::string_view token = Token("a shape or \"*\"");
      if (token == "*") return std::nullopt;
      const char o = token[0];
      const std::string_view digits = token.substr(1);
      int64_t k = 0;
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
      if ((o != '+' && o != '-' && o != 'i' && o != 'e') || digits.empty() || error != std::errc() ||
          end != digits.data() + digits.size() || k < n - static_cast<int64_t>(before) + 1 || k > n) {
        FailAt(at, "expected a shape before this one (an orientation +, -, i or e and its index), not " + Quoted(token));
      }
      LocationIndex();
      return static_cast<size_t>(n - k);
    };
    for (int64_t i = 1; i <= n; ++i) {
      context_ = "shape " + std::to_string(i);
      const size_t at = (SkipSpace(), pos_);
      const std::string_view tag = Token("the kind of a shape");
      const auto kind = KindOf(tag);
      if (!kind) FailAt(at, "expected the kind of a shape (Ve, Ed, Wi, Fa, Sh, So, CS or Co), not " + Quoted(tag));
      switch (*kind) {
        case Kind::kVertex: Vertex(); break;
        case Kind::kEdge: Edge(); break;
        case Kind::kFace: Face(); break;
        case Kind::kWire:
        case Kind::kShell:
        case Kind::kSolid:
        case Kind::kCompSolid:
        case Kind::kCompound: break;
      }
      const size_t flagsAt = (SkipSpace(), pos_);
      const std::string_view flags = Token("the shape's flags");
      if (flags.size() != 7 || flags.find_first_not_of("01") != std::string_view::npos) {
        FailAt(flagsAt, "expected the shape's 7 flags (0 or 1 each), not " + Quoted(flags));
      }
      int depth = 1;
      while (const auto child = reference(static_cast<size_t>(i - 1))) {
        if (!MayHold(*kind, kinds[*child])) {
          Fail(std::string("a ") + KindName(*kind) + " cannot hold a " + KindName(kinds[*child]));
        }
        depth = std::max(depth, depths[*child] + 1);
      }
      if (depth > kMaxBrepShapeNesting) {
        Fail("shapes nested more than " + std::to_string(kMaxBrepShapeNesting) + " deep");
      }
      kinds.push_back(*kind);
      depths.push_back(depth);
    }
    context_ = "the shape the text gives";
    if (n == 0) return;
    if (!reference(static_cast<size_t>(n))) Fail("no shape");
  }

  std::string_view text_;
  size_t pos_ = 0;
  std::string context_;
  int version_ = 1;
  std::vector<bool> plain_;  // by location: a plain one (a matrix), not a product
  size_t curves2d_ = 0;
  size_t curves_ = 0;
  size_t surfaces_ = 0;
  size_t polygons3d_ = 0;
  std::vector<int64_t> polygonNodes_;        // by polygon on triangulation: its highest node
  std::vector<int64_t> triangulationNodes_;  // by triangulation: its number of nodes
};

}  // namespace

std::optional<std::string> CheckBrepText(std::string_view text) {
  try {
    Checker(text).Run();
  } catch (const BadText& bad) {
    const size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bad.at), '\n'));
    return "line " + std::to_string(line) + ", " + bad.what;
  } catch (const std::bad_alloc&) {
    return std::string("too large for the memory");
  }
  return std::nullopt;
}

}  // namespace simcad::geom
