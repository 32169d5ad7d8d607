/*
 * Covers the step from 3D polygons to the plane they are clipped in: fitting a plane to indexed
 * vertices, projecting onto it and back, and snapping projected vertices that almost coincide. The
 * vertices come from a small in-memory VertexSet.
 */
#include "gui/geometry/clipping/Projector.hpp"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "gui/geometry/clipping/VertexSet.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

class ListedVertices : public VertexSet {
 public:
  explicit ListedVertices(std::vector<Point3d> points) : points_(std::move(points)) {}
  // The checked access makes a bad index throw std::out_of_range, which the snapping test expects
  // to see passed on.
  Point3d getVertex(std::size_t index) const override { return points_.at(index); }
  std::size_t getNumVertices() const override { return points_.size(); }

 private:
  std::vector<Point3d> points_;
};

TEST(Projector, ChoosesRightHandedAxesInThePlane) {
  Projector projector;
  projector.setProjection({Vector3d(0, 0, 1), 5});
  EXPECT_EQ(projector.project({2, 3, 7}), Point2d(2, 3));
  projector.setProjection({Vector3d(1, 0, 0), 1});
  EXPECT_EQ(projector.unproject({2, 3}), Point3d(1, 2, 3));

  const Plane3d slanted(Vector3d(1, -2, 3), 4);
  projector.setProjection(slanted);
  const Point3d origin = projector.unproject({0, 0});
  // Subtracting the origin leaves the directions of the two axes. Their cross product would be the
  // negated normal if they were left-handed.
  EXPECT_NEARLY_EQ((projector.unproject({1, 0}) - origin).cross(projector.unproject({0, 1}) - origin),
                   slanted.getNormal());
  // Projection drops the distance from the plane, so the way back ends at the nearest point on it.
  EXPECT_NEARLY_EQ(projector.unproject(projector.project({7, 8, 9})), slanted.nearestPointOnPlane({7, 8, 9}));
}

TEST(ProjectedVertexSet, SnapsOntoTheFirstOfACluster) {
  const double nextToOne = std::nextafter(1.0, 2.0);
  const ListedVertices vertices({{kNaN, 0, 0}, {1, 2, 0}, {nextToOne, 2, 0}, {nextToOne, 3, 0}});
  ProjectedVertexSet projected(vertices, Projector());
  // The NaN vertex goes in first, to show that it does not upset the lookups that follow.
  EXPECT_TRUE(isNaN(projected.addVertex(0, true).getX()));
  // With false the vertex is neither snapped nor remembered; otherwise vertex 1 would later snap
  // to it instead of giving (1, 2).
  EXPECT_EQ(projected.addVertex(2, false), Point2d(nextToOne, 2));

  ProjectedVertexSet copy(vertices, Projector());
  // The copy is taken before vertex 1 is added, so it has no cluster there and keeps vertex 2 as
  // it is.
  copy = projected;
  EXPECT_EQ(projected.addVertex(1, true), Point2d(1, 2));
  EXPECT_EQ(projected.addVertex(2, true), Point2d(1, 2));
  EXPECT_EQ(projected.addVertex(3, true), Point2d(nextToOne, 3));
  EXPECT_EQ(copy.addVertex(2, true), Point2d(nextToOne, 2));
  EXPECT_THROW(projected.addVertex(4, true), std::out_of_range);

  const Point2dFuzzyLess less;
  // The x values differ by one step and count as a tie, which leaves the decision to y.
  EXPECT_TRUE(less({1, 3}, {nextToOne, 4}));
  EXPECT_FALSE(less({1, 3}, {nextToOne, 3}));
  EXPECT_FALSE(less({kNaN, 0}, {0, 1}));
  EXPECT_FALSE(less({0, 0}, {kNaN, 1}));
}

TEST(FitPlane, FollowsTheTurnOfThePolygon) {
  const ListedVertices vertices({{1, 0, 0}, {1, 2, 0}, {1, 2, 2}, {1, 0, 2}, {1, -1, 1}, {1, 1, 1}});
  const struct {
    std::vector<std::size_t> indices;
    Vector3d normal;
    double offset;
  } cases[] = {{{0, 1, 2}, {1, 0, 0}, 1},    {{0, 1, 2, 3}, {1, 0, 0}, 1},      {{3, 2, 1, 0}, {-1, 0, 0}, -1},
               {{0, 1, 3, 2}, {1, 0, 0}, 1}, {{4, 3, 2, 1, 0}, {-1, 0, 0}, -1}, {{0, 5, 2}, {0, 0, 1}, 1},
               {{2, 3}, {0, 0, 1}, 0}};
  for (const auto& c : cases) {
    EXPECT_NEARLY_EQ(fitPlaneThroughPoints(vertices, c.indices.data(), c.indices.size()), Plane3d(c.normal, c.offset))
        << testing::PrintToString(c.indices);
  }
}

}  // namespace
}  // namespace gui_objects
