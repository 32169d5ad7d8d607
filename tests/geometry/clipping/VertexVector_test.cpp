/*
 * Follows homogeneous vertices and their attributes through clipping: outcodes are computed
 * against the view volume and up to six user planes, edges are cut where they cross a plane, and
 * the result is divided by w. Most tests start from the edge helper, whose ends lie outside on
 * opposite sides. Attributes are bound either once for the whole vector or once per vertex, and
 * the tests check that the two are never mixed.
 */
#include "gui/geometry/clipping/VertexVector.hpp"

#include "gui/geometry/shapes/Plane3d.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using namespace vertex_vector;

constexpr Color4b kClear(0, 0, 0, 0);
constexpr Color4b kWhite(255, 255, 255, 255);

/// From left of the view volume to right of it.
VertexVector edge(bool clipToViewVolume = true) {
  // Divided by w, the ends are (-2, 0, 0) and (3, 2, 0).
  return {{{-2, 0, 0, 1}, {6, 4, 0, 2}},
          {kClear, kWhite},
          {{1, 0, 0}, {0, 1, 0}},
          {{0, 0}, {2, 4}},
          {3, 5},
          nullptr,
          clipToViewVolume};
}

TEST(VertexVector, AcceptsAndRejectsByOutcodes) {
  const struct {
    std::vector<Point4d> points;
    bool accept;
    // Accept means that no vertex is outside, and reject that all are outside one common plane.
    // Left and right of the volume share no plane, so that edge is neither. With fewer than two
    // vertices there is no edge, and both flags are set. A point on the border, such as (1, 1, 1,
    // 1), is inside.
    bool reject;
  } cases[] = {{{}, true, true},
               {{{0, 0, 0, 1}}, true, true},
               {{{0, 0, 0, 1}, {1, 1, 1, 1}}, true, false},
               {{{-2, 0, 0, 1}, {2, 0, 0, 1}}, false, false},
               {{{-2, 2, 0, 1}, {2, 2, 0, 1}}, false, true}};
  for (const auto& c : cases) {
    const VertexVector vertices(c.points.size(), c.points.data(), nullptr, true);
    EXPECT_EQ(vertices.getAccept(), c.accept) << testing::PrintToString(c.points);
    EXPECT_EQ(vertices.getReject(), c.reject) << testing::PrintToString(c.points);
  }
}

TEST(VertexVector, CanIgnoreTheViewVolume) {
  const Plane3d rightHalf(Vector3d(1, 0, 0), 0);
  const Plane3d* const planes[6] = {nullptr, &rightHalf};
  VertexVector vertices = edge(false);
  vertices.project();
  // New planes discard the projection made just before.
  vertices.resetPlanes(planes);
  EXPECT_FALSE(vertices.isProjected());
  // The view volume owns the six lowest bits, so user plane 1 has bit 7, which is 128. Bit 0, for
  // left of the volume, stays clear because the volume is ignored.
  EXPECT_EQ(vertices.getOutcode(0), 128);
  EXPECT_EQ(vertices.getOutcode(1), 0);

  vertices.clear();
  vertices.clipVertexToFraction(edge(), 0, 1, 0, planes);
  // At 0.01 the vertex is new, with x = -1.92 and w = 1.01. Its outcode is computed by the
  // receiving vector's rules, which ignore the volume although the source does not.
  vertices.clipVertexToFraction(edge(), 0, 1, 0.01, planes);
  EXPECT_EQ(vertices.getOutcode(0), 1) << "an end keeps its outcode";
  EXPECT_EQ(vertices.getOutcode(1), 128);
}

TEST(VertexVector, FindsWhereAnEdgeCrossesEachPlane) {
  const Plane3d user(Vector3d(0, 1, 0), 0.5);
  const Plane3d* const planes[6] = {nullptr, nullptr, &user};
  const Point4d from(-2, -3, -4, 1);
  const Point4d to(6, 5, 7, 2);
  // Each fraction is the first end's distance from the plane over the sum of both distances. For x
  // = -w these are |-2 + 1| = 1 and 6 + 2 = 8, giving 1/9. The user plane is scaled by w: |-3 -
  // 0.5| = 3.5 and 5 - 0.5 * 2 = 4, giving 3.5/7.5. Empty plane slots and the index past the last
  // one give 0.
  const double expected[] = {1. / 9, 3. / 7, 2. / 9, 4. / 7, 3. / 12, 5. / 10, 0, 0, 3.5 / 7.5, 0, 0, 0, 0};
  for (std::size_t plane = 0; plane < std::size(expected); ++plane) {
    EXPECT_EQ(calculate_line_t(from, to, plane, planes), expected[plane]) << plane;
  }
}

