/*
 * Times contour tracing and the splitting of pixels into colour planes. A surface is sampled once,
 * outside the clock, and traced by the library or by a contourpy script in a child process, which
 * gets the samples through a temporary file and reports its own times through a pipe. The number
 * of line segments is compared on each iteration, so the two tracers must agree before a time
 * counts. Plane splitting is measured against a plain triple loop over the same random pixels.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/harness.hpp"
#include "gui/g_util/CData.hpp"
#include "gui/g_util/ContourEngine.hpp"
#include "gui/g_util/ContourResult.hpp"

namespace gui_objects {
namespace {

constexpr int kGridSize = 1000;
constexpr int kLevelCount = 20;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// A square grid over [-3, 3]², with levels spread evenly inside its range.
struct Surface {
  template <class Height>
  explicit Surface(Height height) {
    // Both ends are included: i = 0 gives -3 and i = 999 gives 3.
    for (int i = 0; i < kGridSize; ++i) coordinates.push_back(-3 + 6.0 * i / (kGridSize - 1));
    for (const double x : coordinates) {
      // y runs fastest, so the height at x number i and y number j is z[1000 * i + j].
      for (const double y : coordinates) z.push_back(height(x, y));
    }
    range = std::ranges::minmax(z);
    // Dividing by 21 keeps the 20 levels off the minimum and maximum. For heights from 0 to 1 they
    // run from about 0.048 to 0.952.
    for (int k = 1; k <= kLevelCount; ++k) levels.push_back(std::lerp(range.min, range.max, k / (kLevelCount + 1.0)));
  }

  std::vector<double> coordinates;
  std::vector<double> z;
  std::ranges::minmax_result<double> range;
  std::vector<double> levels;
};

Surface smoothSurface() {
  return Surface([](double x, double y) { return std::sin(3 * x) * std::cos(2 * y) + 0.3 * x; });
}

Surface noisySurface() {
  std::mt19937 random(1);
  return Surface([&](double, double) { return std::uniform_real_distribution<double>()(random); });
}

ArrayPtr contourMatrixOf(const Surface& surface) {
  ContourEngine engine(kGridSize, kGridSize);
  engine.allocWorkSpace(kGridSize);
  // The grid is square, so one array serves as both x and y. The surface must outlive the engine's
  // use of these pointers.
  engine.setXYZPtrsAndZMinMax(surface.coordinates.data(), surface.coordinates.data(), surface.z.data(),
                              surface.range.min, surface.range.max);
  ContourResult result;
  engine.plotContours(surface.levels.data(), kLevelCount, result);
  // `release` gives up the result's array, and the returned pointer becomes its owner.
  return ArrayPtr(result.release());
}

double countSegments(const Surface& surface) {
  const ArrayPtr matrix = contourMatrixOf(surface);
  const auto* const columns = static_cast<const Real_point*>(vxGetData(matrix.get()));
  double count = 0;
  // Each line is a header column, whose y is the number of points, followed by those points. A
  // header with y = 5 adds 4 segments, and the next header is 6 columns further on.
  for (std::size_t header = 0; header < vxGetN(matrix.get());
       header += 1 + static_cast<std::size_t>(columns[header].y)) {
    count += columns[header].y - 1;
  }
  return count;
}

template <Surface (*MakeSurface)()>
void trace(benchmark::State& state) {
  const Surface surface = MakeSurface();
  for (auto _ : state) benchmark::DoNotOptimize(contourMatrixOf(surface).get());
}

/// The script inherits the data as an open temporary file. It must find as many segments as the library does.
template <Surface (*MakeSurface)()>
void traceWithContourpy(benchmark::State& state) {
  const Surface surface = MakeSurface();
  // Each instantiation has its own static, so the smooth and noisy counts stay apart. Counting
  // once is enough because the surface is the same on every call.
  static const double expectedCount = countSegments(surface);
  const File data(std::tmpfile(), std::fclose);
  if (!data) return state.SkipWithError("cannot make a temporary file");
  // The file holds bare doubles with nothing to mark the parts, so the script has to read them in
  // this order.
  for (const std::vector<double>* part : {&surface.coordinates, &surface.z, &surface.levels}) {
    std::fwrite(part->data(), sizeof(double), part->size(), data.get());
  }
  // This also flushes what stdio still buffers. Otherwise the child could find the end of the data
  // missing.
  std::rewind(data.get());

  // The last argument is the number of iterations, since the loop below reads one pair of numbers
  // for each.
  const std::string command = "'" CONTOURPY_PYTHON "' '" CONTOURPY_SCRIPT "' /dev/fd/" +
                              std::to_string(fileno(data.get())) + ' ' + std::to_string(kGridSize) + ' ' +
                              std::to_string(state.max_iterations);
  // Declared after `data`, so it is destroyed first: `pclose` waits for the child before the file
  // is closed.
  const File output(popen(command.c_str(), "r"), pclose);
  for (auto _ : state) {
    double seconds = 0;
    double count = 0;
    // Both counts are whole numbers held in doubles, so exact comparison is sound.
    if (!output || std::fscanf(output.get(), "%lf %lf", &seconds, &count) != 2 || count != expectedCount) {
      state.SkipWithError("contourpy did not run, or found other lines");
      break;
    }
    // Only the seconds that the script prints are counted, not the time spent waiting on the pipe.
    state.SetIterationTime(seconds);
  }
}

constexpr std::size_t kWidth = 3840;
constexpr std::size_t kHeight = 2160;

std::vector<std::uint8_t> randomPixels() {
  std::vector<std::uint8_t> rgba(4 * kWidth * kHeight);
  std::ranges::generate(rgba, std::minstd_rand(1));
  return rgba;
}

void splitPlanes(benchmark::State& state) {
  const std::vector<std::uint8_t> rgba = randomPixels();
  for (auto _ : state) {
    CData image;
    image.setDataFromRGBA(kWidth, kHeight, rgba.data());
    benchmark::DoNotOptimize(image.getData());
  }
}

void splitPlanesPixelByPixel(benchmark::State& state) {
  const std::vector<std::uint8_t> rgba = randomPixels();
  for (auto _ : state) {
    const auto planes = std::make_unique_for_overwrite<std::uint8_t[]>(3 * kWidth * kHeight);
    for (std::size_t column = 0; column < kWidth; ++column) {
      for (std::size_t row = 0; row < kHeight; ++row) {
        for (std::size_t plane = 0; plane < 3; ++plane) {
          // Planes are stored column by column and alpha is dropped. For plane 1, column 2, row 3,
          // byte 46,089 of the pixels goes to byte 8,298,723 of the planes.
          planes[(plane * kWidth + column) * kHeight + row] = rgba[4 * (row * kWidth + column) + plane];
        }
      }
    }
    benchmark::DoNotOptimize(planes.get());
    benchmark::ClobberMemory();
  }
}

const bench::Comparison kSmooth("contour_smooth", 0.3, trace<smoothSurface>, traceWithContourpy<smoothSurface>,
                                bench::Clock::Manual);
const bench::Comparison kNoise("contour_noise", 1.5, trace<noisySurface>, traceWithContourpy<noisySurface>,
                               bench::Clock::Manual);
const bench::Comparison kPlanes("rgba_to_planes", 0.7, splitPlanes, splitPlanesPixelByPixel);

}  // namespace
}  // namespace gui_objects
