#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "gui/export.hpp"
#include "gui/geometry/shapes/AABB2d.hpp"
#include "gui/geometry/shapes/Point.hpp"

namespace gui_objects {

/// Merges the faces of a mesh into the outlines of what they cover. An edge cancels against a neighbour's whose ends
/// are exactly the same points. Polygons belong to one group when a chain of shared corners joins them.
class GUI_API OutlineGenerator {
 public:
  struct TexturedPolygon {
    std::vector<Point2f> points;
    std::size_t texture = 0;

    bool operator==(const TexturedPolygon&) const = default;
  };

  struct PolygonAndTextures_t {
    std::vector<Point2f> points;              ///< An outline runs clockwise when y points up.
    std::vector<std::vector<Point2f>> holes;  ///< They run the other way.
    AABB2d bounds;                            ///< Of `points`. Only computed, and so valid, when the group has holes.
    std::vector<TexturedPolygon> textures;    ///< The whole group without repeats, ordered by points and then texture.
  };

  OutlineGenerator();
  ~OutlineGenerator();

  /// Adds a polygon that may run either way. A quadrilateral with a repeated corner enters as a triangle, and one that
  /// crosses itself as two. A polygon that is horizontal, vertical or not finite is ignored.
  /// Throws std::out_of_range for fewer than three points.
  void addPolygon(std::vector<Point2f>&& points, std::size_t texture);

  /// The outlines. A hole goes to the smallest outline of its group that encloses it.
  /// `ok` tells whether the edges closed into loops and every hole found its outline. If not, or if no outline is left,
  /// the result is the polygons as they entered, each with itself for its texture.
  std::vector<PolygonAndTextures_t> generateOutlines(bool& ok) const;

  /// Forgets every polygon.
  void reset();

 private:
  struct Impl;

  std::unique_ptr<Impl> impl_;
};

}  // namespace gui_objects
