/*
 * Feeds polygons to an OutlineGenerator and checks the merged outlines, their holes and the
 * textures recorded with them. The merge helpers number the polygons as textures and return the
 * outlines, and the one without a flag also expects success. Simple shapes are compared corner by
 * corner. Larger meshes are checked by area, hole count or point sampling, so those tests do not
 * depend on where a loop starts.
 */
#include "gui/geometry/clipping/OutlineGenerator.hpp"

#include <random>
#include <stdexcept>

#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using Points = std::vector<Point2f>;
using Outline = OutlineGenerator::PolygonAndTextures_t;
using Textures = std::vector<OutlineGenerator::TexturedPolygon>;

// The corners run counterclockwise with y up, while the expected outlines run clockwise, so a lone
// square comes back reversed.
Points square(float x, float y) { return {{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}; }

/// The unit squares along the inside of the border of [low, high]².
void addRing(std::vector<Points>& polygons, float low, float high) {
  // Each step adds one square per side and stops one short of the corner where the next side
  // begins. For [0, 3] two steps give eight distinct squares around the open middle cell.
  for (int step = 0; step < high - low - 1; ++step) {
    const auto along = static_cast<float>(step);
    polygons.insert(polygons.end(), {square(low + along, low), square(high - 1, low + along),
                                     square(high - 1 - along, high - 1), square(low, high - 1 - along)});
  }
}

/// Each polygon's texture is its index.
std::vector<Outline> merge(const std::vector<Points>& polygons, bool& ok) {
  OutlineGenerator generator;
  for (std::size_t i = 0; i < polygons.size(); ++i) generator.addPolygon(Points(polygons[i]), i);
  return generator.generateOutlines(ok);
}

std::vector<Outline> merge(const std::vector<Points>& polygons) {
  bool ok = false;
  std::vector<Outline> outlines = merge(polygons, ok);
  EXPECT_TRUE(ok);
  return outlines;
}

std::vector<Points> loopsOf(const std::vector<Outline>& outlines) {
  std::vector<Points> loops;
  for (const Outline& outline : outlines) loops.push_back(outline.points);
  return loops;
}

/// Positive for a clockwise loop.
double areaOf(const Points& loop) {
  double twice = 0;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    // This is the shoelace sum with the factors swapped, next corner times current one, which
    // makes clockwise loops positive.
    twice += Vector2d(loop[(i + 1) % loop.size()].asPoint2d()).cross(Vector2d(loop[i].asPoint2d()));
  }
  return twice / 2;
}

double areaOf(const Outline& outline) {
  double area = areaOf(outline.points);
  // Holes run against their outline, so their areas are negative and adding them subtracts. A 3 by
  // 3 ring gives 9 + -1 = 8.
  for (const Points& hole : outline.holes) area += areaOf(hole);
  return area;
}

bool isWithin(const Point2d& p, const Points& loop) {
  bool within = false;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const Point2d from = loop[i].asPoint2d();
    const Point2d to = loop[(i + 1) % loop.size()].asPoint2d();
    const bool rises = to.getY() > p.getY();
    // Counts the edges that a ray from p towards larger x crosses; an odd count means inside. An
    // edge matters only if its ends lie on different sides of p's height, and the cross product
    // then tells whether it passes to the right of p. A corner exactly at that height counts as
    // below, so a ray through it is not counted twice. The loop may run either way.
    if (rises != (from.getY() > p.getY()) && rises == ((to - from).cross(p - from) > 0)) within = !within;
  }
  return within;
}

/// How many of the outlines, less their holes, cover a point inside `triangle`.
std::ptrdiff_t coatsOfPaint(const std::vector<Outline>& outlines, const Points& triangle) {
  // Halfway along a median the corners weigh 1/4, 1/4 and 1/2, so the point lies strictly inside
  // and never on an edge.
  const Point2d p = interpolate(0.5, interpolate(0.5, triangle[0], triangle[1]), triangle[2]).asPoint2d();
  const auto holds = [&](const Points& loop) { return isWithin(p, loop); };
  return std::ranges::count_if(outlines, [&](const Outline& outline) {
    return holds(outline.points) && std::ranges::none_of(outline.holes, holds);
  });
}

