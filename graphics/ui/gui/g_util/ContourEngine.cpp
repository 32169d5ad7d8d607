#include "gui/g_util/ContourEngine.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <span>

#include "gui/g_util/ContourResult.hpp"
#include "gui/geometry/base/narrowing.hpp"
#include "gui/geometry/base/numeric.hpp"
#include "host/utility/interrupts.hpp"

namespace gui_objects {

/// What is known of 32 grid points that follow each other in storage. Each mask has a bit for each point, and an edge
/// belongs to its upper or left end. The range lets a level pass over most of a smooth grid without reading it.
struct detail::ContourRun {
  using Mask = std::uint32_t;

  /// The range of the values, NaN aside, of these points and the next one.
  double min;
  double max;
  /// The NaN points that have data beside them.
  Mask gapRim;
  /// By `Direction`, the edges that a line of the current level has crossed.
  Mask used[2];
};

namespace {

using Grid = detail::ContourGrid;
using Run = detail::ContourRun;
using WorkSpace = detail::ContourWorkSpace;
using Index = std::ptrdiff_t;

constexpr Index kRunLength = std::numeric_limits<Run::Mask>::digits;
constexpr std::size_t kStepsBetweenPolls = 256;

constexpr std::size_t runCountFor(Index pointCount) noexcept { return (pointCount + kRunLength - 1) / kRunLength; }
constexpr std::size_t runOf(std::size_t point) noexcept { return point / kRunLength; }
constexpr Run::Mask bitOf(std::size_t point) noexcept { return Run::Mask{1} << point % kRunLength; }

// Sides and directions are plain enumerations because they index tables: on rough data the way that a line turns is
// unpredictable, and a lookup is much cheaper than a branch.
enum Direction : unsigned { kAlongColumn, kAlongRow };

/// In order around a cell, with row 0 at the top.
enum Side : unsigned { kLeft, kBottom, kRight, kTop };

constexpr unsigned kSideCount = 4;

/// By `Side`, the way to the neighbouring cell.
constexpr Index kRowStep[] = {0, 1, 0, -1};
constexpr Index kColumnStep[] = {-1, 0, 1, 0};

constexpr Side nextSide(Side side, unsigned steps) noexcept { return static_cast<Side>((side + steps) % kSideCount); }

/// From grid point (i, j) to the next one down or to the right.
struct Edge {
  Index i;
  Index j;
  Direction direction;
};

/// A side of the cell whose upper left corner is grid point (i, j).
struct CellSide {
  Index i;
  Index j;
  Side side;

  constexpr Edge edge() const noexcept {
    return {i + (side == kBottom), j + (side == kRight), static_cast<Direction>(side % 2)};
  }

  constexpr CellSide turned(unsigned steps) const noexcept { return {i, j, nextSide(side, steps)}; }

  /// The same edge as a side of the neighbouring cell.
  constexpr CellSide across() const noexcept { return {i + kRowStep[side], j + kColumnStep[side], nextSide(side, 2)}; }
};

/// The eight edges around the four cells that a NaN at (0, 0) takes away, each as a side of the cell beyond it.
constexpr CellSide kAroundGap[] = {{-2, -1, kBottom}, {-2, 0, kBottom}, {-1, 1, kLeft},  {0, 1, kLeft},
                                   {1, 0, kTop},      {1, -1, kTop},    {0, -2, kRight}, {-1, -2, kRight}};

/// The values at the corners of a cell.
struct Corners {
  double topLeft;
  double bottomLeft;
  double topRight;
  double bottomRight;

  bool hasGap() const noexcept {
    return std::isunordered(topLeft, bottomLeft) || std::isunordered(topRight, bottomRight);
  }
};

struct Level {
  double value;
  /// A value equal to the level counts as above it, which would leave the data's minimum without any line. So that
  /// level crosses every edge that rises from it.
  bool isMinimum;

  /// Whether the level crosses an edge with these ends.
  bool separates(double p, double q) const noexcept {
    return isMinimum ? p != q && std::min(p, q) <= value : (p < value) != (q < value);
  }

