#include "gui/geometry/clipping/OutlineGenerator.hpp"

#include <random>
#include <stdexcept>

#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using Points = std::vector<Point2f>;
using Outline = OutlineGenerator::PolygonAndTextures_t;
using Textures = std::vector<OutlineGenerator::TexturedPolygon>;

Points square(float x, float y) { return {{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}; }

/// The unit squares along the inside of the border of [low, high]².
void addRing(std::vector<Points>& polygons, float low, float high) {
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
    twice += Vector2d(loop[(i + 1) % loop.size()].asPoint2d()).cross(Vector2d(loop[i].asPoint2d()));
  }
  return twice / 2;
}

double areaOf(const Outline& outline) {
  double area = areaOf(outline.points);
  for (const Points& hole : outline.holes) area += areaOf(hole);
  return area;
}

TEST(OutlineGenerator, CancelsSharedEdgesWhicheverWayThePolygonsRun) {
  const Points upper = {{1, 1}, {-0.0F, 1}, {-0.0F, 0}};
  const Points lower = {{0, 0}, {1, 1}, {1, 0}};
  const std::vector<Outline> outlines = merge({upper, lower});
  ASSERT_EQ(loopsOf(outlines), (std::vector<Points>{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}));
  EXPECT_EQ(outlines[0].textures, (Textures{{lower, 1}, {upper, 0}}));
}

TEST(OutlineGenerator, GivesEachOutlineThePolygonsOfItsGroupOnce) {
  OutlineGenerator generator;
  for (const float corner : {0.0F, 2.0F, 9.0F, 1.0F, 1.0F}) generator.addPolygon(square(corner, corner), 7);
  generator.addPolygon(square(1, 1), 3);
  bool ok = false;
  const Textures joined = {{square(0, 0), 7}, {square(1, 1), 3}, {square(1, 1), 7}, {square(2, 2), 7}};
  const Textures apart = {{square(9, 9), 7}};
  const std::vector<Outline> outlines = generator.generateOutlines(ok);
  ASSERT_GE(outlines.size(), 3U);
  for (const Outline& outline : outlines) EXPECT_EQ(outline.textures, outline.points[0].getX() >= 9 ? apart : joined);

  EXPECT_EQ(loopsOf(generator.generateOutlines(ok)), loopsOf(outlines));
  generator.reset();
  EXPECT_TRUE(generator.generateOutlines(ok).empty());
  EXPECT_TRUE(ok);
}

TEST(OutlineGenerator, TakesEachPolygonForWhatItDraws) {
  const auto nan = static_cast<float>(kNaN);
  const auto inf = static_cast<float>(kInf);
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
  EXPECT_THROW(merge({{{0, 0}, {1, 1}}}), std::out_of_range);
}

TEST(OutlineGenerator, GivesThePolygonsBackWhenEveryEdgeCancels) {
  const Points diagonal = {{0, 0}, {1, 1}, {1, 1}};
  const std::vector<Outline> records = merge({diagonal});
  ASSERT_EQ(loopsOf(records), std::vector<Points>{diagonal});
  EXPECT_EQ(records[0].textures, (Textures{{diagonal, 0}}));
}

TEST(OutlineGenerator, PutsAHoleIntoTheOutlineAroundItNotTheBounds) {
  // Thin enough to be smaller than the ring.
  for (const float depth : {2.0F, 0.25F}) {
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
  polygons.insert(polygons.end(), {square(1, 1), square(2, 2)});
  const std::vector<Outline> outlines = merge(polygons);
  ASSERT_GE(outlines.size(), 2U);
  EXPECT_EQ(outlines[0].holes.size(), 1U);
  EXPECT_EQ(outlines[1].holes.size(), 1U);
}

TEST(OutlineGenerator, CoversTheAreaOfARandomMeshOrGivesItBack) {
  constexpr int kSide = 8;
  constexpr int kRounds = 400;
  std::mt19937 random(1);
  int givenBack = 0;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<Points> triangles;
    for (int cell = 0; cell < kSide * kSide; ++cell) {
      const std::div_t place = std::div(cell, kSide);
      const Points p = square(static_cast<float>(place.rem), static_cast<float>(place.quot));
      if (random() % 4 != 0) triangles.push_back({p[0], p[1], p[2]});
      if (random() % 4 != 0) triangles.push_back({p[0], p[3], p[2]});
    }
    std::ranges::shuffle(triangles, random);
    bool ok = false;
    const std::vector<Outline> outlines = merge(triangles, ok);
    if (ok) {
      double area = 0;
      for (const Outline& outline : outlines) area += areaOf(outline);
      EXPECT_EQ(area, 0.5 * static_cast<double>(triangles.size())) << round;
    } else {
      EXPECT_EQ(loopsOf(outlines), triangles) << round;
      ++givenBack;
    }
  }
  EXPECT_LT(givenBack, kRounds / 50);
}

}  // namespace
}  // namespace gui_objects
