#include "gui/geometry/clipping/EdgeGraph.hpp"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

namespace gui_objects {

EdgeGraph::Index EdgeGraph::vertexAt(const Point2f& position) {
  // Adding 0 turns -0 into +0, so that equal points have equal bits.
  const auto bits = std::bit_cast<std::uint64_t>(Point2f(position.getX() + 0.0F, position.getY() + 0.0F));
  if (const auto known = vertexByBits_.find(bits); known != vertexByBits_.end()) return known->second;
  const Index vertex = nextIndex(vertices_.size());
  vertices_.push_back({.position = position, .parent = vertex});
  vertexByBits_.emplace(bits, vertex);
  return vertex;
}

void EdgeGraph::addCycle(std::span<const Index> corners) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Index from = corners[i];
    const Index to = i + 1 < corners.size() ? corners[i + 1] : corners.front();
    if (from == to || removeEdge(to, from)) continue;
    join(from, to);
    appendEdge(from, to);
  }
}

EdgeGraph::Index EdgeGraph::groupOf(Index vertex) const {
  while (vertices_[vertex].parent != vertex) vertex = vertices_[vertex].parent;
  return vertex;
}

EdgeGraph::Index EdgeGraph::nextIndex(std::size_t size) {
  if (size >= kNone) throw std::length_error("Too many polygons to outline");
  return static_cast<Index>(size);
}

void EdgeGraph::join(Index a, Index b) {
  Index larger = groupOf(a);
  Index smaller = groupOf(b);
  if (larger == smaller) return;
  if (vertices_[larger].groupSize < vertices_[smaller].groupSize) std::swap(larger, smaller);
  vertices_[smaller].parent = larger;
  vertices_[larger].groupSize += vertices_[smaller].groupSize;
}

bool EdgeGraph::removeEdge(Index from, Index to) {
  for (Index* link = &vertices_[from].firstEdge; *link != kNone; link = &edges_[*link].next) {
    if (edges_[*link].to == to) {
      *link = edges_[*link].next;
      return true;
    }
  }
  return false;
}

void EdgeGraph::appendEdge(Index from, Index to) {
  const Index edge = nextIndex(edges_.size());
  edges_.push_back({from, to});
  Index* link = &vertices_[from].firstEdge;
  while (*link != kNone) link = &edges_[*link].next;
  *link = edge;
}

std::optional<std::vector<EdgeGraph::Loop>> EdgeGraph::walkLoops() const {
  // Each vertex's edges are taken in the order of its list, so the first one not yet taken stands for all the rest.
  std::vector<Index> untaken(vertices_.size());
  std::ranges::transform(vertices_, untaken.begin(), &Vertex::firstEdge);

  std::vector<Loop> loops;
  for (Index oldest = 0; oldest < edges_.size(); ++oldest) {
    const Index start = edges_[oldest].from;
    if (untaken[start] != oldest) continue;
    Loop& loop = loops.emplace_back(Loop{{}, groupOf(start)});
    Index vertex = start;
    do {
      if (untaken[vertex] == kNone) return std::nullopt;
      const Edge& edge = edges_[untaken[vertex]];
      untaken[vertex] = edge.next;
      loop.points.push_back(vertices_[vertex].position);
      vertex = edge.to;
    } while (vertex != start);
  }
  return loops;
}

}  // namespace gui_objects