  /// A bit for each `Side` that the level crosses.
  unsigned crossedSides(const Corners& z) const noexcept {
    return separates(z.topLeft, z.bottomLeft) << kLeft | separates(z.bottomLeft, z.bottomRight) << kBottom |
           separates(z.topRight, z.bottomRight) << kRight | separates(z.topLeft, z.topRight) << kTop;
  }

  /// In a saddle, whether the lines cut off the top left and the bottom right corner, and not the other two. They do
  /// when the level lies on the top left corner's side of the cell's mean.
  bool cutsOffTopLeft(const Corners& z) const noexcept {
    const double mean = 0.25 * (z.topLeft + z.bottomLeft + z.topRight + z.bottomRight);
    return (mean > z.topLeft && mean > value) || (z.topLeft >= mean && value >= mean);
  }
};

double clampToFinite(double z) noexcept {
  return std::isinf(z) ? std::copysign(std::numeric_limits<double>::max(), z) : z;
}

bool hasDataBeside(const Grid& grid, Index point) noexcept {
  return std::ranges::any_of(
      std::initializer_list<Index>{point - 1, point + 1, point - grid.m, point + grid.m},
      [&](Index other) { return other >= 0 && other < grid.m * grid.n && !isNaN(grid.z[other]); });
}

Run surveyRun(const Grid& grid, Index first) noexcept {
  Run run{positiveInfinity(), -positiveInfinity(), 0, {}};
  const Index end = std::min(first + kRunLength + 1, grid.m * grid.n);
  for (Index point = first; point < end; ++point) {
    const double z = grid.z[point];
    run.min = std::min(run.min, z);
    run.max = std::max(run.max, z);
    if (isNaN(z) && point < first + kRunLength && hasDataBeside(grid, point)) run.gapRim |= bitOf(point);
  }
  // A run of NaN alone gets a range that no level crosses.
  run.max = std::max(run.max, run.min);
  return run;
}

/// Traces the lines of one level. `cont_intercept` alone decides what is a crossing: the ranges and masks only rule
/// edges out beforehand, so they change neither the lines nor their order.
class Tracer {
 public:
  Tracer(const Grid& grid, std::span<Run> runs, WorkSpace& workSpace, Level level, ContourResult& result) noexcept
      : grid_(grid), runs_(runs), workSpace_(workSpace), level_(level), result_(result) {}

  /// A line is followed one way only, so the open ones are started first, at their ends.
  void findLines() {
    clearFlags();
    startAroundGaps();
    startOnOuterRows();
    for (Index visited = 0; visited < grid_.n && !utIsInterruptPending(); ++visited) {
      if (visited % 2 == 0) {
        startOnColumn(visited / 2, kLeft);
      } else {
        startOnColumn(grid_.n - 2 - visited / 2, kRight);
      }
    }
  }

 private:
  void startAroundGaps() {
    for (std::size_t run = 0; run < runs_.size(); ++run) {
      for (Run::Mask rim = runs_[run].gapRim; rim != 0 && !utIsInterruptPending(); rim &= rim - 1) {
        const Index point = static_cast<Index>(run) * kRunLength + std::countr_zero(rim);
        for (const CellSide& offset : kAroundGap) {
          const CellSide start{point % grid_.m + offset.i, point / grid_.m + offset.j, offset.side};
          if (isInGrid(start)) cont_start(start);
        }
      }
    }
  }

  void startOnOuterRows() {
    for (Index j = 0; j < grid_.n - 1 && !utIsInterruptPending(); ++j) {
      cont_start({0, j, kTop});
      cont_start({grid_.m - 2, j, kBottom});
    }
  }

  /// Tries the left or the right side of each cell in column `j`, from the top.
  void startOnColumn(Index j, Side side) {
    const Index top = indexOf(CellSide{0, j, side}.edge());
    const Index bottom = top + grid_.m - 1;
    for (Index first = top - top % kRunLength; first < bottom; first += kRunLength) {
      const Run& run = runs_[runOf(first)];
      if (!level_.separates(run.min, run.max)) continue;
      Run::Mask crossed = crossedColumnEdges(std::max(first, top), std::min(first + kRunLength, bottom));
      for (; (crossed &= ~run.used[kAlongColumn]) != 0; crossed &= crossed - 1) {
        cont_start({first + std::countr_zero(crossed) - top, j, side});
      }
    }
  }

