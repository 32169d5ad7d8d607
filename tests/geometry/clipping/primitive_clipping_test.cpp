/*
 * Checks the clipping of lines, strips, loops and polygons against the view volume and optional
 * user planes. Hand-made cases at w = 1, where the volume is simply -1 to 1 on each axis, pin the
 * exact output vertices and their order. Seeded random primitives then check two general
 * properties: whatever comes out is inside with matching attributes, and no visible end of an edge
 * gets lost. Lines and polygons come back projected, strip and loop pieces do not.
 */
#include "gui/geometry/clipping/primitive_clipping.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "gui/geometry/shapes/Plane3d.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using Path = std::vector<Point2d>;
using Pieces = std::vector<Path>;

/// The points at z = 0 and w = 1, with sizes.
VertexVector flat(const Path& path, const Plane3d* const* planes = nullptr, bool clipToViewVolume = true) {
  std::vector<Point4d> points;
  for (const Point2d& p : path) points.emplace_back(p.getX(), p.getY(), 0, 1);
  return {points, {}, {}, {}, std::vector<float>(path.size(), 1), planes, clipToViewVolume};
}

// Takes its argument by value because project() changes the vertices; callers go on to inspect the
// original.
Path pathOf(VertexVector vertices) {
  vertices.project();
  Path path;
  for (std::size_t i = 0; i < vertices.getSize(); ++i) {
    path.emplace_back(vertices.getProjectedVertices()[i].getX(), vertices.getProjectedVertices()[i].getY());
  }
  return path;
}

struct PolylineCase {
  const char* name;
  Path path;
  // Equal to just the path itself when nothing is to be cut; expectPieces derives the expected
  // flag and sizes from that.
  Pieces pieces;
};

void expectPieces(decltype(clip_linestrip) clip, const PolylineCase& c) {
  const bool whole = c.pieces == Pieces{c.path};
  // Starts as the opposite of the expected result, so the last check fails unless the clipper
  // writes the flag in both cases.
  bool clipped = whole;
  Pieces pieces;
  for (const VertexVector& piece : clip(flat(c.path), nullptr, clipped)) {
    EXPECT_FALSE(piece.isProjected()) << c.name;
    EXPECT_EQ(piece.getSizeData() != nullptr, whole) << c.name;
    pieces.push_back(pathOf(piece));
  }
  EXPECT_EQ(pieces, c.pieces) << c.name;
  EXPECT_EQ(clipped, !whole) << c.name;
}

