// The profile check: each edge (a segment, or the arc its bulge makes) gets its box; boxes that
// meet, found by sorting them along X and sweeping, give the pairs of edges worth measuring. Edges
// that are not neighbours must stay apart; neighbours may meet only at their vertex, which for a
// segment and an arc, or two arcs, leaves one more point where their lines could cross. With no
// edges meeting, each hole lies wholly inside or outside the profile (and another hole): one of
// its vertices tells which, by the winding number.
#include "platform/simcad/geom/profile_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <unordered_map>

namespace simcad::geom {
namespace {

struct Vec2 {
  double x = 0;
  double y = 0;
};
Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
double Norm(Vec2 a) { return std::hypot(a.x, a.y); }
Vec2 Unit(Vec2 a) { return a * (1 / Norm(a)); }

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kAngleSlack = 1e-12;

// The pairs of edges measured and the edges walked round a point may come to quadratic in the
// vertices on hostile profiles (long edges side by side at a slant, many holes in a long
// profile); past this many times the edges, plus a fixed allowance of half a second or so, the
// profile is refused rather than checked for minutes.
constexpr size_t kWorkPerEdge = 32;
constexpr size_t kWorkAllowance = size_t{1} << 24;

// The work done so far, against its limit.
class Work {
 public:
  explicit Work(size_t edges) : limit_(kWorkPerEdge * edges + kWorkAllowance) {}
  // False once the limit is passed.
  bool Spend(size_t amount) {
    done_ += amount;
    return done_ <= limit_;
  }

