#include "gui/geometry/clipping/OutlineGenerator.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include <boost/container/small_vector.hpp>
#include <boost/unordered/unordered_flat_map.hpp>

#include "gui/geometry/clipping/EdgeGraph.hpp"
#include "gui/geometry/clipping/Enclosure.hpp"

namespace gui_objects {
namespace {

using Points = std::vector<Point2f>;
using TexturedPolygon = OutlineGenerator::TexturedPolygon;
using Record = OutlineGenerator::PolygonAndTextures_t;

/// Twice the area, positive for a clockwise loop. Heights are taken from the first point, because far from the origin
/// their rounding would outweigh a small polygon.
double signedTurn(std::span<const Point2f> loop) {
  const double base = loop.front().getY();
  double turn = 0;
  Point2d from = loop.back().asPoint2d();
  for (const Point2f& point : loop) {
    const Point2d to = point.asPoint2d();
    turn += (to.getX() - from.getX()) * ((to.getY() - base) + (from.getY() - base));
    from = to;
  }
  return turn;
}

bool isIgnored(const Points& points) {
  const auto allShare = [&](std::size_t axis) {
    return std::ranges::all_of(points, [&](const Point2f& p) { return p[axis] == points.front()[axis]; });
  };
  const auto isFinitePoint = [](const Point2f& p) { return isFinite(p.getX()) && isFinite(p.getY()); };
  return allShare(0) || allShare(1) || !std::ranges::all_of(points, isFinitePoint);
}

void dropRepeatedCorner(Points& quadrilateral) {
  if (const auto repeated = std::ranges::adjacent_find(quadrilateral); repeated != quadrilateral.end()) {
    quadrilateral.erase(repeated);
  } else if (quadrilateral.back() == quadrilateral.front()) {
    quadrilateral.pop_back();
  }
}

/// Where the segment from `p0` to `p1` meets that from `p2` to `p3`, in single precision.
std::optional<Point2f> intersectSegment(Point2f p0, Point2f p1, Point2f p2, Point2f p3) {
  const auto between = [](Point2f from, Point2f to) { return Point2f(to[0] - from[0], to[1] - from[1]); };
  const auto cross = [](Point2f a, Point2f b) { return a[0] * b[1] - a[1] * b[0]; };
  const Point2f first = between(p0, p1);
  const Point2f second = between(p2, p3);
  const Point2f gap = between(p2, p0);
  const float denominator = cross(first, second);
  if (denominator == 0) return std::nullopt;
  const float t = cross(second, gap) / denominator;
  const float u = cross(first, gap) / denominator;
  const bool withinBoth = t >= 0 && t <= 1 && u >= 0 && u <= 1;
  if (!withinBoth) return std::nullopt;
  return Point2f(p0[0] + t * first[0], p0[1] + t * first[1]);
}

/// The two triangles that a quadrilateral draws if it crosses itself.
std::optional<std::pair<Points, Points>> splitBowTie(const Points& p) {
  if (const auto knot = intersectSegment(p[0], p[1], p[2], p[3])) return {{{*knot, p[0], p[3]}, {*knot, p[1], p[2]}}};
  if (const auto knot = intersectSegment(p[0], p[3], p[1], p[2])) return {{{*knot, p[0], p[1]}, {*knot, p[2], p[3]}}};
  return std::nullopt;
}

/// What belongs to one set of connected polygons.
struct Group {
  std::vector<Record*> outlines;
  std::vector<Points> holes;
  std::vector<const TexturedPolygon*> polygons;
};

/// The groups in the order in which they were first asked for, which is about the order of their data in memory.
class Groups {
 public:
  Group& operator[](EdgeGraph::Index id) {
    const auto [place, isNew] = places_.try_emplace(id, groups_.size());
    return isNew ? groups_.emplace_back() : groups_[place->second];
  }

  std::span<Group> all() { return groups_; }

