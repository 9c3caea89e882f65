// Candidate frames of a solid from its own geometry, and the choice of the smallest box among
// them (see tight_frame.h). Every direction is kept in the solid's coordinates at the start of
// the search ("home"); the probe turns the solid about its centroid onto one frame after another
// and reads its box there.
//
// The candidates, each a frame the solid's geometry fixes, not its placement:
//  - the principal frame;
//  - for each principal direction a that the solid fixes (its moment is its own, or its
//    direction came from section edges), the sections across a through the centroid and just
//    inside either end (a flange is not where the centroid is): every straight edge d of them
//    and every side of the convex hull of their curves' ends gives the frame (a, d, a x d). A
//    minimum-area rectangle around a polygon has a side on its hull (Freeman and Shapira);
//  - two straight edges of different sections that lie in one plane lie in a face of the part
//    (as a rule): that plane's normal n gives the frames (n, edge), and two such normals the
//    frame (n1, n2), so that a box can lie flush with the part's faces (O'Rourke: a minimum box
//    has faces flush with the hull) where no principal direction is a face normal.
// A frame's box can never be smaller than the box of the section points along it, so candidates
// are tried in the order of that bound and the search stops where the bound passes the best box.
#include "measure/tight_frame.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "measure/cad_access.h"
#include "measure/geometry_helpers.h"
#include "measure/principal_frame.h"
#include "platform/cad/curve.h"
#include "platform/cad/region.h"
#include "platform/cad/solid.h"

namespace velmora {
namespace {

using measure_detail::Deref;
using measure_detail::SolidOf;
using Vec = cad::Point3;
// A rotation as its rows: row k is the home direction that the rotation turns onto world axis k.
using Rows = std::array<Vec, 3>;

// The end sections lie this fraction of the extent inside the solid's ends.
constexpr double kEndInset = 1e-3;
// A frame replaces the road's only when its box is smaller by more than this fraction.
constexpr double kReplaceRoad = 1e-6;
// Boxes, and sizes, equal to this fraction tie.
constexpr double kTie = 1e-9;
// Two lines lie in one plane when they are this fraction of the box's diagonal from it.
constexpr double kCoplanar = 1e-7;
// Two lines span a plane when the sine of their angle is at least this.
constexpr double kSpanning = 1e-6;
// The most lines paired for faces, face normals kept, and boxes read in one search: bounds for
// solids with very many edges; the candidates go in the order of their bound, so the best come
// first.
constexpr size_t kMostLines = 1000;
constexpr size_t kMostNormals = 8;
constexpr size_t kMostBoxes = 16;


Vec Times(const Rows& r, const Vec& v) { return {VectorDot(r[0], v), VectorDot(r[1], v), VectorDot(r[2], v)}; }

Vec TransposeTimes(const Rows& r, const Vec& v) {
  Vec out{};
  for (int k = 0; k < 3; ++k) out = VectorAdd(out, VectorScaled(r[k], v[k]));
  return out;
}

struct Frame {
  Rows axes;  // orthonormal, right-handed
};

// The frame with a first and the part of d across a second; nothing when d runs along a.
std::optional<Frame> FrameOf(const Vec& a, const Vec& d) {
  const std::optional<Vec> u = UnitVector(a);
  const std::optional<Vec> dUnit = UnitVector(d);
  if (!u || !dUnit) return std::nullopt;
  const Vec across = VectorFromTo(VectorScaled(*u, VectorDot(*dUnit, *u)), *dUnit);
  if (VectorLength(across) < kSpanning) return std::nullopt;
  const Vec v = *UnitVector(across);
  return Frame{{*u, v, VectorCross(*u, v)}};
}

// The same three axes, whatever their order and signs.
bool SameFrame(const Frame& f, const Frame& g) {
  for (const Vec& a : f.axes) {
    if (std::none_of(g.axes.begin(), g.axes.end(), [&](const Vec& b) { return SameDirection(a, b); })) return false;
  }
  return true;
}

struct FrameBox {
  Frame frame;
  std::array<double, 3> extents{};
  std::array<double, 3> low{};  // the smallest coordinate along each axis, from the centroid
  double volume = 0;
};

// a is larger than b in the first place in which they differ by more than kTie of the largest
// size; false when they agree.
bool LargerInFirstPlace(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  const double tolerance = kTie * std::max(*std::max_element(a.begin(), a.end()), *std::max_element(b.begin(), b.end()));
  for (int k = 0; k < 3; ++k) {
    if (a[k] > b[k] + tolerance) return true;
    if (b[k] > a[k] + tolerance) return false;
  }
  return false;
}

// Sizes a are preferred to sizes b (boxes of one volume): sorted ascending, the first place in
// which they differ holds the larger size in a. A rule of the part, not of its pose: of a right
// triangle's two smallest boxes, on a leg and on the hypotenuse, the leg's.
bool PreferredSizes(std::array<double, 3> a, std::array<double, 3> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return LargerInFirstPlace(a, b);
}

bool Beats(const FrameBox& a, const FrameBox& b) {
  if (a.volume < b.volume * (1 - kTie)) return true;
  if (b.volume < a.volume * (1 - kTie)) return false;
  return PreferredSizes(a.extents, b.extents);
}

struct Line {
  Vec start;
  Vec direction;  // unit, across the section's normal
  double length = 0;
  int section = 0;
};

// What a section shows: its straight edges and the ends of its open curves (points of the
// solid's surface), in home coordinates.
struct Section {
  Vec normal;
  std::vector<Line> lines;
  std::vector<Vec> ends;
};

// Turns the solid about its centroid onto frames and cuts it, all in home coordinates.
class Probe {
 public:
  Probe(const cad::EntityPtr& solid, const Vec& pivot) : solid_(solid), pivot_(pivot) {}