TEST(OutlineGenerator, CancelsSharedEdgesWhicheverWayThePolygonsRun) {
  // The two triangles turn opposite ways, so both run along the diagonal from (0, 0) to (1, 1).
  // Cancelling only opposed edges would leave it in place. The negative zeros must also match the
  // plain ones.
  const Points upper = {{1, 1}, {-0.0F, 1}, {-0.0F, 0}};
  const Points lower = {{0, 0}, {1, 1}, {1, 0}};
  const std::vector<Outline> outlines = merge({upper, lower});
  ASSERT_EQ(loopsOf(outlines), (std::vector<Points>{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}));
  // The lower triangle comes first although it was added second: the list is ordered by points,
  // not by insertion.
  EXPECT_EQ(outlines[0].textures, (Textures{{lower, 1}, {upper, 0}}));
}

TEST(OutlineGenerator, GivesEachOutlineThePolygonsOfItsGroupOnce) {
  OutlineGenerator generator;
  // The squares at 0, 1 and 2 meet only at corners and still form one group. The second square at
  // 1 repeats both points and texture, so it must be listed once, while the same square with
  // texture 3 below keeps its own entry.
  for (const float corner : {0.0F, 2.0F, 9.0F, 1.0F, 1.0F}) generator.addPolygon(square(corner, corner), 7);
  generator.addPolygon(square(1, 1), 3);
  bool ok = false;
  const Textures joined = {{square(0, 0), 7}, {square(1, 1), 3}, {square(1, 1), 7}, {square(2, 2), 7}};
  const Textures apart = {{square(9, 9), 7}};
  const std::vector<Outline> outlines = generator.generateOutlines(ok);
  ASSERT_GE(outlines.size(), 3U);
  for (const Outline& outline : outlines) EXPECT_EQ(outline.textures, outline.points[0].getX() >= 9 ? apart : joined);

  // Generating leaves the polygons in place, so a second call gives the same loops until reset.
  EXPECT_EQ(loopsOf(generator.generateOutlines(ok)), loopsOf(outlines));
  generator.reset();
  EXPECT_TRUE(generator.generateOutlines(ok).empty());
  EXPECT_TRUE(ok);
}

