#include "gui/geometry/clipping/primitive_clipping.hpp"

#include <algorithm>
#include <bit>
#include <utility>

#include <boost/container/static_vector.hpp>

#include "gui/geometry/clipping/VertexStore.hpp"

namespace gui_objects {
namespace {

/// A primitive that is being cut. Its operations append parts of it to another store.
class Clipper {
 public:
  Clipper(const VertexStore& source, const Plane3d* const* planes) : source_(source), planes_(planes) {}

  bool isInside(std::size_t index) const { return outcode(index) == 0; }

  /// Appends the two ends of what is visible of an edge, if anything is.
  void addVisiblePart(VertexStore& out, std::size_t from, std::size_t to) const {
    if ((outcode(from) & outcode(to)) != 0) return;
    if (isInside(from) && isInside(to)) {
      out.addVertex(source_, from);
      out.addVertex(source_, to);
    } else {
      clipSegmentParametric(out, from, to);
    }
  }

  /// Narrows the edge's parameter range plane by plane, and appends its ends unless it has vanished.
  void clipSegmentParametric(VertexStore& out, std::size_t from, std::size_t to) const {
    double enter = 0;
    double leave = 1;
    forEachCrossing(from, to, outcode(from) | outcode(to), [&](double t, bool startsOutside) {
      if (startsOutside) {
        enter = std::max(enter, t);
      } else {
        leave = std::min(leave, t);
      }
    });
    if (enter >= leave) return;
    out.reserveFor(source_, 2);
    out.addEdgePoint(source_, from, to, enter, planes_);
    out.addEdgePoint(source_, from, to, leave, planes_);
  }

  /// Appends the point where an edge that ends inside crosses its last plane.
  void addEntry(VertexStore& out, std::size_t from, std::size_t to) const {
    out.addEdgePoint(source_, from, to, enteringFraction(from, to), planes_);
  }

  /// Appends the point where an edge that starts inside crosses its first plane.
  void addExit(VertexStore& out, std::size_t from, std::size_t to) const {
    out.addEdgePoint(source_, from, to, leavingFraction(from, to), planes_);
  }

  /// Appends a piece to `pieces` if an edge between two outside vertices passes through the inside.
  void addPassage(std::vector<VertexVector>& pieces, std::size_t from, std::size_t to) const {
    if ((outcode(from) & outcode(to)) != 0) return;
    VertexVector piece;
    clipSegmentParametric(VertexStore::of(piece), from, to);
    if (piece.getSize() != 0) pieces.push_back(std::move(piece));
  }

  /// The visible pieces of the primitive as an open polyline. Some vertex must be outside.
  std::vector<VertexVector> stripPieces() const {
    std::vector<VertexVector> pieces;
    for (std::size_t i = 0; i < source_.size(); ++i) {
      if (isInside(i)) {
        i = addRun(VertexStore::of(pieces.emplace_back()), i);
      } else if (i > 0) {
        addPassage(pieces, i - 1, i);
      }
    }
    return pieces;
  }

  /// One pass of Sutherland and Hodgman's algorithm: appends the part of the polygon on the inner side of `plane`.
  void addPolygonInside(VertexStore& out, std::size_t plane) const {
    const auto isCutOff = [&](std::size_t index) { return (outcode(index) >> plane & 1) != 0; };
    const std::size_t count = source_.size();
    out.reserveFor(source_, count + 1);
    for (std::size_t previous = count - 1, current = 0; current < count; previous = current++) {
      if (isCutOff(previous) != isCutOff(current)) {
        out.addEdgePoint(source_, previous, current, source_.planeFraction(previous, current, plane, planes_), planes_);
      }
      if (!isCutOff(current)) out.addVertex(source_, current);
    }
  }

 private:
  unsigned outcode(std::size_t index) const { return source_.outcodes.at(index); }

  /// Calls `visit(t, startsOutside)` for each plane that has its bit in `planeBits`.
  template <class Visit>
  void forEachCrossing(std::size_t from, std::size_t to, unsigned planeBits, Visit visit) const {
    for (; planeBits != 0; planeBits &= planeBits - 1) {
      const auto plane = static_cast<std::size_t>(std::countr_zero(planeBits));
      visit(source_.planeFraction(from, to, plane, planes_), (outcode(from) >> plane & 1) != 0);
    }
  }

  using Fractions = boost::container::static_vector<double, kClipPlaneCount>;

  /// Where an edge crosses the planes that cut off one of its ends but not the other, in the order of the planes.
  Fractions crossingFractions(std::size_t from, std::size_t to) const {
    Fractions fractions;
    forEachCrossing(from, to, outcode(from) ^ outcode(to), [&](double t, bool) { fractions.push_back(t); });
    return fractions;
  }

  /// The last of those crossings, or 0 when there is none.
  double enteringFraction(std::size_t from, std::size_t to) const {
    const Fractions fractions = crossingFractions(from, to);
    return fractions.empty() ? 0 : *std::ranges::max_element(fractions);
  }

  /// The first of them, or 0 when there is none.
  double leavingFraction(std::size_t from, std::size_t to) const {
    const Fractions fractions = crossingFractions(from, to);
    return fractions.empty() ? 0 : *std::ranges::min_element(fractions);
  }