 private:
  size_t limit_;
  size_t done_ = 0;
};

const char* const kTooTangled = "too many edges lie near one another to check";

struct Box2 {
  double minX, minY, maxX, maxY;
};

// One edge of a loop: from a to b, straight or along an arc about `centre` of `radius`, from the
// angle `start` through the signed `sweep` (positive counter-clockwise).
struct Edge {
  size_t loop;   // 0 the profile, k hole k - 1
  size_t index;  // its first vertex in the loop
  Vec2 a, b;
  bool arc = false;
  Vec2 centre;
  double radius = 0;
  double start = 0;
  double sweep = 0;
  Box2 box{};
};

// Whether the direction of angle `angle` from the centre lies on the arc.
bool OnArc(const Edge& e, double angle) {
  double offset = e.sweep >= 0 ? angle - e.start : e.start - angle;
  offset = std::fmod(offset, kTwoPi);
  if (offset < 0) offset += kTwoPi;
  return offset <= std::abs(e.sweep) + kAngleSlack || offset >= kTwoPi - kAngleSlack;
}
bool OnArc(const Edge& e, Vec2 p) { return OnArc(e, std::atan2(p.y - e.centre.y, p.x - e.centre.x)); }

Edge MakeEdge(size_t loop, size_t index, const ProfileVertex& from, const ProfileVertex& to) {
  Edge e;
  e.loop = loop;
  e.index = index;
  e.a = {from.x, from.y};
  e.b = {to.x, to.y};
  if (from.bulge != 0) {
    // The arc's middle lies off the chord's midpoint by the sagitta s = |bulge| chord / 2, to the
    // right of the chord for a counter-clockwise arc; the radius is (chord^2 / 4 + s^2) / 2s.
    const Vec2 chord = e.b - e.a;
    const double length = Norm(chord);
    const Vec2 right = Vec2{chord.y, -chord.x} * (1 / length);
    const double sagitta = std::abs(from.bulge) * length / 2;
    const Vec2 middle = (e.a + e.b) * 0.5 + right * (from.bulge * length / 2);
    e.arc = true;
    e.radius = (length * length / 4 + sagitta * sagitta) / (2 * sagitta);
    e.centre = middle - right * (from.bulge > 0 ? e.radius : -e.radius);
    e.start = std::atan2(e.a.y - e.centre.y, e.a.x - e.centre.x);
    e.sweep = 4 * std::atan(from.bulge);
  }
  Box2 box{std::min(e.a.x, e.b.x), std::min(e.a.y, e.b.y), std::max(e.a.x, e.b.x), std::max(e.a.y, e.b.y)};
  if (e.arc) {
    // The circle's extreme points on the arc widen the box.
    const std::array<Vec2, 4> extremes{{{e.centre.x + e.radius, e.centre.y},
                                        {e.centre.x, e.centre.y + e.radius},
                                        {e.centre.x - e.radius, e.centre.y},
                                        {e.centre.x, e.centre.y - e.radius}}};
    for (int k = 0; k < 4; ++k) {
      if (!OnArc(e, k * std::numbers::pi / 2)) continue;
      box = {std::min(box.minX, extremes[k].x), std::min(box.minY, extremes[k].y), std::max(box.maxX, extremes[k].x),
             std::max(box.maxY, extremes[k].y)};
    }
  }
  e.box = {box.minX - kProfileTolerance, box.minY - kProfileTolerance, box.maxX + kProfileTolerance,
           box.maxY + kProfileTolerance};
  return e;
}

double PointSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  const double t = std::clamp(Dot(p - a, d) / Dot(d, d), 0.0, 1.0);
  return Norm(p - (a + d * t));
}

double PointArc(Vec2 p, const Edge& e) {
  const Vec2 v = p - e.centre;
  const double r = Norm(v);
  if (r > 0 && OnArc(e, std::atan2(v.y, v.x))) return std::abs(r - e.radius);
  return std::min(Norm(p - e.a), Norm(p - e.b));
}

double PointEdge(Vec2 p, const Edge& e) { return e.arc ? PointArc(p, e) : PointSegment(p, e.a, e.b); }

// The distance between two edges (0 when they cross).
double SegmentSegment(const Edge& e, const Edge& f) {
  const Vec2 d1 = e.b - e.a;
  const Vec2 d2 = f.b - f.a;
  const double denominator = Cross(d1, d2);
  if (denominator != 0) {
    const double t = Cross(f.a - e.a, d2) / denominator;
    const double u = Cross(f.a - e.a, d1) / denominator;
    if (t >= 0 && t <= 1 && u >= 0 && u <= 1) return 0;
  }
  return std::min({PointSegment(e.a, f.a, f.b), PointSegment(e.b, f.a, f.b), PointSegment(f.a, e.a, e.b),
                   PointSegment(f.b, e.a, e.b)});
}

double SegmentArc(const Edge& s, const Edge& arc) {
  double best = std::min({PointArc(s.a, arc), PointArc(s.b, arc), PointSegment(arc.a, s.a, s.b),
                          PointSegment(arc.b, s.a, s.b)});
  // Where the segment's line meets the circle.
  const Vec2 d = s.b - s.a;
  const Vec2 w = s.a - arc.centre;
  const double qa = Dot(d, d);
  const double qb = 2 * Dot(d, w);
  const double qc = Dot(w, w) - arc.radius * arc.radius;
  const double disc = qb * qb - 4 * qa * qc;
  if (disc >= 0) {
    for (double sign : {-1.0, 1.0}) {
      const double t = (-qb + sign * std::sqrt(disc)) / (2 * qa);
      if (t >= 0 && t <= 1 && OnArc(arc, s.a + d * t)) return 0;
    }
  }
  // The closest approach inside both: on the line through the centre across the segment.
  const double t = -Dot(w, d) / qa;
  if (t > 0 && t < 1) {
    const Vec2 foot = s.a + d * t;
    const Vec2 radial = Norm(foot - arc.centre) > 0 ? Unit(foot - arc.centre) : Unit(Vec2{-d.y, d.x});
    for (double sign : {-1.0, 1.0}) {
      const Vec2 p = arc.centre + radial * (sign * arc.radius);
      if (OnArc(arc, p)) best = std::min(best, Norm(p - foot));
    }
  }
  return best;
}

double ArcArc(const Edge& e, const Edge& f) {
  double best = std::min({PointArc(e.a, f), PointArc(e.b, f), PointArc(f.a, e), PointArc(f.b, e)});
  const Vec2 between = f.centre - e.centre;
  const double d = Norm(between);
  if (d <= 1e-12 * (e.radius + f.radius)) {
    // One centre: the arcs are as far apart as their radii where their angles meet.
    if (OnArc(e, f.start) || OnArc(f, e.start)) best = std::min(best, std::abs(e.radius - f.radius));
    return best;
  }
  const Vec2 u = between * (1 / d);
  // Where the circles meet.
  if (d <= e.radius + f.radius && d >= std::abs(e.radius - f.radius)) {
    const double along = (e.radius * e.radius - f.radius * f.radius + d * d) / (2 * d);
    const double across = std::sqrt(std::max(0.0, e.radius * e.radius - along * along));
    for (double sign : {-1.0, 1.0}) {
      const Vec2 p = e.centre + u * along + Vec2{-u.y, u.x} * (sign * across);
      if (OnArc(e, p) && OnArc(f, p)) return 0;
    }
  }
  // The closest approach inside both: on the line through the two centres.
  for (double se : {-1.0, 1.0}) {
    const Vec2 p = e.centre + u * (se * e.radius);
    if (!OnArc(e, p)) continue;
    for (double sf : {-1.0, 1.0}) {
      const Vec2 q = f.centre + u * (sf * f.radius);
      if (OnArc(f, q)) best = std::min(best, Norm(p - q));
    }
  }
  return best;
}

double Distance(const Edge& e, const Edge& f) {
  if (!e.arc && !f.arc) return SegmentSegment(e, f);
  if (!e.arc) return SegmentArc(e, f);
  if (!f.arc) return SegmentArc(f, e);
  return ArcArc(e, f);
}

bool SharesEnd(const Edge& e, const Edge& f) {
  for (Vec2 p : {e.a, e.b}) {
    if (Norm(p - f.a) <= kProfileTolerance || Norm(p - f.b) <= kProfileTolerance) return true;
  }
  return false;
}

bool SameCircle(const Edge& e, const Edge& f) {
  const double scale = 1e-12 * (e.radius + f.radius);
  return e.arc && f.arc && Norm(e.centre - f.centre) <= scale && std::abs(e.radius - f.radius) <= scale;
}

// Whether two edges of one loop that share an end (or both) meet anywhere else.
bool MeetAgain(const Edge& e, const Edge& f) {
  std::vector<Vec2> shared;
  for (Vec2 p : {e.a, e.b}) {
    if (Norm(p - f.a) <= kProfileTolerance || Norm(p - f.b) <= kProfileTolerance) shared.push_back(p);
  }
  auto isShared = [&](Vec2 p) {
    return std::any_of(shared.begin(), shared.end(), [&](Vec2 s) { return Norm(p - s) <= kProfileTolerance; });
  };
  // An end of either lying on the other: the loop folds back on itself.
  for (Vec2 p : {e.a, e.b}) {
    if (!isShared(p) && PointEdge(p, f) <= kProfileTolerance) return true;
  }
  for (Vec2 p : {f.a, f.b}) {
    if (!isShared(p) && PointEdge(p, e) <= kProfileTolerance) return true;
  }
  if (!e.arc && !f.arc) return false;  // two segments meet once at most
  const Vec2 v = shared.front();
  if (e.arc != f.arc) {
    // The segment's line meets the circle at v and at one more point.
    const Edge& s = e.arc ? f : e;
    const Edge& arc = e.arc ? e : f;
    const Vec2 d = Unit(s.b - s.a);
    const Vec2 other = v + d * (-2 * Dot(v - arc.centre, d));
    return !isShared(other) && PointSegment(other, s.a, s.b) <= kProfileTolerance &&
           PointArc(other, arc) <= kProfileTolerance;
  }
  if (SameCircle(e, f)) {
    // Arcs of one circle overlap where the middle of one lies on the other.
    auto middle = [](const Edge& g) {
      const double angle = g.start + g.sweep / 2;
      return g.centre + Vec2{std::cos(angle), std::sin(angle)} * g.radius;
    };
    return PointArc(middle(e), f) <= kProfileTolerance || PointArc(middle(f), e) <= kProfileTolerance;
  }
  const Vec2 between = f.centre - e.centre;
  const double d = Norm(between);
  if (d == 0) return false;  // one centre, other radii: they meet nowhere else
  // The circles meet at v and at v mirrored in the line of the centres.
  const Vec2 u = between * (1 / d);
  const Vec2 mirrored = (e.centre + u * Dot(v - e.centre, u)) * 2 - v;
  return !isShared(mirrored) && PointArc(mirrored, e) <= kProfileTolerance && PointArc(mirrored, f) <= kProfileTolerance;
}

std::string LoopName(size_t loop) { return loop == 0 ? "the profile" : "hole " + std::to_string(loop - 1); }

// The area an edge adds to its loop's signed area (positive counter-clockwise): its share of the
// polygon of the vertices, and the circular segment between an arc and its chord.
double AreaShare(const Edge& e) {
  double area = Cross(e.a, e.b) / 2;
  if (e.arc) area += e.radius * e.radius * (e.sweep - std::sin(e.sweep)) / 2;
  return area;
}

// Twice pi times the number of times the loop winds about p (p off the loop); edges for which
// `skip` is true are left out.
template <class Skip>
double WindingAngle(Vec2 p, const std::vector<Edge>& edges, size_t first, size_t count, Skip skip) {
  double total = 0;
  for (size_t k = first; k < first + count; ++k) {
    if (skip(k)) continue;
    const Edge& e = edges[k];
    total += std::atan2(Cross(e.a - p, e.b - p), Dot(e.a - p, e.b - p));
    if (!e.arc) continue;
    // The arc and its chord close a region; inside it, the arc winds once more than the chord.
    const Vec2 middle = e.centre + Vec2{std::cos(e.start + e.sweep / 2), std::sin(e.start + e.sweep / 2)} * e.radius;
    const Vec2 chord = e.b - e.a;
    const bool arcSide = (Cross(chord, p - e.a) > 0) == (Cross(chord, middle - e.a) > 0);
    if (Norm(p - e.centre) < e.radius && arcSide) total += e.sweep > 0 ? kTwoPi : -kTwoPi;
  }
  return total;
}

// Vertices that lie at one point, as sets (union by root).
class VertexGroups {
 public:
  explicit VertexGroups(size_t count) : parent_(count) {
    for (size_t i = 0; i < count; ++i) parent_[i] = i;
  }
  size_t Root(size_t v) {
    while (parent_[v] != v) v = parent_[v] = parent_[parent_[v]];
    return v;
  }
  void Join(size_t a, size_t b) {
    parent_[Root(a)] = Root(b);
    joined_ = true;
  }
  bool Any() const { return joined_; }