  /// A bit for each point in [first, end), within one run, whose edge downward the level crosses.
  Run::Mask crossedColumnEdges(Index first, Index end) const noexcept {
    Run::Mask crossed = 0;
    for (Index point = end - 1; point >= first; --point) {
      crossed = 2 * crossed + level_.separates(grid_.z[point], grid_.z[point + 1]);
    }
    return crossed << first % kRunLength;
  }

  /// Appends the line that enters a cell through `start`, if there is one and it is new.
  void cont_start(CellSide start) {
    if (get_used_flag(start.edge()) || !cont_intercept(start.edge(), workSpace_.points[0])) return;
    set_used_flag(start.edge());
    pointCount_ = 1;
    if (follow(start)) result_.append(level_.value, checkedSizeToInt(pointCount_), workSpace_.points.get());
  }

  /// Adds points until the line meets a gap, a used edge or the border. False when the user interrupts it.
  bool follow(CellSide at) {
    for (std::size_t step = 0;; ++step) {
      if (step % kStepsBetweenPolls == 0 && utIsInterruptPending()) return false;
      Real_point point;
      if (!cont_ambig(at, point)) break;
      addPoint(point);
      if (get_used_flag(at.edge())) break;
      set_used_flag(at.edge());
      if (!next_box(at)) break;
    }
    return true;
  }

  /// Moves `at` across its side into the neighbouring cell. False when that lies beyond the border.
  bool next_box(CellSide& at) const noexcept {
    at = at.across();
    return isInGrid(at);
  }

  /// Turns `at` from the side where a line enters a cell to the side where it leaves, at `point`: the next one around
  /// with a crossing, except in a saddle. False when there is none, or when the cell has a NaN.
  bool cont_ambig(CellSide& at, Real_point& point) const noexcept {
    const double* const topLeft = grid_.z + at.j * grid_.m + at.i;
    const Corners corners{topLeft[0], topLeft[1], topLeft[grid_.m], topLeft[grid_.m + 1]};
    if (corners.hasGap()) return false;

    // Bit k of `turns` stands for the side k steps after the entry.
    constexpr unsigned kOtherSides = 0b1110;
    constexpr unsigned kAdjacentSides = 0b1010;
    const unsigned sides = level_.crossedSides(corners);
    unsigned turns = (sides << kSideCount | sides) >> at.side & kOtherSides;

    const bool isSaddle = (turns & kAdjacentSides) == kAdjacentSides && cont_intercept(at.turned(1).edge(), point);
    if (isSaddle) {
      const bool takesPreviousSide = level_.cutsOffTopLeft(corners) == (at.edge().direction == kAlongColumn);
      at = at.turned(takesPreviousSide && cont_intercept(at.turned(3).edge(), point) ? 3 : 1);
      return true;
    }
    for (; turns != 0; turns &= turns - 1) {
      const CellSide exit = at.turned(std::countr_zero(turns));
      if (!cont_intercept(exit.edge(), point)) continue;
      at = exit;
      return true;
    }
    return false;
  }

  /// Sets `point` if the level crosses `edge`. A point that is not finite, as when an end is NaN, is no crossing.
  bool cont_intercept(Edge edge, Real_point& point) const noexcept {
    const Direction along = edge.direction;
    const Edge next{edge.i + (along == kAlongColumn), edge.j + (along == kAlongRow), along};
    const double p = clampToFinite(grid_.z[indexOf(edge)]);
    const double q = clampToFinite(grid_.z[indexOf(next)]);
    if (!level_.separates(p, q)) return false;

    // By `Direction`, the coordinate that varies along it.
    double position[] = {yOf(edge.i), grid_.x[edge.j]};
    const double farEnd[] = {yOf(next.i), grid_.x[next.j]};
    const double drop = p - q;
    const double slope = std::isinf(drop) && along == kAlongColumn ? 0 : (position[along] - farEnd[along]) / drop;
    position[along] += slope * (level_.value - p);

    if (!std::isfinite(position[kAlongRow]) || !std::isfinite(position[kAlongColumn])) return false;
    point = {position[kAlongRow], position[kAlongColumn]};
    return true;
  }

