#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "gui/g_util/axis_range.hpp"
#include "gui/g_util/tickpick_utils.hpp"
#include "gui/geometry/base/narrowing.hpp"
#include "gui/geometry/base/numeric.hpp"
#include "gui/geometry/shapes/Point.hpp"

namespace gui_objects::tickpicker {
namespace {

constexpr int kNoTicksFit = 0;
constexpr int kTicksWithoutSearch = 3;
constexpr double kSmallestPositiveDouble = std::numeric_limits<double>::denorm_min();

/// 1, 2 or 5 times a power of ten.
class TickStep {
 public:
  /// The step at or above `spacing` for enclosing ticks, and the one below it for ticks inside.
  /// `spacing` is positive and finite.
  TickStep(double spacing, InOut mode) {
    const double logarithm = fdlibm::log10(spacing);
    exponent_ = truncateToInt(logarithm) - (logarithm < 0 ? 1 : 0);
    double mantissa = spacing / powerOfTen(exponent_);
    if (mode == InOut::Enclosing && mantissa > kMantissas.back()) {
      ++exponent_;
      mantissa /= 10;
    }
    index_ = std::ranges::lower_bound(kMantissas, mantissa) - kMantissas.begin();
    if (index_ == kMantissas.size() || (mode != InOut::Enclosing && index_ > 0)) --index_;
  }

  double value() const { return powerOfTen(exponent_) * kMantissas[index_]; }

  void grow() {
    index_ = (index_ + 1) % kMantissas.size();
    if (index_ == 0) ++exponent_;
  }

 private:
  static constexpr std::array kMantissas{1.0, 2.0, 5.0};

  int exponent_;
  std::size_t index_;
};

/// The tick counts to try. Wide, so that it can be moved past any `int`.
struct CountWindow {
  std::int64_t min;
  std::int64_t max;
};

/// The search for ticks on one range. A candidate is the range from the first tick to the last.
class TickSearch {
 public:
  TickSearch(const AxisRange& limits, InOut mode) : limits_(withWidth(limits)), mode_(mode) {}

  /// Does the work of `calculateLinearTicks`. A count whose ticks would leave the doubles is passed over.
  int run(const CountWindow& window, double* first, double* last) const {
    std::optional<AxisRange> best;
    int bestCount = kNoTicksFit;
    bool leftTheDoubles = false;
    for (std::int64_t count = window.min; count <= window.max; ++count) {
      const auto intervals = static_cast<double>(count - 1);
      const double spacing = spacingFor(intervals);
      if (!(intervals >= 1 && spacing > 0)) return kTicksWithoutSearch;
      const std::optional<AxisRange> candidate = findCandidate(spacing, intervals);
      leftTheDoubles = leftTheDoubles || !candidate;
      if (candidate && improves(*candidate, best)) {
        best = candidate;
        bestCount = static_cast<int>(count);
      }
    }
    if (best) {
      *first = best->lower;
      *last = best->upper;
    }
    // Enclosing ticks are missing only where they would all have left the doubles.
    return !best && leftTheDoubles && enclosing() ? kTicksWithoutSearch : bestCount;
  }

 private:
  static AxisRange withWidth(const AxisRange& limits) {
    constexpr double kMargin = 0.05;
    return limits.upper > limits.lower ? limits : AxisRange{limits.upper - kMargin, limits.lower + kMargin};
  }

  bool enclosing() const { return mode_ == InOut::Enclosing; }

  /// The width of the range over `intervals`, found without forming a width that the doubles cannot hold.
  double spacingFor(double intervals) const {
    const double width = limits_.width();
    return isFinite(width) ? width / intervals : limits_.upper / intervals - limits_.lower / intervals;
  }

  /// The ticks at the smallest step that reaches the upper limit; none when they take more than doubles can hold.
  std::optional<AxisRange> findCandidate(double spacing, double intervals) const {
    if (isInfinite(spacing)) return std::nullopt;
    for (TickStep step(spacing, mode_);; step.grow()) {
      const double size = step.value();
      if (isInfinite(size)) return std::nullopt;
      const double span = size * intervals;
      if (const std::optional<AxisRange> ticks = isFinite(span) ? place(size, span) : placeHalved(size, intervals)) {
        return isInfinite(ticks->lower) || isInfinite(ticks->upper) ? std::nullopt : ticks;
      }
    }
  }

  /// `place` for a span beyond the doubles, on limits halved, where every sum and comparison rounds as it would
  /// have at full scale. Ticks that the doubles cannot hold at full scale come back infinite.
  std::optional<AxisRange> placeHalved(double step, double intervals) const {
    const TickSearch halved({limits_.lower / 2, limits_.upper / 2}, mode_);
    const std::optional<AxisRange> ticks = halved.place(step / 2, step / 2 * intervals);
    if (!ticks) return std::nullopt;
    return AxisRange{ticks->lower * 2, ticks->upper * 2};
  }

  /// Slides ticks at `step` up from the lower limit until they reach the upper one or overflow.
  /// None when they would have to leave the lower limit behind.
  std::optional<AxisRange> place(double step, double span) const {
    constexpr double kSlackInSteps = 0.005;
    for (double first = firstTick(step);;) {
      const double last = lastTick(first, step, span);
      if (enclosing() ? coversUpperLimit(last) : limits_.upper - last <= step) return AxisRange{first, last};
      const double next = first + step;
      if (isInfinite(next) || isInfinite(last)) return AxisRange{next, last};
      // A step below the spacing of doubles moves nothing.
      if (!(next > first && next - limits_.lower <= kSlackInSteps * step)) return std::nullopt;
      first = next;
    }
  }