 private:
  std::vector<size_t> parent_;
  bool joined_ = false;
};

// A loop that passes through a point twice is made of lobes that touch there. The material must
// lie on one side of each: a lobe turning the loop's way must lie outside the others, one turning
// the other way (a hole touching the boundary) inside exactly one of them. Lobes the kernel
// accepted; one outside turned the other way would have made part of the solid count negative.
std::optional<std::string> LobeFault(const std::vector<Edge>& edges, size_t first, size_t count, VertexGroups& groups,
                                     Work& work) {
  if (!groups.Any()) return std::nullopt;
  // Walk the loop keeping the chain of vertices since the last return to a point; a return
  // closes the lobe of the edges since that point.
  std::vector<std::vector<size_t>> lobes;
  std::vector<size_t> chain;                                // vertices (edge indices), in order
  std::vector<std::pair<size_t, size_t>> chainAt;           // group root -> place in chain
  std::unordered_map<size_t, std::vector<size_t>> placesOf;  // group root -> its places in chain
  auto placeOf = [&](size_t root) -> std::optional<size_t> {
    const auto it = placesOf.find(root);
    if (it == placesOf.end() || it->second.empty()) return std::nullopt;
    return it->second.back();
  };
  for (size_t i = 0; i <= count; ++i) {
    const size_t v = first + i % count;
    const size_t root = groups.Root(v);
    if (const auto at = placeOf(root); at && i > 0) {
      lobes.emplace_back(chain.begin() + static_cast<std::ptrdiff_t>(*at), chain.end());
      chain.resize(*at);
      while (!chainAt.empty() && chainAt.back().second >= *at) {
        placesOf[chainAt.back().first].pop_back();
        chainAt.pop_back();
      }
    }
    if (i == count) break;
    chainAt.emplace_back(root, chain.size());
    placesOf[root].push_back(chain.size());
    chain.push_back(v);
  }
  if (lobes.size() < 2) return std::nullopt;
  std::vector<char> inLobe(edges.size(), 0);
  double total = 0;
  for (size_t k = first; k < first + count; ++k) total += AreaShare(edges[k]);
  const double turn = total > 0 ? kTwoPi : -kTwoPi;
  for (const auto& lobe : lobes) {
    double area = 0;
    for (size_t k : lobe) area += AreaShare(edges[k]);
    if (!(std::abs(area) > 1e-12)) return std::string("a part between the points it passes twice encloses no area");
    // A point of the lobe's boundary away from the points it shares: the middle of its longest edge.
    size_t longest = lobe.front();
    for (size_t k : lobe) {
      if (Norm(edges[k].b - edges[k].a) > Norm(edges[longest].b - edges[longest].a)) longest = k;
    }
    const Edge& e = edges[longest];
    const Vec2 probe = e.arc ? e.centre + Vec2{std::cos(e.start + e.sweep / 2), std::sin(e.start + e.sweep / 2)} * e.radius
                             : (e.a + e.b) * 0.5;
    for (size_t k : lobe) inLobe[k] = 1;
    if (!work.Spend(count)) return std::string(kTooTangled);
    const double around = WindingAngle(probe, edges, first, count, [&](size_t k) { return inLobe[k] != 0; });
    for (size_t k : lobe) inLobe[k] = 0;
    const bool sameWay = (area > 0) == (total > 0);
    if (std::abs(around - (sameWay ? 0 : turn)) > std::numbers::pi) {
      return std::string(sameWay ? "parts of it between the points it passes twice overlap"
                                 : "a part of it between the points it passes twice turns the other way");
    }
  }
  return std::nullopt;
}

// The box around every edge's box.
Box2 BoxOfAll(const std::vector<Edge>& edges) {
  Box2 box = edges.front().box;
  for (const Edge& e : edges) {
    box = {std::min(box.minX, e.box.minX), std::min(box.minY, e.box.minY), std::max(box.maxX, e.box.maxX),
           std::max(box.maxY, e.box.maxY)};
  }
  return box;
}

}  // namespace

