// Clips vertices of any floats as every kind of primitive. Each vertex carries its w as an attribute, which must come
// out in step with it.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gui/geometry/clipping/primitive_clipping.hpp"
#include "gui/geometry/shapes/Plane3d.hpp"

namespace gui_objects {
namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

void checkProjected(const VertexVector& result) {
  // Only an empty result may come back unprojected.
  require(result.isProjected() == (result.getSize() != 0));
  for (std::size_t i = 0; i < result.getSize(); ++i) {
    // `check` stored w here. Vertices made by a cut have both values interpolated, and they must
    // still match exactly. NaN is let through because it equals nothing, itself included.
    const double w = result.getNormals()[i].getX();
    require(isNaN(w) || result.getInverseWCoords()[i] == 1 / w);
  }
}

void checkPieces(const std::vector<VertexVector>& pieces, bool clipped) {
  // Without a cut the line must stay in one piece; with one, any number is fine, even none.
  require(clipped || pieces.size() == 1);
  for (const VertexVector& piece : pieces) require(piece.getSize() >= 2 && piece.getNormals());
}

void check(const std::vector<Point4d>& points) {
  const Plane3d slanted(Vector3d(1, 2, 3), -0.5);
  const Plane3d upright(Vector3d(-1, 0, 0), -0.5);
  // The null entries are slots without a plane, so clipping has to cope with gaps between the two
  // real ones.
  const Plane3d* const planes[Point4d::cNumberOfUserClipPlanes] = {&slanted, nullptr, nullptr,
                                                                   nullptr,  nullptr, &upright};
  std::vector<Point3d> normals;
  for (const Point4d& p : points) normals.emplace_back(p.getW(), 0, 0);
  const VertexVector primitive(points, {}, normals, {}, planes, true);

  checkProjected(clip_line(primitive, planes));
  checkProjected(clip_polygon(primitive, planes));
  // Segments use up vertices in pairs, so an odd count is not a valid input.
  if (points.size() % 2 == 0) require(clip_linesegments(primitive, planes).getSize() % 2 == 0);
  for (const auto clip : {clip_linestrip, clip_lineloop}) {
    bool clipped = false;
    const std::vector<VertexVector> pieces = clip(primitive, planes, clipped);
    checkPieces(pieces, clipped);
  }
}

}  // namespace
}  // namespace gui_objects

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<gui_objects::Point4d> points;
  float p[4];
  // A point takes 16 bytes: 40 bytes give two points, and the last 8 are ignored.
  for (std::size_t offset = 0; offset + sizeof p <= size; offset += sizeof p) {
    // Copying bytes avoids a misaligned read and lets any bit pattern in, NaN and infinity
    // included.
    std::memcpy(p, data + offset, sizeof p);
    points.emplace_back(p[0], p[1], p[2], p[3]);
  }
  if (!points.empty()) gui_objects::check(points);
  return 0;
}
