// Merges triangles and squares of a small grid, one for each byte, and checks that no area is gained or lost.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "gui/geometry/clipping/OutlineGenerator.hpp"

namespace gui_objects {
namespace {

/// Bits 0 to 2 are the column and bits 3 to 5 the row. The top two choose the square, either of its halves, or a bow
/// tie.
std::vector<Point2f> polygonOf(std::uint8_t byte) {
  const auto x = static_cast<float>(byte & 7);
  const auto y = static_cast<float>(byte >> 3 & 7);
  const Point2f a(x, y), b(x + 1, y), c(x + 1, y + 1), d(x, y + 1);
  const std::vector<Point2f> shapes[] = {{a, b, c, d}, {a, b, c}, {a, d, c}, {a, c, b, d}};
  return shapes[byte >> 6];
}

/// Positive for a clockwise loop.
double areaOf(const std::vector<Point2f>& loop) {
  double twice = 0;
  Vector2d from(loop.back().asPoint2d());
  for (const Point2f& point : loop) {
    const Vector2d to(point.asPoint2d());
    twice += to.cross(from);
    from = to;
  }
  return twice / 2;
}

void check(std::span<const std::uint8_t> bytes) {
  OutlineGenerator generator;
  double area = 0;
  for (const std::uint8_t byte : bytes) {
    generator.addPolygon(polygonOf(byte), byte);
    area += byte >> 6 == 0 ? 1 : 0.5;
  }
  bool ok = false;
  for (const auto& outline : generator.generateOutlines(ok)) {
    if (outline.textures.empty()) std::abort();
    area -= ok ? areaOf(outline.points) : std::fabs(areaOf(outline.points));
    for (const auto& hole : outline.holes) area -= areaOf(hole);
  }
  if (area != 0) std::abort();
}

}  // namespace
}  // namespace gui_objects

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMostPolygons = 200;
  if (size <= kMostPolygons) gui_objects::check({data, size});
  return 0;
}