  double firstTick(double step) const {
    double steps = limits_.lower / step;
    // A limit too near zero for its number of steps to be held still lies on its own side of zero.
    if (steps == 0 && limits_.lower != 0) steps = std::copysign(kSmallestPositiveDouble, limits_.lower);
    if (isAtLimit(roundHalfAway(steps) * step, limits_.lower, step)) return limits_.lower;
    return (enclosing() ? std::floor(steps) : std::ceil(steps)) * step;
  }

  double lastTick(double first, double step, double span) const {
    const double last = first + span;
    // The sum carries the rounding of its terms, which can be far larger than itself.
    const double error = 4 * kEpsilon * std::max(std::fabs(first), span);
    const bool atLimit = isAtLimit(last, limits_.upper, step) || std::fabs(last - limits_.upper) <= error;
    return atLimit && isFinite(last) ? limits_.upper : last;
  }

  bool coversUpperLimit(double last) const {
    return last > limits_.upper || std::fabs(limits_.upper - last) <= std::fabs(last * kEpsilon);
  }

  /// A tie goes to the candidate, which has more ticks. The first enclosing one is taken even if it falls short.
  bool improves(const AxisRange& candidate, const std::optional<AxisRange>& best) const {
    if (enclosing()) {
      return !best ||
             (candidate.lower <= limits_.lower && coversUpperLimit(candidate.upper) && isNoWider(candidate, *best));
    }
    const bool inside =
        candidate.lower >= limits_.lower && candidate.upper - limits_.upper <= std::fabs(limits_.upper * kEpsilon);
    return inside && (best ? isNoWider(*best, candidate) : candidate.width() > 0);
  }

  /// Whether `range` is no wider than `other`, also where the doubles cannot hold their widths.
  static bool isNoWider(const AxisRange& range, const AxisRange& other) {
    if (isFinite(range.width()) && isFinite(other.width())) return range.width() <= other.width();
    return range.halfWidth() <= other.halfWidth();
  }

  AxisRange limits_;
  InOut mode_;
};

/// The windows to try when no count of the preferred one fits.
class WideningWindow {
 public:
  WideningWindow(const CountWindow& preferred, int lowBound, int highBound)
      : preferred_(preferred), current_(preferred), lowBound_(lowBound), highBound_(std::max(highBound, 1)) {}

  const CountWindow& current() const { return current_; }

  /// Moves to the next window, and is false when there is none.
  bool advance() {
    constexpr int kHopelessBound = 100;
    if (highBound_ >= kHopelessBound) return false;
    if (current_.max < highBound_) {
      current_.min = ++current_.max;
    } else if (current_.min <= lowBound_) {
      widenBounds();
    } else {
      current_ = {preferred_.min - ++reachBelow_, preferred_.max};
    }
    return true;
  }

 private:
  void widenBounds() {
    current_ = {preferred_.max + 1, highBound_ + 1};
    reachBelow_ = 0;
    lowBound_ = preferred_.min + 1;
    highBound_ += std::max(highBound_ / 2, 1);
  }

  CountWindow preferred_;
  CountWindow current_;
  std::int64_t reachBelow_ = 0;
  std::int64_t lowBound_;
  int highBound_;
};

double spacingsBetween(double a, double b, double spacing) {
  return spacing == 0 ? positiveInfinity() : std::fabs(a - b) / spacing;
}

}  // namespace

int calculateLinearTicks(double* lower, double* upper, int minTicks, int maxTicks, InOut mode) {
  if (*lower < -kLargestDouble || *upper > kLargestDouble) return kTicksWithoutSearch;
  return TickSearch({*lower, *upper}, mode).run({minTicks, maxTicks}, lower, upper);
}

int pickBiasedTickAndLimits(AxisType /*axis*/, double* lower, double* upper, int minTicks, int maxTicks, int lowBound,
                            int highBound) {
  int count = calculateLinearTicks(lower, upper, minTicks, maxTicks, InOut::Inside);
  WideningWindow window({minTicks, maxTicks}, lowBound, highBound);
  while (count == kNoTicksFit && window.advance()) {
    count = TickSearch({*lower, *upper}, InOut::Inside).run(window.current(), lower, upper);
  }
  return count;
}

void estimateNumberOfTicks(int* minTicks, int* maxTicks, int lowCap, int highCap, const Point2d& end1,
                           const Point2d& end2, double ySpacing, double xSpacing, bool allowLowCap) {
  const double spacings = std::max(spacingsBetween(end1.getX(), end2.getX(), xSpacing),
                                   spacingsBetween(end1.getY(), end2.getY(), ySpacing));
  const int intervals = truncateToInt(spacings);
  const int fitting = intervals < highCap ? intervals + 1 : highCap;
  *maxTicks = std::max(fitting, lowCap);
  *minTicks = fitting > lowCap || allowLowCap ? lowCap : lowCap - 1;
}

}  // namespace gui_objects::tickpicker
