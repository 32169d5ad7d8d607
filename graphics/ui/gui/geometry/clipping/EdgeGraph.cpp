#include "gui/geometry/clipping/EdgeGraph.hpp"

#include <algorithm>
#include <bit>
#include <map>
#include <stdexcept>
#include <utility>

#include "gui/geometry/base/elementary_math.hpp"

namespace gui_objects {
namespace {

/// An edge as seen from one of its ends. A loop's passage through that vertex has two of them.
struct Spoke {
  double angle;
  EdgeGraph::Index edge;
  EdgeGraph::Index arrival;  ///< The edge on which its passage comes in.

  bool arrives() const { return edge == arrival; }
};

/// Passages that do not cross nest like brackets when their spokes are read around the vertex.
bool passagesCross(std::span<const Spoke> spokes) {
  std::vector<EdgeGraph::Index> open;
  for (const Spoke& spoke : spokes) {
    if (!open.empty() && open.back() == spoke.arrival) {
      open.pop_back();
    } else {
      open.push_back(spoke.arrival);
    }
  }
  return !open.empty();
}

/// Makes passages that cross go around one covered wedge each, which lies counter-clockwise of an arriving edge. Where
/// arrivals and departures do not alternate, the polygons themselves overlap and there are no such wedges.
void uncross(std::span<Spoke> spokes, std::span<EdgeGraph::Index> successors) {
  std::ranges::sort(spokes, {}, [](const Spoke& spoke) { return std::pair(spoke.angle, spoke.edge); });
  const bool alternate = std::ranges::adjacent_find(spokes, {}, &Spoke::arrives) == spokes.end();
  if (!alternate || !passagesCross(spokes)) return;
  for (std::size_t i = 0; i < spokes.size(); ++i) {
    if (spokes[i].arrives()) successors[spokes[i].edge] = spokes[(i + 1) % spokes.size()].edge;
  }
}

}  // namespace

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
  std::optional<Successors> successors = followOldestEdges();
  if (!successors) return std::nullopt;
  uncrossJunctions(*successors);

  std::vector<Loop> loops;
  std::vector<Point2f> points;
  for (Index oldest = 0; oldest < edges_.size(); ++oldest) {
    points.clear();
    for (Index edge = oldest; (*successors)[edge] != kNone; edge = std::exchange((*successors)[edge], kNone)) {
      points.push_back(vertices_[edges_[edge].from].position);
    }
    if (!points.empty()) loops.push_back({points, groupOf(edges_[oldest].from)});
  }
  return loops;
}

std::optional<EdgeGraph::Successors> EdgeGraph::followOldestEdges() const {
  // Each vertex's edges are taken in the order of its list, so the first one not yet taken stands for all the rest.
  std::vector<Index> untaken(vertices_.size());
  std::ranges::transform(vertices_, untaken.begin(), &Vertex::firstEdge);

  Successors successors(edges_.size(), kNone);
  for (Index oldest = 0; oldest < edges_.size(); ++oldest) {
    const Index start = edges_[oldest].from;
    if (untaken[start] != oldest) continue;
    Index edge = oldest;
    do {
      const auto [from, to, sibling] = edges_[edge];
      untaken[from] = sibling;
      edge = successors[edge] = to == start ? oldest : untaken[to];
      if (edge == kNone) return std::nullopt;
    } while (edge != oldest);
  }
  return successors;
}

bool EdgeGraph::isJunction(Index vertex) const {
  int leaving = 0;
  for (Index edge = vertices_[vertex].firstEdge; edge != kNone; edge = edges_[edge].next) {
    if (++leaving == 3) return true;
  }
  return false;
}

void EdgeGraph::uncrossJunctions(Successors& successors) const {
  std::map<Index, std::vector<Spoke>> junctions;
  for (Index arrival = 0; arrival < edges_.size(); ++arrival) {
    const Index hub = edges_[arrival].to;
    const Index departure = successors[arrival];
    if (departure == kNone || !isJunction(hub)) continue;
    const auto angleTo = [&](Index vertex) {
      const Vector2d direction = vertices_[vertex].position.asPoint2d() - vertices_[hub].position.asPoint2d();
      return fdlibm::atan2(direction.getY(), direction.getX());
    };
    junctions[hub].push_back({angleTo(edges_[arrival].from), arrival, arrival});
    junctions[hub].push_back({angleTo(edges_[departure].to), departure, arrival});
  }
  for (auto& [hub, spokes] : junctions) uncross(spokes, successors);
}

}  // namespace gui_objects
