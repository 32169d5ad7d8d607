#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "gui/geometry/shapes/Point.hpp"

namespace gui_objects {

/// Directed edges between finite points, in which an edge and its reverse cancel.
class EdgeGraph {
 public:
  using Index = std::uint32_t;

  struct Loop {
    std::vector<Point2f> points;
    Index group;
  };

  /// Finds or makes the vertex.
  Index vertexAt(const Point2f& position);

  /// Adds the edges around `corners`, which run clockwise, and joins those into one group.
  void addCycle(std::span<const Index> corners);

  /// The same for all vertices that were ever joined, even by edges that have cancelled since.
  Index groupOf(Index vertex) const;

  /// Follows the edges into loops, taking the oldest one that is left except where that makes loops cross at a vertex.
  /// Nothing when a loop does not close.
  std::optional<std::vector<Loop>> walkLoops() const;

 private:
  static constexpr Index kNone = std::numeric_limits<Index>::max();

  struct Vertex {
    Point2f position;
    Index parent;             ///< In a union-find forest of the groups.
    Index groupSize = 1;      ///< Kept for the roots.
    Index firstEdge = kNone;  ///< The head of the list of the edges that leave here, oldest first.
  };

  /// An edge that has cancelled keeps its place, but is on no vertex's list.
  struct Edge {
    Index from;
    Index to;
    Index next = kNone;
  };

  /// For each edge the one that follows it in its loop, or kNone if it has cancelled.
  using Successors = std::vector<Index>;

  /// The index of the element that is to be appended to a list of `size`.
  static Index nextIndex(std::size_t size);

  void join(Index a, Index b);
  bool removeEdge(Index from, Index to);
  void appendEdge(Index from, Index to);

  std::optional<Successors> followOldestEdges() const;

  /// Whether three or more edges leave `vertex`. With fewer, the outlines of a mesh cannot cross there.
  bool isJunction(Index vertex) const;

  /// A loop that crosses another is part outline and part hole, and would be painted wrongly as either.
  void uncrossJunctions(Successors& successors) const;

  boost::unordered_flat_map<std::uint64_t, Index> vertexByBits_;
  std::vector<Vertex> vertices_;
  std::vector<Edge> edges_;
};

}  // namespace gui_objects
