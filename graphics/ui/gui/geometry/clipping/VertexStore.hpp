#pragma once

#include <cstddef>
#include <cstdint>

#include "gui/geometry/clipping/VertexAttribute.hpp"
#include "gui/geometry/clipping/VertexVector.hpp"

namespace gui_objects {

inline constexpr std::size_t kViewPlaneCount = 6;
inline constexpr std::size_t kClipPlaneCount = kViewPlaneCount + Point4d::cNumberOfUserClipPlanes;

/// What a VertexVector holds. The clipping functions work on it directly, so that their inner steps are inline.
struct VertexStore {
  VertexAttribute<Point4d> vertices;
  VertexAttribute<Point3d> projectedVertices;
  VertexAttribute<double> inverseW;
  VertexAttribute<Color4b> colors;
  VertexAttribute<float> colorIndices;
  VertexAttribute<Point3d> normals;
  VertexAttribute<Point2f> textureCoords;
  VertexAttribute<float> sizes;
  VertexAttribute<Point3f> ambientDiffuseColors;
  VertexAttribute<Point3f> specularColors;
  VertexAttribute<std::uint16_t> outcodes;
  bool isProjected = false;
  bool clipToViewVolume = true;

  static VertexStore& of(VertexVector& container) noexcept { return *container.store_; }

  /// Calls `visit` for each attribute that is interpolated along an edge, with that attribute of each of the stores.
  template <class Visit, class... Stores>
  static void forEachShadingAttribute(Visit visit, Stores&... stores) {
    visit(stores.colors...);
    visit(stores.colorIndices...);
    visit(stores.textureCoords...);
    visit(stores.normals...);
    visit(stores.ambientDiffuseColors...);
    visit(stores.specularColors...);
  }

  /// The same for all that a vertex takes along into another store.
  template <class Visit, class... Stores>
  static void forEachCarriedAttribute(Visit visit, Stores&... stores) {
    visit(stores.vertices...);
    visit(stores.outcodes...);
    forEachShadingAttribute(visit, stores...);
  }

  std::size_t size() const noexcept { return vertices.values.size(); }

  /// The bits of the planes that cut off some vertex.
  unsigned outcodeUnion() const noexcept {
    unsigned code = 0;
    for (const std::uint16_t outcode : outcodes.values) code |= outcode;
    return code;
  }

  std::uint16_t outcodeOf(const Point4d& point, const Plane3d* const* planes) const noexcept {
    constexpr unsigned kUserPlaneBits = ~0U << kViewPlaneCount;
    const std::uint16_t code = point.calculateOutcodes(planes);
    return clipToViewVolume ? code : static_cast<std::uint16_t>(code & kUserPlaneBits);
  }

  double planeFraction(std::size_t i0, std::size_t i1, std::size_t plane, const Plane3d* const* planes) const {
    return calculate_line_t(vertices.at(i0), vertices.at(i1), plane, planes);
  }

  /// Makes room for `count` vertices from `source`.
  void reserveFor(const VertexStore& source, std::size_t count) {
    forEachCarriedAttribute([count](auto& ours, const auto& theirs) { ours.reserveFor(theirs, count); }, *this, source);
  }

  void addVertex(const VertexStore& source, std::size_t index) {
    forEachCarriedAttribute([index](auto& ours, const auto& theirs) { ours.appendElement(theirs, index); }, *this,
                            source);
  }

  void addEdgePoint(const VertexStore& source, std::size_t i0, std::size_t i1, double t, const Plane3d* const* planes) {
    const Point4d& from = source.vertices.at(i0);
    const Point4d& to = source.vertices.at(i1);
    if (t == 0 || t == 1) {
      vertices.appendElement(source.vertices, t == 0 ? i0 : i1);
      outcodes.appendElement(source.outcodes, t == 0 ? i0 : i1);
    } else {
      const Point4d point = interpolate(t, from, to);
      outcodes.values.push_back(outcodeOf(point, planes));
      vertices.values.push_back(point);
    }
    forEachShadingAttribute([=](auto& ours, const auto& theirs) { ours.appendInterpolated(theirs, i0, i1, t); }, *this,
                            source);
  }

  /// Takes the vertices of `rebuilt` in place of its own, and leaves it empty but with memory to be filled again.
  void replaceWith(VertexStore& rebuilt) noexcept {
    clear();
    forEachCarriedAttribute([](auto& ours, auto& theirs) { ours.swap(theirs); }, *this, rebuilt);
  }

  /// Keeps `clipToViewVolume` and the memory.
  void clear() noexcept {
    forEachCarriedAttribute([](auto& attribute) { attribute.clear(); }, *this);
    projectedVertices.clear();
    inverseW.clear();
    sizes.clear();
    isProjected = false;
  }

  void computeOutcodes(const Plane3d* const* planes);

  /// Changes nothing and returns false when a vertex is at or behind the eye.
  [[nodiscard]] bool project();
};

}  // namespace gui_objects