  std::optional<FrameBox> Measure(const Frame& frame) {
    if (!TurnTo(frame.axes)) return std::nullopt;
    cad::Extents box;
    if (!runtime::Guard([&] { box = SolidOf(solid_).GetBoundingBox(); })) return std::nullopt;
    FrameBox result{frame, {}, {}, 1};
    for (int k = 0; k < 3; ++k) {
      result.extents[k] = box.max[k] - box.min[k];
      result.low[k] = box.min[k] - pivot_[k];
      result.volume *= result.extents[k];
    }
    if (!std::isfinite(result.volume)) return std::nullopt;
    return result;
  }

  // The section by the plane through the point across the unit normal; the region and its
  // curves are deleted again.
  std::optional<Section> Cut(const Vec& point, const Vec& normal) {
    const cad::RegionPtr region = SectionAcross(solid_, ToCurrent(point), Times(current_, normal));
    if (!region) return std::nullopt;
    Section section{normal, {}, {}};
    VisitAndDelete(region, [&](const cad::EntityPtr& piece) {
      const cad::CurvePtr curve = cad::As<cad::Curve>(piece);
      const Vec start = ToHome(curve->StartPoint());
      const Vec end = ToHome(curve->EndPoint());
      // A closed curve (a circle) starts anywhere on it: only the ends of open ones count.
      if (start == end) return;
      section.ends.push_back(start);
      section.ends.push_back(end);
      if (Deref(piece).ObjectName() != "AcDbLine") return;
      const Vec along = VectorFromTo(start, end);
      const std::optional<Vec> direction =
          UnitVector(VectorFromTo(VectorScaled(normal, VectorDot(along, normal)), along));
      if (direction) section.lines.push_back({start, *direction, VectorLength(along), 0});
    });
    return section;
  }

 private:
  // Places the solid so that the frame's rows lie along the world axes, turned about the pivot.
  bool TurnTo(const Rows& rows) {
    if (rows == current_) return true;
    cad::Matrix4 m = cad::Matrix4::Identity();
    for (int i = 0; i < 3; ++i) {
      double moved = 0;
      for (int j = 0; j < 3; ++j) {
        // (rows * current^T)(i, j)
        m(i, j) = VectorDot(rows[i], current_[j]);
        moved += m(i, j) * pivot_[j];
      }
      m(i, 3) = pivot_[i] - moved;
    }
    if (!runtime::Guard([&] { SolidOf(solid_).TransformBy(m); })) return false;
    current_ = rows;
    return true;
  }

  Vec ToCurrent(const Vec& home) const {
    return VectorAdd(pivot_, Times(current_, VectorFromTo(pivot_, home)));
  }
  Vec ToHome(const Vec& current) const {
    return VectorAdd(pivot_, TransposeTimes(current_, VectorFromTo(pivot_, current)));
  }