TEST(VertexVector, InterpolatesEveryShadingAttributeButNotTheSize) {
  VertexVector source = edge();
  const float indices[] = {10, 20};
  const Point3f ambient[] = {{0, 0, 0}, {1, 2, 3}};
  source.addColorIndices(indices);
  source.addAmbientDiffuseSecondaryColors(ambient);
  source.addSpecularSecondaryColor({7, 8, 9});

  VertexVector cut;
  cut.addVertex(source, 1);
  cut.clipVertexToFraction(source, 0, 1, 0.5, nullptr);
  // Plane 1 is x = w, crossed at 3/7 of the edge. There x and w are both 10/7 and y is 12/7, which
  // projects to (1, 1.2, 0).
  cut.clipVertexToPlane(source, 0, 1, 1, nullptr);
  cut.project();
  EXPECT_EQ(cut.getInverseWCoords()[1], 1 / 1.5);
  EXPECT_NEARLY_EQ(cut.getProjectedVertices()[2], Point3d(1, 1.2, 0));
  EXPECT_EQ(cut.getRGBAColors()[0], kWhite);
  // Halfway between 0 and 255 is 127.5, which rounds up.
  EXPECT_EQ(cut.getRGBAColors()[1], Color4b(128, 128, 128, 128));
  EXPECT_EQ(cut.getColorIndices()[1], 15);
  EXPECT_EQ(cut.getNormals()[1], Point3d(0.5, 0.5, 0));
  EXPECT_EQ(cut.getTextureCoords()[1], Point2f(1, 2));
  EXPECT_EQ(cut.getAmbientDiffuseSecondaryColors()[1], Point3f(0.5, 1, 1.5));
  EXPECT_EQ(*cut.getSpecularSecondaryColors(), Point3f(7, 8, 9));
  // One specular colour already applies to the whole vector, so a list per vertex is refused.
  EXPECT_THROW(cut.addSpecularSecondaryColors(ambient), BindingMismatchException);
  EXPECT_EQ(cut.getSizeData(), nullptr);
}

TEST(VertexVector, RefusesMixedBindingsAndBadIndices) {
  VertexVector vertices = edge();
  const Color4b colors[2];
  EXPECT_THROW(vertices.addRGBAColors(colors), AppendException);
  // The argument refers to the vector's own colours, so it must be read before they are replaced.
  vertices.addRGBAColor(vertices.getRGBAColors()[1]);
  EXPECT_EQ(*vertices.getRGBAColors(), kWhite);
  EXPECT_THROW(vertices.addRGBAColors(colors), BindingMismatchException);
  EXPECT_THROW(vertices.addVertex(edge(), 0), BindingMismatchException);

  EXPECT_THROW(edge().getOutcode(2), InvalidIndexException);
  EXPECT_THROW(edge().getPlaneFraction(0, 2, 0, nullptr), InvalidIndexException);
  EXPECT_THROW(VertexVector().addVertex(edge(), 2), InvalidIndexException);
  // One colour for two vertices is accepted here and fails only when a cut needs the second end's
  // colour.
  const VertexVector fewColors({{}, {}}, {kWhite}, {}, {}, nullptr, true);
  EXPECT_THROW(VertexVector().clipVertexToFraction(fewColors, 0, 1, 0.5, nullptr), InvalidIndexException);
}

TEST(VertexVector, ProjectsAllOrNothing) {
  VertexVector vertices = edge();
  // The zero w comes last, after two vertices that could be projected, so the checks below would
  // reveal a partial result.
  vertices.addVertex(VertexVector({{0, 0, 0, 0}}, {kWhite}, {}, {}, nullptr, true), 0);
  EXPECT_THROW(vertices.project(), InvalidWException);
  EXPECT_FALSE(vertices.isProjected());
  EXPECT_EQ(vertices.getProjectedVertices(), nullptr);
}

TEST(VertexVector, SubsetKeepsTheProjection) {
  VertexVector source = edge();
  source.addColorIndex(4);
  source.project();
  // The last index is out of range for the two source vertices, and only the request for all four
  // reaches it. Repeating an index is allowed.
  const std::size_t indices[] = {1, 1, 0, 2};
  const VertexVector subset(source, 3, indices);
  EXPECT_EQ(subset.getSize(), 3U);
  EXPECT_TRUE(subset.isProjected());
  EXPECT_EQ(subset.getProjectedVertices()[1], Point3d(3, 2, 0));
  EXPECT_EQ(subset.getInverseWCoords()[1], 0.5);
  EXPECT_EQ(subset.getOutcode(2), 1);
  EXPECT_EQ(subset.getRGBAColors()[2], kClear);
  EXPECT_EQ(*subset.getColorIndices(), 4);
  EXPECT_EQ(subset.getSizeData(), nullptr);
  EXPECT_THROW(VertexVector(source, 4, indices), InvalidIndexException);
}

TEST(VertexVector, SizesNeverOutliveTheirVertices) {
  VertexVector sized = edge();
  VertexVector other;
  other.swap(sized);
  EXPECT_EQ(sized.getSizeData(), nullptr);

  // The copy has its own sizes, so clearing the source must not affect them.
  sized = other;
  other.clear();
  EXPECT_EQ(other.getSizeData(), nullptr);
  EXPECT_EQ(sized.getSizeData()[1], 5);

  sized.addColorIndex(1);
  sized.project();
  // Three vertices replace two, so leftover sizes or projected points would no longer match them.
  sized.reset({{}, {}, {}}, {}, {}, {}, nullptr, true);
  EXPECT_EQ(sized.getSizeData(), nullptr);
  EXPECT_EQ(sized.getColorIndices(), nullptr);
  EXPECT_EQ(sized.getProjectedVertices(), nullptr);
  EXPECT_FALSE(sized.isProjected());
  sized.reset({{}}, {}, {}, {}, {9}, nullptr, true);
  EXPECT_EQ(*sized.getSizeData(), 9);
}

}  // namespace
}  // namespace gui_objects