 private:
  boost::unordered_flat_map<EdgeGraph::Index, std::size_t> places_;
  std::vector<Group> groups_;
};

/// The smallest outline around a hole is its owner: an island within a hole can have holes of its own.
/// False when a hole has none, which takes polygons that overlap or cross themselves.
bool placeHoles(Group& group) {
  if (group.holes.empty()) return true;
  struct Candidate {
    Record* outline;
    double size;
    Enclosure area;
  };
  std::vector<Candidate> candidates;
  for (Record* outline : group.outlines) {
    candidates.push_back({outline, signedTurn(outline->points), Enclosure(outline->points)});
    outline->bounds = candidates.back().area.bounds();
  }
  std::ranges::sort(candidates, {}, [](const Candidate& c) { return std::pair(c.size, c.outline); });
  for (Points& hole : group.holes) {
    const auto owner = std::ranges::find_if(candidates, [&](const Candidate& c) { return c.area.encloses(hole); });
    if (owner == candidates.end()) return false;
    owner->outline->holes.push_back(std::move(hole));
  }
  return true;
}

void listTextures(Group& group) {
  std::ranges::sort(group.polygons, [](const TexturedPolygon* a, const TexturedPolygon* b) {
    const auto order = a->points <=> b->points;
    return order != 0 ? order < 0 : a->texture < b->texture;
  });
  const auto repeats = std::ranges::unique(group.polygons, [](const auto* a, const auto* b) { return *a == *b; });
  group.polygons.erase(repeats.begin(), repeats.end());
  for (Record* outline : group.outlines) {
    outline->textures.reserve(group.polygons.size());
    for (const TexturedPolygon* polygon : group.polygons) outline->textures.push_back(*polygon);
  }
}

}  // namespace

struct [[gnu::visibility("hidden")]] OutlineGenerator::Impl {
  struct Input {
    TexturedPolygon polygon;
    EdgeGraph::Index corner;  ///< Any one, to find the polygon's group by.
  };

  void add(Points points, std::size_t texture) {
    boost::container::small_vector<EdgeGraph::Index, 4> corners;
    for (const Point2f& p : points) corners.push_back(graph.vertexAt(p));
    if (signedTurn(points) < 0) std::ranges::reverse(corners);
    inputs.push_back({{std::move(points), texture}, corners.front()});
    graph.addCycle({corners.data(), corners.size()});
  }

  /// Nothing when the edges do not make outlines with holes.
  std::optional<std::vector<Record>> merge() const {
    auto loops = graph.walkLoops();
    if (!loops) return std::nullopt;
    std::vector<Record> outlines;
    outlines.reserve(loops->size());  // The groups point into it.
    Groups groups;
    for (auto& [points, group] : *loops) {
      if (signedTurn(points) < 0) {
        groups[group].holes.push_back(std::move(points));
      } else {
        outlines.emplace_back().points = std::move(points);
        groups[group].outlines.push_back(&outlines.back());
      }
    }
    for (const auto& [polygon, corner] : inputs) groups[graph.groupOf(corner)].polygons.push_back(&polygon);
    for (Group& group : groups.all()) {
      if (!placeHoles(group)) return std::nullopt;
      listTextures(group);
    }
    return outlines;
  }

  std::vector<Record> inputRecords() const {
    std::vector<Record> records;
    records.reserve(inputs.size());
    for (const Input& input : inputs) records.push_back({input.polygon.points, {}, {}, {input.polygon}});
    return records;
  }

  std::vector<Input> inputs;
  EdgeGraph graph;
};

OutlineGenerator::OutlineGenerator() : impl_(std::make_unique<Impl>()) {}

OutlineGenerator::~OutlineGenerator() = default;

void OutlineGenerator::addPolygon(std::vector<Point2f>&& points, std::size_t texture) {
  if (points.size() < 3) throw std::out_of_range("A polygon needs at least three points");
  if (isIgnored(points)) return;
  if (points.size() == 4) dropRepeatedCorner(points);
  if (auto halves = points.size() == 4 ? splitBowTie(points) : std::nullopt) {
    addPolygon(std::move(halves->first), texture);
    addPolygon(std::move(halves->second), texture);
  } else {
    impl_->add(std::move(points), texture);
  }
}

std::vector<Record> OutlineGenerator::generateOutlines(bool& ok) const {
  auto outlines = impl_->merge();
  ok = outlines.has_value();
  return outlines && !outlines->empty() ? std::move(*outlines) : impl_->inputRecords();
}

void OutlineGenerator::reset() { *impl_ = Impl(); }

}  // namespace gui_objects