std::optional<std::string> ProfileFault(const Profile& outer, const std::vector<Profile>& holes) {
  std::vector<const Profile*> loops{&outer};
  for (const Profile& h : holes) loops.push_back(&h);
  std::vector<Edge> edges;
  std::vector<size_t> firstEdge;
  for (size_t l = 0; l < loops.size(); ++l) {
    const Profile& loop = *loops[l];
    firstEdge.push_back(edges.size());
    for (size_t i = 0; i < loop.size(); ++i) edges.push_back(MakeEdge(l, i, loop[i], loop[(i + 1) % loop.size()]));
  }

  // Pairs of edges whose boxes meet: sorted by the low end of their boxes along the sweep axis,
  // each is measured against those still open there. The sweep runs along the axis across
  // which the boxes overlap less (a comb of long teeth along X is swept along Y).
  Work work(edges.size());
  double overlapX = 0, overlapY = 0;
  for (const Edge& e : edges) {
    overlapX += e.box.maxX - e.box.minX;
    overlapY += e.box.maxY - e.box.minY;
  }
  const Box2 all = edges.empty() ? Box2{} : BoxOfAll(edges);
  const bool alongY = overlapY * (all.maxX - all.minX) < overlapX * (all.maxY - all.minY);
  const auto low = [alongY](const Box2& b) { return alongY ? b.minY : b.minX; };
  const auto high = [alongY](const Box2& b) { return alongY ? b.maxY : b.maxX; };
  const auto lowAcross = [alongY](const Box2& b) { return alongY ? b.minX : b.minY; };
  const auto highAcross = [alongY](const Box2& b) { return alongY ? b.maxX : b.maxY; };
  std::vector<size_t> order(edges.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return low(edges[a].box) < low(edges[b].box); });
  std::vector<size_t> open;
  VertexGroups pinches(edges.size());  // vertices (by their edge's index) at one point
  for (size_t i : order) {
    const Edge& e = edges[i];
    if (!work.Spend(open.size())) return LoopName(e.loop) + ": " + kTooTangled;
    size_t kept = 0;
    for (size_t j : open) {
      const Edge& f = edges[j];
      if (high(f.box) < low(e.box)) continue;  // closed for good
      open[kept++] = j;
      if (highAcross(f.box) < lowAcross(e.box) || lowAcross(f.box) > highAcross(e.box)) continue;
      // Edges of one loop that share an end (neighbours, or a vertex the loop passes twice, as
      // the kernel's wires may) meet there and nowhere else.
      if (e.loop == f.loop && SharesEnd(e, f)) {
        if (MeetAgain(e, f)) {
          return LoopName(e.loop) + ": edges " + std::to_string(std::min(e.index, f.index)) + " and " +
                 std::to_string(std::max(e.index, f.index)) + " meet beyond their vertex";
        }
        // Not neighbours there: the loop passes through that point twice.
        const size_t n = loops[e.loop]->size();
        for (size_t ve : {e.index, (e.index + 1) % n}) {
          for (size_t vf : {f.index, (f.index + 1) % n}) {
            const Vec2 pe = ve == e.index ? e.a : e.b;
            const Vec2 pf = vf == f.index ? f.a : f.b;
            if (ve != vf && Norm(pe - pf) <= kProfileTolerance) pinches.Join(firstEdge[e.loop] + ve, firstEdge[e.loop] + vf);
          }
        }
        continue;
      }
      if (Distance(e, f) <= kProfileTolerance) {
        if (e.loop == f.loop) {
          return LoopName(e.loop) + ": edges " + std::to_string(std::min(e.index, f.index)) + " and " +
                 std::to_string(std::max(e.index, f.index)) + " cross or touch";
        }
        return LoopName(std::min(e.loop, f.loop)) + " and " + LoopName(std::max(e.loop, f.loop)) + " cross or touch";
      }
    }
    open.resize(kept);
    open.push_back(i);
  }

  for (size_t l = 0; l < loops.size(); ++l) {
    if (auto fault = LobeFault(edges, firstEdge[l], loops[l]->size(), pinches, work)) return LoopName(l) + ": " + *fault;
  }

  // No loops meet: each hole is wholly inside or outside the profile and each other hole.
  bool tangled = false;
  auto inside = [&](size_t hole, size_t loop) {
    tangled = tangled || !work.Spend(loops[loop]->size());
    if (tangled) return false;
    const Edge& probe = edges[firstEdge[hole]];
    return std::abs(WindingAngle(probe.a, edges, firstEdge[loop], loops[loop]->size(), [](size_t) { return false; })) >
           std::numbers::pi;
  };
  std::vector<Box2> boxes;
  for (size_t l = 0; l < loops.size(); ++l) {
    Box2 box = edges[firstEdge[l]].box;
    for (size_t k = firstEdge[l]; k < firstEdge[l] + loops[l]->size(); ++k) {
      box = {std::min(box.minX, edges[k].box.minX), std::min(box.minY, edges[k].box.minY),
             std::max(box.maxX, edges[k].box.maxX), std::max(box.maxY, edges[k].box.maxY)};
    }
    boxes.push_back(box);
  }
  for (size_t h = 1; h < loops.size(); ++h) {
    const bool in = inside(h, 0);
    if (tangled) return std::string("profile and holes: ") + kTooTangled;
    if (!in) return LoopName(h) + " lies outside the profile";
  }
  // A hole in another hole: their boxes nest, so only holes whose boxes meet are tried.
  std::vector<size_t> holeOrder;
  for (size_t h = 1; h < loops.size(); ++h) holeOrder.push_back(h);
  std::sort(holeOrder.begin(), holeOrder.end(), [&](size_t a, size_t b) { return boxes[a].minX < boxes[b].minX; });
  std::vector<size_t> openHoles;
  for (size_t h : holeOrder) {
    size_t kept = 0;
    for (size_t g : openHoles) {
      if (boxes[g].maxX < boxes[h].minX) continue;
      openHoles[kept++] = g;
      if (boxes[g].maxY < boxes[h].minY || boxes[g].minY > boxes[h].maxY) continue;
      const bool hInG = inside(h, g);
      const bool gInH = !hInG && inside(g, h);
      if (tangled) return std::string("profile and holes: ") + kTooTangled;
      if (hInG) return LoopName(h) + " lies inside " + LoopName(g);
      if (gInH) return LoopName(g) + " lies inside " + LoopName(h);
    }
    openHoles.resize(kept);
    openHoles.push_back(h);
  }
  return std::nullopt;
}

}  // namespace simcad::geom