TEST(OutlineGenerator, TakesEachPolygonForWhatItDraws) {
  const auto nan = static_cast<float>(kNaN);
  const auto inf = static_cast<float>(kInf);
  // An empty list of outlines means that the polygon draws nothing, which still counts as success.
  // Corners on a straight line are kept, crossings become new corners such as (1, 1), and the
  // loops come out clockwise. Near 1e5 neighbouring floats are 1/128 apart, so the small triangle
  // is only one step high.
  const struct {
    const char* name;
    Points polygon;
    std::vector<Points> outlines;
  } cases[] = {{"repeated corner", {{0, 0}, {0, 0}, {0, 1}, {1, 0}}, {{{0, 0}, {0, 1}, {1, 0}}}},
               {"closed triangle", {{0, 0}, {0, 1}, {1, 0}, {0, 0}}, {{{0, 0}, {0, 1}, {1, 0}}}},
               {"straight start", {{0, 0}, {0, 1}, {0, 2}, {1, 1}}, {{{0, 0}, {0, 1}, {0, 2}, {1, 1}}}},
               {"pentagon", {{0, 0}, {0, 1}, {1, 2}, {2, 1}, {2, 0}}, {{{0, 0}, {0, 1}, {1, 2}, {2, 1}, {2, 0}}}},
               {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, {{{1, 1}, {0, 0}, {0, 2}}, {{1, 1}, {2, 2}, {2, 0}}}},
               {"hourglass", {{2, 0}, {0, 0}, {2, 2}, {0, 2}}, {{{1, 1}, {2, 0}, {0, 0}}, {{0, 2}, {2, 2}, {1, 1}}}},
               {"small and far",
                {{0, 1e5F}, {0.01F, 1e5F}, {0.007F, 100000.01F}},
                {{{0.007F, 100000.01F}, {0.01F, 1e5F}, {0, 1e5F}}}},
               {"vertical", {{0, 0}, {0, 1}, {0, 2}}, {}},
               {"horizontal", {{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {}},
               {"NaN", {{0, 0}, {0, 1}, {1, 1}, {nan, 0}}, {}},
               {"infinite", {{0, 0}, {0, inf}, {1, 1}}, {}}};
  for (const auto& c : cases) EXPECT_EQ(loopsOf(merge({c.polygon})), c.outlines) << c.name;
  // Two corners are no polygon at all and throw, unlike three corners without area.
  EXPECT_THROW(merge({{{0, 0}, {1, 1}}}), std::out_of_range);
}

TEST(OutlineGenerator, GivesThePolygonsBackWhenEveryEdgeCancels) {
  // The path goes out and back along one edge, so nothing is left to walk. The input itself is
  // then returned, with success.
  const Points diagonal = {{0, 0}, {1, 1}, {1, 1}};
  const std::vector<Outline> records = merge({diagonal});
  ASSERT_EQ(loopsOf(records), std::vector<Points>{diagonal});
  EXPECT_EQ(records[0].textures, (Textures{{diagonal, 0}}));
}

TEST(OutlineGenerator, PutsAHoleIntoTheOutlineAroundItNotTheBounds) {
  // Thin enough to be smaller than the ring.
  for (const float depth : {2.0F, 0.25F}) {
    // This thin hook runs along the left and bottom of the ring and touches it only at (0, 0). Its
    // bounding box holds the ring's hole, but its area does not, so a test by bounds would choose
    // the wrong outline.
    std::vector<Points> polygons = {{{0, 0}, {-depth / 2, 9}, {-depth, -depth}, {9, -depth / 2}}};
    addRing(polygons, 0, 3);
    const std::vector<Outline> outlines = merge(polygons);
    ASSERT_EQ(outlines.size(), 2U);
    EXPECT_TRUE(outlines[0].holes.empty());
    EXPECT_EQ(outlines[1].holes.size(), 1U);
    EXPECT_EQ(areaOf(outlines[1]), 8);
    EXPECT_EQ(outlines[1].bounds.getBounds(), Rectangle2d(0, 0, 3, 3));
  }
}

TEST(OutlineGenerator, LeavesAnIslandItsOwnHole) {
  std::vector<Points> polygons;
  addRing(polygons, 0, 9);
  addRing(polygons, 3, 6);
  // These squares link the outer ring to the island corner by corner, at (1, 1), (2, 2) and (3,
  // 3). Everything is thus connected, and each hole must still go to the ring that surrounds it.
  polygons.insert(polygons.end(), {square(1, 1), square(2, 2)});
  const std::vector<Outline> outlines = merge(polygons);
  ASSERT_GE(outlines.size(), 2U);
  EXPECT_EQ(outlines[0].holes.size(), 1U);
  EXPECT_EQ(outlines[1].holes.size(), 1U);
}

TEST(OutlineGenerator, GivesThePolygonsBackRatherThanDropAHole) {
  // The two lobes run opposite ways. The smaller one is walked on its own, as a hole in nothing.
  const std::vector<Points> polygons = {{{0, 0}, {4, 4}, {4, -4}, {0, 0}, {-1, 1}, {-1, -1}}};
  // Starting from true proves that the merge itself clears the flag.
  bool ok = true;
  EXPECT_EQ(loopsOf(merge(polygons, ok)), polygons);
  EXPECT_FALSE(ok);
}

TEST(OutlineGenerator, PaintsExactlyWhatARandomMeshCovers) {
  constexpr int kSide = 6;
  // The fixed seed repeats the same rounds on each run, so the round number printed on failure is
  // enough to find the case again.
  std::mt19937 random(1);
  for (int round = 0; round < 100 && !HasFailure(); ++round) {
    // Each cell is cut into four, so that up to four loops meet at a corner.
    std::vector<Points> present;
    std::vector<Points> missing;
    for (int cell = 0; cell < kSide * kSide; ++cell) {
      const std::div_t place = std::div(cell, kSide);
      const Points p = square(static_cast<float>(place.rem), static_cast<float>(place.quot));
      for (std::size_t i = 0; i < 4; ++i) {
        (random() % 3 != 0 ? present : missing).push_back({p[i], p[(i + 1) % 4], interpolate(0.5, p[0], p[2])});
      }
    }
    // The result must not depend on the order in which neighbours arrive.
    std::ranges::shuffle(present, random);
    const std::vector<Outline> outlines = merge(present);
    // One coat rules out both gaps and overlapping outlines; zero coats below proves that no
    // opening was filled in.
    for (const Points& triangle : present) EXPECT_EQ(coatsOfPaint(outlines, triangle), 1) << round;
    for (const Points& triangle : missing) EXPECT_EQ(coatsOfPaint(outlines, triangle), 0) << round;
  }
}

}  // namespace
}  // namespace gui_objects
