/*
 * Checks integer rectangle and point helpers, then marker outlines and hit tests on circles, ovals
 * and polygons. Rectangles are compared as four edges through edgesOf, and most polygon points go
 * through hits, so expectations stay plain literals. Many inputs sit on a rim, one unit past it or
 * at the ends of the int range, where a changed comparison or an overflow would show.
 */
#include <array>
#include <string>
#include <vector>

#include "gui/g_obj/window/hit_geometry.hpp"
#include "gui/g_obj/window/integer_rects.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using Edges = std::array<int, 4>;

// The order matches zqrect literals, whereas guiSetRect takes left, top, right, bottom.
Edges edgesOf(const zqrect& rect) { return {rect.top, rect.left, rect.bottom, rect.right}; }

TEST(IntegerRect, IsSetMovedAndMeasured) {
  zqrect rect, copy;
  guiSetRect(&rect, 1, 2, 11, 22);
  EXPECT_EQ(edgesOf(rect), (Edges{2, 1, 22, 11}));
  guiCopyRect(&copy, &rect);
  guiOffsetRect(&rect, 100, 200);
  EXPECT_TRUE(guiAreRectsSameSize(&rect, &copy) && !guiEqualRect(&rect, &copy));
  // The offset gave 101 to 111 across and 202 to 222 down; this inset leaves 106 to 106 and 203 to
  // 221, so width 0 and height 18.
  guiInsetRect(&rect, 5, 1);
  EXPECT_EQ((Edges{guiRectX(&rect), guiRectY(&rect), guiRectWidth(&rect), guiRectHeight(&rect)}),
            (Edges{106, 203, 0, 18}));
  EXPECT_TRUE(guiIsEmptyRect(&rect));
  // The sides now cross at 107 and 105, and a width of -2 does not count as empty.
  guiInsetRect(&rect, 1, 0);
  EXPECT_FALSE(guiIsEmptyRect(&rect));

  const zqrect widest{0, kIntMin, 0, kIntMax};
  EXPECT_EQ(guiRectWidth(&widest), -1);
}

TEST(IntegerRect, HoldsItsFarEdgesInOneTestAndNotInTheOther) {
  const zqrect rect{0, 0, 10, 20};
  // Points are written v then h, so {10, 0} lies on the bottom edge, which only the closed test
  // includes.
  const struct {
    zqpoint point;
    bool closed;
    int halfOpen;
  } cases[] = {{{0, 0}, true, 1},  {{9, 19}, true, 1},  {{10, 0}, true, 0},
               {{0, 20}, true, 0}, {{11, 0}, false, 0}, {{0, -1}, false, 0}};
  for (const auto& [point, closed, halfOpen] : cases) {
    EXPECT_EQ(guiPointInRect(&point, &rect), closed) << point.v << ' ' << point.h;
    EXPECT_EQ(guiPtInRect(point, &rect), halfOpen) << point.v << ' ' << point.h;
  }
}

TEST(IntegerRect, IntersectsAndUnitesAlsoInPlace) {
  const zqrect square{0, 0, 10, 10};
  // A rectangle that starts at the square's right edge still meets it, in a strip of width 0,
  // while one that starts at its bottom edge does not and yields zeros.
  const struct {
    zqrect other;
    bool meets;
    Edges common, both;
  } cases[] = {{{5, -5, 15, 4}, true, {5, 0, 10, 4}, {0, -5, 15, 10}},
               {{0, 10, 10, 20}, true, {0, 10, 10, 10}, {0, 0, 10, 20}},
               {{10, 0, 20, 10}, false, {}, {0, 0, 20, 10}}};
  for (const auto& [other, meets, common, both] : cases) {
    zqrect first = other, second = other, united = other;
    EXPECT_EQ(guiSectRect(&square, &other, nullptr), meets);
    EXPECT_EQ(guiSectRect(&first, &square, &first), meets);
    EXPECT_EQ(guiSectRect(&square, &second, &second), meets);
    guiUnionRect(&square, &united, &united);
    EXPECT_EQ(edgesOf(first), common);
    EXPECT_EQ(edgesOf(second), common);
    EXPECT_EQ(edgesOf(united), both);
  }
}

TEST(IntegerRect, TakesEachRotatedEdgeFromOneCorner) {
  // At 30 degrees the new top comes from the top right corner: -30 * 0.5 - 10 * 0.866 is -23.7,
  // rounded to -24. Edges are not sorted afterwards, so 180 degrees leaves top 10 and bottom -20.
  const std::pair<int, Edges> cases[] = {
      {0, {-10, 0, 20, 30}}, {90, {-30, -10, 0, 20}}, {180, {10, 0, -20, -30}}, {30, {-24, -5, 17, 36}}};
  for (const auto& [degrees, expected] : cases) {
    zqrect rect{-10, 0, 20, 30};
    guiRotateRect(&rect, degrees);
    EXPECT_EQ(edgesOf(rect), expected) << degrees;
  }
}

