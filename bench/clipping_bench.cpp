/*
 * Times polygon clipping and outline merging, through cases that the static objects at the end
 * register before main runs. Clipping is measured against itself, with the same triangles moved to
 * where nothing is cut off. Merging a grid of unit squares is measured against a GEOS coverage
 * union of the same squares, and merging rings against a quarter as many rings. The merging
 * benchmarks check the shape of their result on each iteration, so a merge that goes wrong fails
 * the run instead of giving a time.
 */
#include <array>
#include <memory>
#include <random>
#include <vector>

#include <geos_c.h>

#include "bench/harness.hpp"
#include "gui/geometry/clipping/OutlineGenerator.hpp"
#include "gui/geometry/clipping/primitive_clipping.hpp"

namespace gui_objects {
namespace {

constexpr std::size_t kTriangleCount = 1'000;
constexpr int kGridSide = 300;
constexpr std::size_t kRingCount = 2'500;

/// Clips triangles that straddle x = 0, moved right by `shift`: at 0 they are inside, and at 1 the plane x = w cuts
/// one or two corners off each.
void clipTriangles(benchmark::State& state, double shift) {
  // The fixed seed gives both shifts the same triangles, so only their position differs between
  // the two sides.
  std::mt19937 random(1);
  const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
  const auto corner = [&](double left, double right) {
    return Point4d{uniform(left, right) + shift, uniform(-0.9, 0.9), uniform(-0.9, 0.9), 1};
  };
  std::vector<std::array<Point4d, 3>> triangles(kTriangleCount);
  // With a shift of 1 the first corner lands at x from 0.1 to 0.9 and the second from 1.1 to 1.9,
  // so each triangle crosses x = 1. The third falls on either side, which decides between one
  // corner cut off and two.
  for (auto& triangle : triangles) triangle = {corner(-0.9, -0.1), corner(0.1, 0.9), corner(-0.9, 0.9)};
  const Color4b colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}};

  for (auto _ : state) {
    for (const auto& triangle : triangles) {
      // The polygon is moved into the clipper, so it has to be built anew each time. Both sides of
      // the case pay for that.
      VertexVector polygon(triangle.size(), triangle.data(), nullptr, true);
      polygon.addRGBAColors(colors);
      const VertexVector visible = clip_polygon(std::move(polygon), nullptr);
      benchmark::DoNotOptimize(visible.getProjectedVertices());
    }
  }
}

std::vector<Point2f> unitSquare(int column, int row) {
  const auto x = static_cast<float>(column);
  const auto y = static_cast<float>(row);
  // Small whole numbers are exact in a float, so neighbouring squares have identical shared
  // corners.
  return {{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}};
}

void mergeGrid(benchmark::State& state) {
  for (auto _ : state) {
    OutlineGenerator generator;
    // Square 301 goes to column 1 of row 1. The index arithmetic matches that of the GEOS side.
    for (int i = 0; i < kGridSide * kGridSide; ++i) generator.addPolygon(unitSquare(i % kGridSide, i / kGridSide), 0);
    bool ok = false;
    if (generator.generateOutlines(ok).size() != 1) state.SkipWithError("the grid did not merge");
  }
}

GEOSGeometry* geosSquare(GEOSContextHandle_t geos, int column, int row) {
  const double x = column;
  const double y = row;
  // A GEOS ring must be closed, so the first corner is repeated and four corners make five points.
  const double ring[] = {x, y, x + 1, y, x + 1, y + 1, x, y + 1, x, y};
  GEOSCoordSequence* const corners = GEOSCoordSeq_copyFromBuffer_r(geos, ring, 5, 0, 0);
  // The ring takes over the coordinates and the polygon takes over the ring, so the caller frees
  // only the polygon.
  return GEOSGeom_createPolygon_r(geos, GEOSGeom_createLinearRing_r(geos, corners), nullptr, 0);
}

void mergeGridWithGeos(benchmark::State& state) {
  // The context must outlive the geometries made with it.
  const std::unique_ptr<GEOSContextHandle_HS, void (*)(GEOSContextHandle_t)> context(GEOS_init_r(), GEOS_finish_r);
  const GEOSContextHandle_t geos = context.get();
  std::vector<GEOSGeometry*> squares(kGridSide * kGridSide);
  for (auto _ : state) {
    for (int i = 0; i < kGridSide * kGridSide; ++i) squares[i] = geosSquare(geos, i % kGridSide, i / kGridSide);
    GEOSGeometry* const grid =
        GEOSGeom_createCollection_r(geos, GEOS_GEOMETRYCOLLECTION, squares.data(), kGridSide * kGridSide);
    GEOSGeometry* const merged = GEOSCoverageUnion_r(geos, grid);
    if (!merged || GEOSGetNumGeometries_r(geos, merged) != 1) state.SkipWithError("the grid did not merge");
    GEOSGeom_destroy_r(geos, merged);
    // The collection owns the squares but not the array of pointers, so this frees the squares and
    // the array can be filled again.
    GEOSGeom_destroy_r(geos, grid);
  }
}

/// Merges `count` separate rings of eight squares.
void mergeRings(benchmark::State& state, std::size_t count) {
  constexpr int kRingsPerRow = 50;
  // A ring is 3 wide, so a pitch of 4 leaves a gap of 1 and neighbours never touch. Ring 51 starts
  // at (4, 4).
  constexpr int kPitch = 4;
  for (auto _ : state) {
    OutlineGenerator generator;
    for (int ring = 0; ring < static_cast<int>(count); ++ring) {
      const int left = ring % kRingsPerRow * kPitch;
      const int bottom = ring / kRingsPerRow * kPitch;
      // Cell 4, the centre of the 3 by 3 block, is left out and becomes the hole.
      for (const int cell : {0, 1, 2, 3, 5, 6, 7, 8})
        generator.addPolygon(unitSquare(left + cell % 3, bottom + cell / 3), 0);
    }
    bool ok = false;
    const auto outlines = generator.generateOutlines(ok);
    // The size is compared first, so `back()` is not reached on an empty result when `count` is
    // above zero.
    if (outlines.size() != count || outlines.back().holes.size() != 1) state.SkipWithError("the rings did not merge");
  }
}

const bench::Comparison kClip(
    "clip_triangles", 3, [](benchmark::State& state) { clipTriangles(state, 1); },
    [](benchmark::State& state) { clipTriangles(state, 0); });
const bench::Comparison kGrid("outline_grid", 4, mergeGrid, mergeGridWithGeos);
// Compares 10,000 rings with 2,500. Linear work gives a ratio near 4 and quadratic work one near
// 16, so a bound of 6 tells them apart.
const bench::Growth kRings("outline_growth", 6, kRingCount, mergeRings);

}  // namespace
}  // namespace gui_objects