TEST(ClipLine, KeepsTheVisiblePartProjected) {
  // The second line rises by 0.25 per unit of x, so it enters at (-1, 0.5) and leaves at (1, 1).
  // The fourth only touches the corner (-1, 1), which counts as nothing visible.
  const struct {
    Path line;
    Path visible;
  } cases[] = {{{{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}},
               {{{-3, 0}, {5, 2}}, {{-1, 0.5}, {1, 1}}},
               {{{-3, 0}, {0, 3}}, {}},
               {{{-2, 0}, {0, 2}}, {}},
               {{{-3, 0}, {-2, 0}}, {}},
               {{{0, 0}}, {}}};
  for (const auto& c : cases) {
    const VertexVector visible = clip_line(flat(c.line), nullptr);
    EXPECT_EQ(pathOf(visible), c.visible);
    EXPECT_EQ(visible.isProjected(), !c.visible.empty());
  }
}

TEST(ClipLineSegments, CutsEachPairOnItsOwn) {
  const Path segments = {{2, 0}, {3, 0}, {0, 0}, {0, 1}, {-3, 0}, {0, 3}, {0, 0}, {2, 0}};
  EXPECT_EQ(pathOf(clip_linesegments(flat(segments), nullptr)), (Path{{0, 0}, {0, 1}, {0, 0}, {1, 0}}));
  EXPECT_EQ(clip_linesegments(VertexVector(), nullptr).getSize(), 0U);
  // An odd count leaves a vertex without a partner and throws, whereas no vertices at all give an
  // empty result.
  EXPECT_THROW(clip_linesegments(flat({{0, 0}, {0, 1}, {1, 1}}), nullptr), vertex_vector::InvalidIndexException);
}

TEST(ClipLineStrip, SplitsIntoVisiblePieces) {
  // A piece ends where the strip leaves and a new one starts where it returns, even at the same
  // point. A segment with both ends outside can still yield a piece, as from (2, 0) to (-2, 0).
  // Where a segment passes two planes the inner cut counts: from (-4, -2) it meets y = -1 at x =
  // -2, but is visible only from (-1, -0.5).
  const PolylineCase cases[] = {
      {"inside", {{0, 0}, {1, 0}, {1, 1}}, {{{0, 0}, {1, 0}, {1, 1}}}},
      {"outside", {{2, 0}, {3, 0}}, {}},
      {"one vertex", {{0, 0}}, {}},
      {"in, out and in", {{-2, 0}, {0, 0}, {2, 0}, {0, 0}}, {{{-1, 0}, {0, 0}, {1, 0}}, {{1, 0}, {0, 0}}}},
      {"past two planes", {{-4, -2}, {0, 0}, {2, 4}}, {{{-1, -0.5}, {0, 0}, {0.5, 1}}}},
      {"out and straight through", {{0, 0}, {2, 0}, {-2, 0}, {-2, 5}}, {{{0, 0}, {1, 0}}, {{1, 0}, {-1, 0}}}}};
  for (const PolylineCase& c : cases) expectPieces(clip_linestrip, c);
}

TEST(ClipLineLoop, AddsTheClosingEdge) {
  // An uncut loop comes back without its first vertex repeated, so the caller must still close it;
  // the false flag tells the two situations apart. In a cut loop the closing edge is a real one.
  // For "closes inside" it runs from (0, 1) to (0, 0) and joins the end of the path to its
  // beginning, giving one piece instead of two.
  const PolylineCase cases[] = {{"inside", {{0, 0}, {1, 0}, {1, 1}}, {{{0, 0}, {1, 0}, {1, 1}}}},
                                {"outside", {{2, 0}, {3, 0}, {3, 1}}, {}},
                                {"closes inside", {{0, 0}, {2, 0}, {0, 1}}, {{{1, 0.5}, {0, 1}, {0, 0}, {1, 0}}}},
                                {"leaves", {{2, 0}, {0, 1}, {0, 0}}, {{{1, 0.5}, {0, 1}, {0, 0}, {1, 0}}}},
                                {"enters", {{0, 1}, {0, 0}, {2, 0}}, {{{1, 0.5}, {0, 1}, {0, 0}, {1, 0}}}},
                                {"passes through", {{-2, 0}, {0, 9}, {2, 0}}, {{{1, 0}, {-1, 0}}}},
                                {"closes outside", {{2, 0}, {0, 0}, {2, 1}}, {{{1, 0}, {0, 0}, {1, 0.5}}}}};
  for (const PolylineCase& c : cases) expectPieces(clip_lineloop, c);

  bool clipped = false;
  EXPECT_THROW(clip_lineloop(VertexVector(), nullptr, clipped), vertex_vector::InvalidIndexException);
}

TEST(ClipPolygon, KeepsSizesOnlyWhenNothingIsCut) {
  const VertexVector whole = clip_polygon(flat({{0, 0}, {1, 0}, {0, 1}}), nullptr);
  EXPECT_TRUE(whole.isProjected());
  EXPECT_NE(whole.getSizeData(), nullptr);

  const VertexVector cut = clip_polygon(flat({{0, 0}, {2, 0}, {0, 1}}), nullptr);
  EXPECT_TRUE(cut.isProjected());
  EXPECT_EQ(pathOf(cut), (Path{{0, 0}, {1, 0}, {1, 0.5}, {0, 1}}));
  EXPECT_EQ(cut.getSizeData(), nullptr);

  // No single plane has all three vertices outside: (0, 3) is within the x bounds and (-3, 0)
  // within the y bounds. The triangle vanishes only after cutting by several planes.
  EXPECT_EQ(clip_polygon(flat({{-3, 0}, {0, 3}, {-3, 3}}), nullptr).getSize(), 0U);
}

TEST(ClipPolygon, CanCutByUserPlanesAlone) {
  // The side with distance >= 0 is kept, here x >= 0, and null slots are skipped. With view volume
  // clipping off, 4 and 8 survive although they exceed 1. The edge from (4, 8) to (-4, 0) is cut
  // at (0, 4).
  const Plane3d rightHalf(Vector3d(1, 0, 0), 0);
  const Plane3d* const planes[6] = {&rightHalf};
  EXPECT_EQ(pathOf(clip_polygon(flat({{4, 0}, {4, 8}, {-4, 0}}, planes, false), planes)),
            (Path{{0, 0}, {4, 0}, {4, 8}, {0, 4}}));
}

TEST(Clipping, DropsWhatCannotBeProjected) {
  // The first point meets -w <= x <= w with equality, so the bounds alone would not exclude it,
  // but it cannot be divided by w = 0. The whole primitive is dropped.
  const Point4d points[] = {{0, 0, 0, 0}, {0, 0, 0, 1}, {1, 0, 0, 1}};
  EXPECT_EQ(clip_line({2, points, nullptr, true}, nullptr).getSize(), 0U);
  EXPECT_EQ(clip_polygon({3, points, nullptr, true}, nullptr).getSize(), 0U);
}

/// Seeded random primitives, some behind the eye. Their normals repeat their x, y and z and their colour indices their
/// w, so that the attributes of a cut vertex tell where on the primitive it was taken.
class RandomClipping : public testing::Test {
 protected:
  static constexpr int kRounds = 2000;
  static constexpr double kRounding = 1e-7;
  // Colour indices are floats, so they agree with w less closely than the double normals agree
  // with the coordinates.
  static constexpr double kFloatRounding = 1e-6;

  // Also draws new user planes, so planes() belongs to the latest primitive: clip and check one
  // before making the next.
  VertexVector primitive(std::size_t count) {
    planes_ = {};
    for (Plane3d& plane : userPlanes_) {
      // A constant between -1 and 0 leaves the origin on the kept side. Both planes may draw the
      // same slot, in which case only the later one applies.
      plane = Plane3d(Vector3d{uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)}, uniform(-1, 0));
      planes_[random_() % planes_.size()] = &plane;
    }
    std::vector<Point4d> points;
    std::vector<Point3d> normals;
    std::vector<float> ws;
    while (points.size() < count) {
      const Point3d p = normals.emplace_back(Point3d{uniform(-2, 2), uniform(-2, 2), uniform(-2, 2)});
      // Rounded to float first, so that the point and its colour index hold exactly the same w.
      const auto w = static_cast<float>(uniform(-0.5, 3));
      points.emplace_back(p.getX(), p.getY(), p.getZ(), ws.emplace_back(w));
    }
    VertexVector vertices(points, {}, normals, {}, planes(), true);
    vertices.addColorIndices(ws.data());
    return vertices;
  }

  const Plane3d* const* planes() const { return planes_.data(); }

  /// Every vertex is inside, and one that clipping made lies on a plane that bounds what is inside.
  void expectSound(VertexVector vertices, const VertexVector& original) {
    vertices.project();
    for (std::size_t i = 0; i < vertices.getSize(); ++i, ++checked_) {
      const Point3d p = vertices.getProjectedVertices()[i];
      const double w = 1 / vertices.getInverseWCoords()[i];
      // The tolerance scales with w, so a negative w fails here too.
      EXPECT_NEAR(vertices.getColorIndices()[i], w, kFloatRounding * w);
      double nearest = kInf;
      for (std::size_t axis = 0; axis < 3; ++axis) {
        EXPECT_LE(std::fabs(p[axis]), 1 + kRounding);
        // Multiplying by w undoes the projection and must give the interpolated normal.
        EXPECT_NEAR(p[axis] * w, vertices.getNormals()[i][axis], kRounding);
        nearest = std::min(nearest, 1 - std::fabs(p[axis]));
      }
      for (const Plane3d* plane : planes_) {
        if (!plane) continue;
        EXPECT_GE(plane->distance(p), -kRounding);
        nearest = std::min(nearest, plane->distance(p));
      }
      // An original vertex is recognised by its exact normal; any other vertex was made by a cut
      // and must lie on a bound.
      const Point3d* const given = original.getNormals();
      const bool isGiven =
          std::find(given, given + original.getSize(), vertices.getNormals()[i]) != given + original.getSize();
      EXPECT_TRUE(isGiven || nearest <= kRounding) << p;
    }
  }

  // Counts the vertices examined, so that a clipper returning nothing cannot pass.
  int checked_ = 0;

 private:
  double uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }

  std::mt19937 random_{1};
  // Overwritten by primitive(). The vector is never resized, which keeps the pointers in planes_
  // valid.
  std::vector<Plane3d> userPlanes_{2, Plane3d(Vector3d(1, 0, 0), 0)};
  std::array<const Plane3d*, 6> planes_{};
};