  cad::EntityPtr solid_;
  Vec pivot_;
  Rows current_{Vec{1, 0, 0}, Vec{0, 1, 0}, Vec{0, 0, 1}};
};

// The directions of the sides of the convex hull of the points, in the plane across the normal.
std::vector<Vec> HullSides(const std::vector<Vec>& points, const Vec& normal) {
  const auto basis = PlaneBasis(normal);
  struct P2 {
    double x, y;
  };
  std::vector<P2> p;
  p.reserve(points.size());
  for (const Vec& q : points) p.push_back({VectorDot(q, basis[0]), VectorDot(q, basis[1])});
  std::sort(p.begin(), p.end(), [](const P2& a, const P2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (p.size() < 3) return {};
  auto cross = [](const P2& o, const P2& a, const P2& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  // Andrew's monotone chain: lower hull, then upper.
  std::vector<P2> hull(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  hull.resize(k);
  std::vector<Vec> sides;
  for (size_t i = 0; i + 1 < hull.size(); ++i) {
    const double dx = hull[i + 1].x - hull[i].x;
    const double dy = hull[i + 1].y - hull[i].y;
    if (dx == 0 && dy == 0) continue;
    sides.push_back(VectorAdd(VectorScaled(basis[0], dx), VectorScaled(basis[1], dy)));
  }
  return sides;
}

// How far past its limit a cut may reach to take in the whole of a group of equal entries.
constexpr size_t kMostPastTheLimit = 4;

// Where a list in order of `rank` (lower first) is cut to keep at most `most` entries: never
// inside a group of entries that rank alike (a symmetric part has many), so that the cut does
// not depend on the pose; after the group that straddles `most` when it ends within
// kMostPastTheLimit times `most`, else before it (a regular prism of 4000 sides has 1000 alike).
template <class T, class Rank>
size_t CutWithoutSplittingTies(const std::vector<T>& items, size_t most, Rank rank) {
  if (items.size() <= most || most == 0) return items.size();
  const double last = rank(items[most - 1]);
  const auto alike = [&](const T& item) { return std::fabs(rank(item) - last) <= kTie * std::fabs(last); };
  size_t end = most;
  while (end < items.size() && alike(items[end])) ++end;
  if (end <= kMostPastTheLimit * most) return end;
  size_t start = most - 1;
  while (start > 0 && alike(items[start - 1])) --start;
  return start;
}

// The largest entries of a list, sorted by decreasing key and cut as CutWithoutSplittingTies
// cuts.
template <class T, class Key>
void KeepLargest(std::vector<T>& items, size_t most, Key key) {
  std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) { return key(a) > key(b); });
  items.resize(CutWithoutSplittingTies(items, most, [&](const T& item) { return -key(item); }));
}

struct FaceNormal {
  Vec normal;
  double weight = 0;              // the length of the edges that lie in its plane
  std::vector<size_t> lines;      // indices of those edges
};

// Normals of the planes in which two straight edges of different sections lie.
std::vector<FaceNormal> FaceNormals(const std::vector<Line>& lines, double diagonal) {
  std::vector<FaceNormal> normals;
  for (size_t i = 0; i < lines.size(); ++i) {
    for (size_t j = i + 1; j < lines.size(); ++j) {
      if (lines[i].section == lines[j].section) continue;
      const Vec c = VectorCross(lines[i].direction, lines[j].direction);
      const double sine = VectorLength(c);
      if (sine < kSpanning) continue;
      const Vec n = VectorScaled(c, 1 / sine);
      if (std::fabs(VectorDot(VectorFromTo(lines[i].start, lines[j].start), n)) > kCoplanar * diagonal) continue;
      auto known = std::find_if(normals.begin(), normals.end(),
                                [&](const FaceNormal& f) { return SameDirection(f.normal, n); });
      if (known == normals.end()) known = normals.insert(normals.end(), FaceNormal{n, 0, {}});
      for (size_t k : {i, j}) {
        if (std::find(known->lines.begin(), known->lines.end(), k) != known->lines.end()) continue;
        known->lines.push_back(k);
        known->weight += lines[k].length;
      }
    }
  }
  return normals;
}

// No box of the solid on the frame is smaller than this: along each axis the extent a box
// measured already gave, or else the extent of the points of the solid's surface.
double LowerBound(const Frame& frame, const std::vector<Vec>& points, const std::vector<FrameBox>& measured) {
  double volume = 1;
  for (const Vec& axis : frame.axes) {
    double extent = -1;
    for (const FrameBox& box : measured) {
      for (int k = 0; k < 3 && extent < 0; ++k) {
        if (SameDirection(axis, box.frame.axes[k])) extent = box.extents[k];
      }
    }
    if (extent < 0) {
      if (points.empty()) return 0;
      double lo = HUGE_VAL;
      double hi = -HUGE_VAL;
      for (const Vec& p : points) {
        const double t = VectorDot(axis, p);
        lo = std::min(lo, t);
        hi = std::max(hi, t);
      }
      extent = hi - lo;
    }
    volume *= extent;
  }
  return volume;
}

// The extents of the box in the places of the road's axes: each road axis takes the extent
// along the frame axis nearest to it (the assignment with the largest sum of |cos|). Where two
// assignments are as near (a frame at 45 degrees to the road's), the larger extents go first, so
// that the pose does not decide.
std::array<double, 3> InRoadOrder(const FrameBox& box, const RoadFrame& road) {
  constexpr double kAsNear = 1e-6;
  struct Assignment {
    double sum;
    std::array<double, 3> extents;
  };
  std::vector<Assignment> assignments;
  std::array<int, 3> order{0, 1, 2};
  do {
    double sum = 0;
    for (int k = 0; k < 3; ++k) sum += std::fabs(VectorDot(box.frame.axes[order[k]], road.axes[k]));
    assignments.push_back({sum, {box.extents[order[0]], box.extents[order[1]], box.extents[order[2]]}});
  } while (std::next_permutation(order.begin(), order.end()));
  double nearest = 0;
  for (const Assignment& a : assignments) nearest = std::max(nearest, a.sum);
  std::optional<std::array<double, 3>> chosen;
  for (const Assignment& a : assignments) {
    if (a.sum >= nearest - kAsNear && (!chosen || LargerInFirstPlace(a.extents, *chosen))) chosen = a.extents;
  }
  return *chosen;
}

// One search: the frames tried so far, the best box among them, and the sections made.
class Search {
 public:
  Search(const cad::EntityPtr& solid, const Vec& pivot, const RoadFrame& road)
      : probe_(solid, pivot),
        pivot_(pivot),
        road_(road),
        roadBox_{Frame{road.axes}, road.extents, {}, road.extents[0] * road.extents[1] * road.extents[2]},
        measured_{roadBox_} {}

  // The principal frame first: its box gives the extents along the principal directions, where
  // the end sections are made.
  void MeasurePrincipalFrame(const PrincipalFrame& principal) {
    principal_ = FrameOf(DirectionOf(principal, 0), DirectionOf(principal, 1));
    if (principal_) principalBox_ = probe_.Measure(*principal_);
    if (principalBox_) Consider(*principalBox_);
  }

  // Across each principal direction the solid fixes: through the centroid and just inside
  // either end.
  void CutAcrossPrincipalDirections(const PrincipalFrame& principal) {
    for (int k = 0; k < 3; ++k) {
      if (!principal.determined[k]) continue;
      // The principal frame's axis k is direction k or its opposite.
      const Vec a = principal_ ? principal_->axes[k] : DirectionOf(principal, k);
      std::vector<double> levels{0};
      if (principalBox_ && principalBox_->extents[k] > 0) {
        const double low = principalBox_->low[k];
        const double extent = principalBox_->extents[k];
        levels.push_back(low + kEndInset * extent);
        levels.push_back(low + (1 - kEndInset) * extent);
      }
      for (const double t : levels) {
        std::optional<Section> cut = probe_.Cut(VectorAdd(pivot_, VectorScaled(a, t)), a);
        if (cut) sections_.push_back(std::move(*cut));
      }
    }
  }

  // The frames of the sections' straight edges and hull sides, and of the faces their edges
  // span.
  void ProposeFrames() {
    std::vector<Line> lines;
    for (size_t s = 0; s < sections_.size(); ++s) {
      const Section& section = sections_[s];
      for (const Line& line : section.lines) {
        Propose(section.normal, line.direction);
        lines.push_back(line);
        lines.back().section = static_cast<int>(s);
      }
      for (const Vec& side : HullSides(section.ends, section.normal)) Propose(section.normal, side);
      for (const Vec& p : section.ends) points_.push_back(VectorFromTo(pivot_, p));
    }
    KeepLargest(lines, kMostLines, [](const Line& l) { return l.length; });
    const std::array<double, 3>& e = road_.extents;
    std::vector<FaceNormal> normals = FaceNormals(lines, std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]));
    KeepLargest(normals, kMostNormals, [](const FaceNormal& f) { return f.weight; });
    for (size_t i = 0; i < normals.size(); ++i) {
      for (const size_t k : normals[i].lines) Propose(normals[i].normal, lines[k].direction);
      for (size_t j = 0; j < normals.size(); ++j) {
        if (j != i) Propose(normals[i].normal, normals[j].normal);
      }
    }
  }

  // In the order of their bounds; a frame whose bound passes the best box found cannot win.
  void MeasureInTheOrderOfTheirBounds() {
    std::vector<std::pair<double, size_t>> order;
    for (size_t i = 0; i < candidates_.size(); ++i) {
      order.push_back({LowerBound(candidates_[i], points_, measured_), i});
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    order.resize(CutWithoutSplittingTies(order, kMostBoxes, [](const auto& entry) { return entry.first; }));
    for (const auto& [bound, i] : order) {
      const double target = best_ ? std::min(best_->volume, roadBox_.volume) : roadBox_.volume;
      if (bound > target * (1 + kTie)) break;
      if (const std::optional<FrameBox> box = probe_.Measure(candidates_[i])) Consider(*box);
    }
  }

  // The best frame's extents in the road's order, when it replaces the road's frame.
  std::optional<std::array<double, 3>> Result() const {
    if (!best_) return std::nullopt;
    const double roadVolume = roadBox_.volume;
    const bool smaller = best_->volume < roadVolume * (1 - kReplaceRoad);
    const bool preferredTie =
        std::fabs(best_->volume - roadVolume) <= kTie * roadVolume && PreferredSizes(best_->extents, road_.extents);
    if (!smaller && !preferredTie) return std::nullopt;
    return InRoadOrder(*best_, road_);
  }

 private:
  void Consider(const FrameBox& box) {
    measured_.push_back(box);
    if (!best_ || Beats(box, *best_)) best_ = box;
  }

  void Propose(const Vec& a, const Vec& d) {
    const std::optional<Frame> f = FrameOf(a, d);
    if (!f) return;
    auto same = [&](const Frame& g) { return SameFrame(*f, g); };
    if (std::any_of(candidates_.begin(), candidates_.end(), same)) return;
    if (std::any_of(measured_.begin(), measured_.end(), [&](const FrameBox& b) { return same(b.frame); })) return;
    candidates_.push_back(*f);
  }

  Probe probe_;
  Vec pivot_;
  RoadFrame road_;
  FrameBox roadBox_;
  std::vector<FrameBox> measured_;  // the road's box first, then every box read
  std::optional<Frame> principal_;
  std::optional<FrameBox> principalBox_;
  std::vector<Section> sections_;
  std::vector<Frame> candidates_;
  std::vector<Vec> points_;  // of the solid's surface, from the centroid
  std::optional<FrameBox> best_;
};

}  // namespace

bool FrameBoxIsTight(const cad::EntityPtr& solid, const RoadFrame& road) {
  const double roadVolume = road.extents[0] * road.extents[1] * road.extents[2];
  if (!(roadVolume > 0) || !std::isfinite(roadVolume)) return true;
  double volume = 0;
  if (!runtime::Guard([&] { volume = SolidOf(solid).Volume(); })) return false;
  return volume > 0 && roadVolume <= volume * (1 + kReplaceRoad);
}

std::optional<std::array<double, 3>> FindTighterFrame(const cad::EntityPtr& solid, const RoadFrame& road) {
  Vec pivot{};
  if (!runtime::Guard([&] { pivot = SolidOf(solid).Centroid(); })) return std::nullopt;
  const PrincipalFrame principal = ReadPrincipalFrame(solid);
  if (!principal.haveDirections) return std::nullopt;

  Search search(solid, pivot, road);
  search.MeasurePrincipalFrame(principal);
  search.CutAcrossPrincipalDirections(principal);
  search.ProposeFrames();
  search.MeasureInTheOrderOfTheirBounds();
  return search.Result();
}

}  // namespace velmora
