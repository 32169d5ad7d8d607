#pragma once

#include <cstddef>

#include "gui/export.hpp"
#include "gui/geometry/shapes/Plane3d.hpp"
#include "gui/geometry/shapes/Point.hpp"

namespace gui_objects {

/// The caller's vertices, however they are stored.
class GUI_API VertexSet {
 public:
  virtual ~VertexSet() = default;
  virtual Point3d getVertex(std::size_t index) const = 0;
  virtual std::size_t getNumVertices() const = 0;
};

/// The plane of the polygon with the `count` corners at `indices`, by Newell's method. It passes through their
/// centroid, and they run counter-clockwise when seen from its positive side. A polygon whose area is below about 1e-8
/// gets the normal (0, 0, 1), and fewer than three corners give the plane z = 0.
GUI_API Plane3d fitPlaneThroughPoints(const VertexSet& vertices, const std::size_t* indices, std::size_t count);

namespace test {

/// Has no vertices, and answers any index with the origin.
class GUI_API NullVertexSet : public VertexSet {
 public:
  Point3d getVertex(std::size_t) const override { return {}; }
  std::size_t getNumVertices() const override { return 0; }
};

}  // namespace test
}  // namespace gui_objects