TEST_F(RandomClipping, LeavesVerticesInsideOrOnABoundWithTheirAttributesInStep) {
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    const VertexVector polygon = primitive(3 + round % 3);
    expectSound(clip_polygon(polygon, planes()), polygon);
    const VertexVector line = primitive(2);
    expectSound(clip_line(line, planes()), line);
    // The same six vertices serve as three separate segments, a strip of five edges and a loop of
    // six.
    const VertexVector polyline = primitive(6);
    expectSound(clip_linesegments(polyline, planes()), polyline);
    bool clipped = false;
    for (const VertexVector& piece : clip_linestrip(polyline, planes(), clipped)) expectSound(piece, polyline);
    for (const VertexVector& piece : clip_lineloop(polyline, planes(), clipped)) expectSound(piece, polyline);
  }
  EXPECT_GT(checked_, 10 * kRounds);
}

TEST_F(RandomClipping, LosesNothingThatIsVisibleOfTheEdges) {
  const auto holds = [](const VertexVector& vertices, const Point3d& normal) {
    return std::any_of(vertices.getNormals(), vertices.getNormals() + vertices.getSize(),
                       [&](const Point3d& candidate) { return nearlyEqual(candidate, normal); });
  };
  for (int round = 0; round < kRounds; ++round) {
    // Each edge is first clipped as a segment of its own. The ends found that way must reappear in
    // both the clipped polygon and the clipped loop, compared with a tolerance since the cuts may
    // round differently.
    const VertexVector triangle = primitive(3);
    const std::size_t edges[] = {0, 1, 1, 2, 2, 0};
    const VertexVector ends = clip_linesegments({triangle, std::size(edges), edges}, planes());
    const VertexVector polygon = clip_polygon(triangle, planes());
    bool clipped = false;
    const std::vector<VertexVector> loop = clip_lineloop(triangle, planes(), clipped);
    for (std::size_t i = 0; i < ends.getSize(); ++i, ++checked_) {
      const Point3d& end = ends.getNormals()[i];
      ASSERT_TRUE(holds(polygon, end)) << round;
      ASSERT_TRUE(std::ranges::any_of(loop, [&](const VertexVector& piece) { return holds(piece, end); })) << round;
    }
  }
  EXPECT_GT(checked_, kRounds);
}

}  // namespace
}  // namespace gui_objects