TEST(IntegerPoint, IsCloseAndSnaps) {
  const zqpoint origin{0, 0}, near{-3, 3}, far{3, -4};
  EXPECT_TRUE(close_enough(&origin, &near));
  EXPECT_FALSE(close_enough(&origin, &far) || close_enough(&origin, nullptr) || close_enough(nullptr, &origin));

  // 13 drops to 10 although 15 is nearer, 14 rises to 15, and -14 moves towards zero.
  for (const auto& [from, to] : {std::pair<short, short>{13, 10}, {14, 15}, {-14, -10}, {32767, 32765}}) {
    zqpoint point{from, from};
    grid(&point);
    EXPECT_TRUE(point.v == to && point.h == to) << from;
  }
}

TEST(HitGeometry, OutlinesEachMarker) {
  const std::pair<int, std::string> cases[] = {
      {5, "92,192 108,192 108,208 92,208 92,192 "},
      {6, "100,213 110,200 100,187 90,200 100,213 "},
      {7, "100,213 112,193 88,193 100,213 "},
      {8, "88,207 112,207 100,187 88,207 "},
      {9, "93,212 113,200 93,188 93,212 "},
      {10, "87,200 107,212 107,188 87,200 "},
      {11, "90,196 97,196 100,190 102,196 109,196 103,201 105,208 100,204 94,208 96,201 90,196 "},
      {12, "92,195 98,195 100,190 102,195 108,195 105,200 108,205 102,205 100,210 98,205 92,205 95,200 92,195 "},
      {4, "0,0 "},
      {13, "0,0 "}};
  for (const auto& [type, expected] : cases) {
    const geoPoint centre{100, 200};
    geoPoint points[geoPolygon::kMaxMarkerPoints] = {};
    // One zeroed point prints as "0,0 ", which shows that types 4 and 13 leave the polygon as it
    // was.
    geoPolygon polygon{points, 1};
    geoGetMarkerPoly(type, 10, &centre, &polygon);
    std::string text;
    for (int i = 0; i < polygon.count; ++i)
      text += std::to_string(points[i].x) + ',' + std::to_string(points[i].y) + ' ';
    EXPECT_EQ(text, expected) << type;
  }
}

TEST(HitGeometry, CountsTheRimOfACircleButNotOfAnOval) {
  // The rim point is 3 and 4 away from the centre, so at distance 5. The last two are 2^32 - 1
  // apart, which would wrap to -1 in an int and pass for a hit.
  const geoPoint centre{1, 1}, rim{4, 5}, onAxis{6, 1}, left{kIntMin, 0}, right{kIntMax, 0};
  EXPECT_TRUE(geoPtInCircle(&rim, &centre, 5));
  EXPECT_FALSE(geoPtInCircle(&rim, &centre, 4.99) || geoPtInCircle(&left, &right, 5));
  EXPECT_TRUE(geoPtInOval(&onAxis, &centre, 5.01, 1));
  EXPECT_FALSE(geoPtInOval(&onAxis, &centre, 5, 100));
}

bool hits(std::vector<geoPoint> corners, geoPoint point, double lineWidth = 0) {
  const geoPolygon polygon{corners.data(), static_cast<int>(corners.size())};
  return geoPtInPolygon(&point, lineWidth, &polygon);
}

TEST(HitGeometry, HitsAThinPolygonAnywhereInItsWidenedBounds) {
  geoPoint line[] = {{0, 7}, {40, 7}};
  const geoPolygon polygon{line, 2};
  zqrect bounds;
  // Half of 3.9 widens the line by 2 each way, to x from -2 to 42 and y from 5 to 9; the greater y
  // lands in top.
  geoFindPolyBounds(&polygon, 3.9, &bounds);
  EXPECT_EQ(edgesOf(bounds), (Edges{9, -2, 5, 42}));

  EXPECT_TRUE(hits({line[0], line[1]}, {42, 9}, 3.9));
  EXPECT_FALSE(hits({line[0], line[1]}, {43, 9}, 3.9));
  EXPECT_FALSE(hits({line[0], line[1]}, {20, 8}, 4));
  for (const double lineWidth : {0.0, kInf, kNaN}) EXPECT_FALSE(hits({}, {0, 0}, lineWidth));
}

TEST(HitGeometry, FindsTheInsideOfAPolygonAtEverySize) {
  // At the largest unit an edge spans about 2^32, more than an int holds. The points at unit + 1
  // and unit - 1 lie one step either side of the notch edge x = y.
  for (const int unit : {10, 100'000, kIntMax / 2}) {
    const std::vector<geoPoint> notched = {
        {-2 * unit, -2 * unit}, {2 * unit, -2 * unit}, {2 * unit, 2 * unit}, {0, 0}, {-2 * unit, 2 * unit}};
    EXPECT_TRUE(hits(notched, {0, -unit}) && hits(notched, {-unit, 0}) && hits(notched, {unit + 1, unit})) << unit;
    EXPECT_FALSE(hits(notched, {0, unit}) || hits(notched, {unit - 1, unit})) << unit;
  }
  const std::vector<geoPoint> half = {{kIntMin, kIntMin}, {kIntMax, kIntMin}, {kIntMax, kIntMax}};
  EXPECT_TRUE(hits(half, {1, 0}) && hits(half, {kIntMin + 2, kIntMin + 1}));
  EXPECT_FALSE(hits(half, {-1, 0}) || hits(half, {kIntMin, kIntMax - 1}));
}

}  // namespace
}  // namespace gui_objects