  /// Appends the run of inside vertices that starts at `first`, with the points where the polyline enters and leaves.
  /// Returns the index after the run.
  std::size_t addRun(VertexStore& out, std::size_t first) const {
    std::size_t end = first;
    while (end < source_.size() && isInside(end)) ++end;
    out.reserveFor(source_, end - first + 2);
    if (first > 0) addEntry(out, first - 1, first);
    for (std::size_t i = first; i < end; ++i) out.addVertex(source_, i);
    if (end < source_.size()) addExit(out, end - 1, end);
    return end;
  }

  const VertexStore& source_;
  const Plane3d* const* planes_;
};

/// The same as a new container, without allocating one.
VertexVector emptied(VertexVector primitive) {
  primitive.clear();
  VertexStore::of(primitive).clipToViewVolume = true;
  return primitive;
}

VertexVector projectedOrEmpty(VertexVector primitive) {
  if (!VertexStore::of(primitive).project()) return emptied(std::move(primitive));
  return primitive;
}

std::vector<VertexVector> onlyPiece(VertexVector piece) {
  std::vector<VertexVector> pieces;
  pieces.push_back(std::move(piece));
  return pieces;
}

void appendAll(VertexVector& piece, const VertexVector& tail) {
  for (std::size_t i = 0; i < tail.getSize(); ++i) piece.addVertex(tail, i);
}

/// Adds the edge from vertex `last` back to vertex 0 to the pieces of a loop that was cut as an open polyline.
/// An end of that edge that is inside is also an end of a piece.
void closeLoop(std::vector<VertexVector>& pieces, const Clipper& loop, std::size_t last) {
  if (loop.isInside(last) && loop.isInside(0)) {
    appendAll(pieces.back(), pieces.front());
    pieces.erase(pieces.begin());
  } else if (loop.isInside(last)) {
    loop.addExit(VertexStore::of(pieces.back()), last, 0);
  } else if (loop.isInside(0)) {
    VertexVector entering;
    loop.addEntry(VertexStore::of(entering), last, 0);
    appendAll(entering, pieces.front());
    pieces.front() = std::move(entering);
  } else {
    loop.addPassage(pieces, last, 0);
  }
}

/// Cuts by each plane in turn. The planes that a pass must run for are read off the result of the pass before, because
/// a cut can move the outline clear of a later plane, and rounding can put a new vertex outside one.
void cutPolygon(VertexStore& polygon, const Plane3d* const* planes) {
  const Clipper clipper(polygon, planes);
  VertexStore rebuilt;
  std::size_t plane = 0;
  while (const unsigned remaining = polygon.outcodeUnion() >> plane) {
    plane += static_cast<std::size_t>(std::countr_zero(remaining));
    clipper.addPolygonInside(rebuilt, plane++);
    polygon.replaceWith(rebuilt);
  }
}

}  // namespace

VertexVector clip_line(VertexVector line, const Plane3d* const* planes) {
  if (line.getReject()) return emptied(std::move(line));
  if (line.getAccept()) return projectedOrEmpty(std::move(line));
  VertexVector visible;
  Clipper(VertexStore::of(line), planes).clipSegmentParametric(VertexStore::of(visible), 0, 1);
  if (visible.getSize() == 0) return visible;
  return projectedOrEmpty(std::move(visible));
}

VertexVector clip_linesegments(VertexVector segments, const Plane3d* const* planes) {
  const VertexStore& source = VertexStore::of(segments);
  const Clipper clipper(source, planes);
  VertexVector visible;
  VertexStore::of(visible).reserveFor(source, source.size());
  for (std::size_t i = 0; i < source.size(); i += 2) clipper.addVisiblePart(VertexStore::of(visible), i, i + 1);
  return visible;
}

std::vector<VertexVector> clip_linestrip(VertexVector strip, const Plane3d* const* planes, bool& clipped) {
  const bool rejected = strip.getReject();
  clipped = rejected || !strip.getAccept();
  if (rejected) return {};
  if (!clipped) return onlyPiece(std::move(strip));
  return Clipper(VertexStore::of(strip), planes).stripPieces();
}

std::vector<VertexVector> clip_lineloop(VertexVector loop, const Plane3d* const* planes, bool& clipped) {
  if (loop.getSize() == 0) throw vertex_vector::InvalidIndexException();
  if (loop.getReject() || loop.getAccept()) return clip_linestrip(std::move(loop), planes, clipped);
  clipped = true;
  const Clipper clipper(VertexStore::of(loop), planes);
  std::vector<VertexVector> pieces = clipper.stripPieces();
  closeLoop(pieces, clipper, loop.getSize() - 1);
  return pieces;
}

VertexVector clip_polygon(VertexVector polygon, const Plane3d* const* planes) {
  if (polygon.getReject()) return emptied(std::move(polygon));
  if (!polygon.getAccept()) {
    cutPolygon(VertexStore::of(polygon), planes);
    if (polygon.getSize() < 3) return emptied(std::move(polygon));
  }
  return projectedOrEmpty(std::move(polygon));
}

}  // namespace gui_objects