  /// A line through a grid point meets it on two edges, and keeps it once.
  void addPoint(Real_point point) {
    const Real_point& previous = workSpace_.points[pointCount_ - 1];
    if (std::max(std::fabs(point.x - previous.x), std::fabs(point.y - previous.y)) == 0) return;
    if (pointCount_ == workSpace_.capacity) {
      host::reallocateArray(workSpace_.points, 2 * pointCount_);
      workSpace_.capacity = 2 * pointCount_;
    }
    workSpace_.points[pointCount_++] = point;
  }

  void clearFlags() noexcept {
    for (Run& run : runs_) run.used[kAlongColumn] = run.used[kAlongRow] = 0;
  }

  bool get_used_flag(Edge edge) const noexcept { return (get_pflag(edge) & getMask(edge)) != 0; }
  void set_used_flag(Edge edge) noexcept { get_pflag(edge) |= getMask(edge); }
  /// The flags of the edges in `edge`'s direction that start in its run.
  Run::Mask& get_pflag(Edge edge) const noexcept { return runs_[runOf(indexOf(edge))].used[edge.direction]; }
  Run::Mask getMask(Edge edge) const noexcept { return bitOf(indexOf(edge)); }

  bool isInGrid(CellSide cell) const noexcept {
    return cell.i >= 0 && cell.i < grid_.m - 1 && cell.j >= 0 && cell.j < grid_.n - 1;
  }

  Index indexOf(Edge edge) const noexcept { return edge.j * grid_.m + edge.i; }
  double yOf(Index row) const noexcept { return grid_.y[grid_.m - 1 - row]; }

  const Grid grid_;
  const std::span<Run> runs_;
  WorkSpace& workSpace_;
  const Level level_;
  ContourResult& result_;
  std::size_t pointCount_ = 0;
};

}  // namespace

ContourEngine::ContourEngine(int m, int n) : grid_{.m = checkedCast<unsigned>(m), .n = checkedCast<unsigned>(n)} {
  runs_ = host::allocateArray<Run>(runCountFor(checkedCast<std::int32_t>(grid_.m * grid_.n)));
}

void ContourEngine::allocWorkSpace(int capacity) {
  const std::size_t size = std::max<std::size_t>(checkedCast<std::size_t>(capacity), 1);
  workSpace_ = {host::allocateArray<Real_point>(size), size};
}

void ContourEngine::setXYZPtrsAndZMinMax(const double* x, const double* y, const double* z, double zmin,
                                         double zmax) noexcept {
  grid_.x = x;
  grid_.y = y;
  grid_.z = z;
  zMin_ = zmin;
  zMax_ = zmax;
}

void ContourEngine::plotContours(const double* levels, int count, ContourResult& result) {
  const bool isReady = grid_.x && grid_.y && grid_.z && workSpace_.points;
  if (!isReady || !levels || count <= 0 || grid_.m < 2 || grid_.n < 2) return;

  // The data is the caller's, and may have changed since the last call.
  const std::span runs(runs_.get(), runCountFor(grid_.m * grid_.n));
  for (std::size_t k = 0; k < runs.size(); ++k) runs[k] = surveyRun(grid_, static_cast<Index>(k) * kRunLength);

  for (int k = 0; k < count && !utIsInterruptPending(); ++k) {
    const double level = levels[k];
    const bool isRepeat = k > 0 && level == levels[k - 1];
    if (!isRepeat && level >= zMin_ && level <= zMax_) {
      Tracer(grid_, runs, workSpace_, Level{level, level == zMin_}, result).findLines();
    }
  }
}

}  // namespace gui_objects
