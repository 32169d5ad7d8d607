/*
 * Checks tick selection from the bottom up: counts and end values for linear and log ranges, the
 * positions made from them, the ticks stored on an axis, and the rounding of limits to nice
 * values. A stored axis keeps what the picker sets, so tests read ticks, count, offset and limits
 * back from it. Broad sweeps compare linear results with a rule for round steps instead of listed
 * numbers. Extreme, reversed, infinite and NaN limits appear throughout, since the picker must end
 * with drawable ticks for them too.
 */
#include "gui/g_util/tickpick_utils.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "gui/geometry/shapes/Point.hpp"
#include "tests/support/StoredAxis.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects::tickpicker {
namespace {

using Limits = std::pair<double, double>;
using Ticks = std::vector<double>;
using testing::PrintToString;

constexpr AxisType kX = AxisType::X;
constexpr AxisScale kLinear = AxisScale::Linear;
constexpr AxisScale kLog = AxisScale::Log;

// Uses an absolute tolerance, which suits ticks of ordinary size; the tests on huge ranges scale
// their own.
auto areAt(const Ticks& expected) { return testing::Pointwise(testing::DoubleNear(1e-14), expected); }
auto areAt(const Limits& expected) {
  return testing::Pair(testing::NanSensitiveDoubleEq(expected.first), testing::NanSensitiveDoubleEq(expected.second));
}

Ticks powersOfTen(Ticks exponents, double sign = 1) {
  for (double& x : exponents) x = sign * std::pow(10, x);
  return exponents;
}

Ticks ticksOn(const Limits& limits, AxisScale scale) {
  // Runs the whole picker on a fresh axis with 2 and 10 as the tick arguments, and checks on each
  // use that the stored ticks can be drawn.
  StoredAxis axis(limits.first, limits.second, scale);
  computeAxisTicks(axis, kX, 2, 10);
  EXPECT_TRUE(axis.hasDrawableTicks()) << PrintToString(limits) << " has " << PrintToString(axis.ticks);
  return axis.ticks;
}

/// Whether the ticks are every multiple of one step of 1, 2 or 5 times a power of ten, from the first to the last.
/// Doubles hold few such multiples exactly, so each tick need only come as near as the picker's arithmetic can: within
/// 8 ε of the largest tick, where the picker's sum of a tick and a span rounds and may be put on a limit, and within
/// three of the smallest doubles per step from zero, since a power of ten below the normal doubles and its multiple
/// each round to those. A tick on a limit may be off by the ten-billionth of a step that the picker puts down to
/// rounding. Zero is exact.
testing::AssertionResult areRound(const Ticks& ticks, const Limits& limits) {
  using Wide = long double;  // Holds each multiple, even beyond the doubles, far nearer than the ticks must be.
  static_assert(std::numeric_limits<Wide>::digits >= 64 && std::numeric_limits<Wide>::max_exponent10 > 310);
  constexpr double kShareOnALimit = 1e-10;
  // Fewer than two ticks define no step, so there is nothing to compare.
  if (ticks.size() < 2) return testing::AssertionSuccess();

  // Averages over the whole run, so the rounding of single ticks hardly affects the step found.
  const Wide gap = (Wide{ticks.back()} - ticks.front()) / static_cast<Wide>(ticks.size() - 1);
  const Wide power = std::pow(Wide{10}, std::floor(std::log10(gap)));
  Wide step = power;
  // Distances are compared as ratios. The 10 is needed because a gap just under a power of ten is
  // filed under the power below: 0.0999 gives 0.01, and 10 times that is the true step of 0.1.
  for (const Wide mantissa : {2, 5, 10}) {
    if (std::fabs(std::log(gap / (mantissa * power))) < std::fabs(std::log(gap / step))) step = mantissa * power;
  }
  const Wide largest = std::max(std::fabs(ticks.front()), std::fabs(ticks.back()));
  const Wide first = std::round(ticks.front() / step);
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const Wide multiple = (first + static_cast<Wide>(i)) * step;
    const bool onALimit = ticks[i] == limits.first || ticks[i] == limits.second;
    const Wide near = 8 * DBL_EPSILON * largest + 3 * std::fabs(multiple / step) * DBL_TRUE_MIN;
    const Wide tolerance = onALimit ? std::max(near, kShareOnALimit * step) : multiple == 0 ? 0 : near;
    // Written as a negated comparison so that a NaN tick fails as well.
    if (!(std::fabs(ticks[i] - multiple) <= tolerance)) {
      return testing::AssertionFailure() << PrintToString(ticks) << " has " << PrintToString(ticks[i])
                                         << " off a step of " << static_cast<double>(step);
    }
  }
  return testing::AssertionSuccess();
}

Ticks positions(AxisDescriptor& axis, int count, const Limits& ends, const Limits& limits, AxisScale scale) {
  // The smart pointer owns the record, and the values are copied out before it is released.
  const TickDataPtr record(
      calculateTickMarkPos(axis, kX, count, ends.first, ends.second, limits.first, limits.second, scale));
  return {record->values, record->values + record->count};
}

TEST(LinearTicks, FindsTheRoundStepNearestToTheLimits) {
  struct Case {
    Limits limits;
    int minTicks, maxTicks;
    InOut mode;
    int count;
    Limits ends;
  };
  // Enclosing moves the ends outward to multiples of the step, and Inside moves them inward: 0.13
  // to 0.87 gives 0.2 to 0.8 in steps of 0.1. Equal limits are spread first, so 5 becomes 4.95 to
  // 5.05, and reversed limits are accepted. With two ticks, -0.001 counts as 0 beside a step of 2.
  // Near the end of the doubles -1.01e308 stops at -1.5e308, because -2e308 could not be held.
  const Case cases[] = {{{0, 1}, 3, 7, InOut::Enclosing, 6, {0, 1}},
                        {{0.13, 0.87}, 3, 7, InOut::Inside, 7, {0.2, 0.8}},
                        {{-130, 870}, 3, 7, InOut::Enclosing, 7, {-200, 1000}},
                        {{5, 5}, 3, 7, InOut::Enclosing, 3, {4.95, 5.05}},
                        {{3, 1}, 3, 7, InOut::Enclosing, 7, {0.5, 3.5}},
                        {{-0.001, 1}, 2, 2, InOut::Enclosing, 2, {0, 2}},
                        {{0, 1e308}, 4, 11, InOut::Enclosing, 11, {0, 1e308}},
                        {{-1.3e308, 0}, 3, 7, InOut::Enclosing, 4, {-1.5e308, 0}},
                        {{-1.01e308, 0}, 5, 6, InOut::Enclosing, 5, {-1.5e308, 5e307}},
                        {{-1e-300, 1e30}, 3, 7, InOut::Enclosing, 7, {-2e29, 1e30}}};
  // Copies the case because the call writes the new ends through the pointers.
  for (Case c : cases) {
    SCOPED_TRACE(PrintToString(c.limits));
    EXPECT_EQ(calculateLinearTicks(&c.limits.first, &c.limits.second, c.minTicks, c.maxTicks, c.mode), c.count);
    EXPECT_THAT(c.limits, areAt(c.ends));
  }
}

TEST(LinearTicks, LeavesTheLimitsAloneWhenItFails) {
  struct Case {
    Limits limits;
    int minTicks, maxTicks;
    InOut mode;
    int result;
  };
  // Only 4 or 7 ticks fit inside 0.13 to 0.87, so a window of 5 to 6 yields 0. The other inputs
  // cannot be worked with, such as an infinite limit or a least count of 1, and yield 3. That
  // number can also be a real count, so unchanged limits are part of what is checked.
  const Case cases[] = {{{0.13, 0.87}, 5, 6, InOut::Inside, 0},        {{0.13, 0.87}, 1, 7, InOut::Inside, 3},
                        {{-kInf, 1}, 4, 7, InOut::Enclosing, 3},       {{0, kNaN}, 4, 7, InOut::Enclosing, 3},
                        {{1e308, DBL_MAX}, 3, 7, InOut::Enclosing, 3}, {{1e17, 1e17}, 4, 7, InOut::Inside, 3},
                        {{0, DBL_TRUE_MIN}, 4, 7, InOut::Inside, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(PrintToString(c.limits));
    Limits limits = c.limits;
    EXPECT_EQ(calculateLinearTicks(&limits.first, &limits.second, c.minTicks, c.maxTicks, c.mode), c.result);
    EXPECT_THAT(limits, areAt(c.limits));
  }
}

TEST(LinearTicks, WidensTheWindowUpwardFirstAndAlwaysEnds) {
  // Only 2, 4, 7, 14 and 15 ticks fit this range.
  struct Case {
    int minTicks, maxTicks, lowBound, highBound, count;
  };
  // No step gives 5 or 6 ticks, so the window has to widen. With room up to 10 it finds 7 first;
  // when 6 is already the upper bound it goes down and finds 4.
  const Case cases[] = {{5, 6, 2, 10, 7}, {5, 6, 2, 6, 4}, {5, 6, 2, 100, 0}, {10, 11, 10, 11, 15}, {10, 11, 10, 1, 7}};
  for (const Case& c : cases) {
    Limits limits(0.13, 0.87);
    EXPECT_EQ(
        pickBiasedTickAndLimits(kX, &limits.first, &limits.second, c.minTicks, c.maxTicks, c.lowBound, c.highBound),
        c.count)
        << c.minTicks << ' ' << c.highBound;
  }
}

TEST(LinearTicks, EstimatesTheWindowFromTheLengthInPixels) {
  struct Case {
    Point2d end;
    double xSpacing;
    bool allowLowCap;
    std::pair<int, int> window;
  };
  // A run of 300 pixels at a spacing of 50 holds 6 gaps, hence at most 7 ticks, whichever way it
  // points. A spacing of 0 sets no bound of its own and the given maximum of 11 stands. For 100
  // pixels the maximum falls to 3, and the last argument decides whether the minimum stays at 3 or
  // drops to 2.
  const Case cases[] = {{{-300, 0}, 50, true, {3, 7}}, {{300, 160}, 50, true, {3, 9}}, {{300, 0}, 0, true, {3, 11}},
                        {{100, 0}, 50, true, {3, 3}},  {{100, 0}, 50, false, {2, 3}},  {{10, 0}, 50, false, {2, 3}},
                        {{10, 0}, 50, true, {3, 3}}};
  for (const Case& c : cases) {
    std::pair<int, int> window;
    estimateNumberOfTicks(&window.first, &window.second, 3, 11, {}, c.end, 20, c.xSpacing, c.allowLowCap);
    EXPECT_EQ(window, c.window) << c.end;
  }
}

TEST(LinearTicks, NiceLimitsOnlyEverWiden) {
  StoredAxis axis(-0.001, 1);
  axis.minTicks = axis.maxTicks = 2;
  Limits nice;
  findNiceLinearLimits(axis, kX, nice.first, nice.second);
  // The same range and window above moves the lower end from -0.001 up to 0. As a limit that would
  // cut off data, so the lower value stays and only the upper one moves.
  EXPECT_EQ(nice, Limits(-0.001, 2));
}

TEST(LogTicks, ChoosesDecadesThatDoublesCanHold) {
  struct Case {
    Limits limits;
    int maxTicks;
    LimitType type;
    int count;
    Limits result;
  };
  // The type decides whether the ends come back as values or as exponents: 1 to 1000 is either {1,
  // 1000} or {0, 3}. The count is kept down by skipping decades, so 1e20 with at most 7 ticks gets
  // one every 5 decades. 1004 is close enough to count as 1000. As a value, an end beyond the
  // doubles becomes DBL_MAX, while as an exponent it may be 309. Without a whole decade, as in 2
  // to 7, the exact exponents are returned.
  const Case cases[] = {{{1, 1000}, 10, LimitType::Powers, 4, {1, 1000}},
                        {{1, 1000}, 10, LimitType::Exponents, 4, {0, 3}},
                        {{0.02, 1004}, 10, LimitType::Exponents, 6, {-2, 3}},
                        {{2, 7}, 10, LimitType::Exponents, 9, {std::log10(2), std::log10(7)}},
                        {{1, 1e20}, 7, LimitType::Exponents, 5, {0, 20}},
                        {{2, 2e5}, 2, LimitType::Exponents, 2, {2, 4}},
                        {{DBL_TRUE_MIN, 1e308}, 10, LimitType::Powers, 9, {DBL_TRUE_MIN, DBL_MAX}},
                        {{DBL_TRUE_MIN, 1e308}, 10, LimitType::Exponents, 7, {-300, 300}},
                        {{1e307, DBL_MAX}, 10, LimitType::Exponents, 5, {307, 309}},
                        {{2, kInf}, 10, LimitType::Powers, 3, {1, DBL_MAX}}};
  for (Case c : cases) {
    SCOPED_TRACE(PrintToString(c.limits));
    EXPECT_EQ(calculateLogTicks(&c.limits.first, &c.limits.second, c.maxTicks, c.type), c.count);
    EXPECT_THAT(c.limits, areAt(c.result));
  }
}

TEST(TickPositions, AddsALimitThatLiesAWholeStepAboveTheOuterTick) {
  StoredAxis axis(0, 1);
  // The step is 1, and an offset of 2 makes the first kept tick 0 + 2 * 1 = 2. Three ticks reach
  // 4, and then the limits 1.5 and 5 are added at the ends, which raises the stored count to 5.
  axis.count = 3;
  axis.offset = 2;
  EXPECT_EQ(positions(axis, 3, {0, 2}, {1.5, 5}, kLinear), Ticks({1.5, 2, 3, 4, 5}));
  EXPECT_EQ(axis.count, 5);
}

TEST(TickPositions, StaysInsideItsArrayWhateverTheCounts) {
  // Stores nothing it is told, so the picker cannot rely on reading back a count that it has just
  // set.
  struct Forgetful : test::NullAxisDescriptor {
    void reservedOperation() override {}
  } forgetful;
  const test_support::LeakCheck leakCheck;
  EXPECT_EQ(positions(forgetful, 50, {0, 1}, {0, 2}, kLinear), Ticks());
  computeAxisTicks(forgetful, 2, 10);

  StoredAxis axis(0, 1);
  // A stored count far above the number of ticks asked for must not lead to reads or writes past
  // the array.
  axis.count = 100;
  EXPECT_EQ(positions(axis, 1, {0.5, 0.5}, {0, 1}, kLinear), Ticks({0.5}));
  EXPECT_EQ(positions(axis, 0, {0, 1}, {0, 1}, kLinear), Ticks({0, 1}));
  EXPECT_EQ(positions(axis, kIntMin, {2, 3}, {0, 1}, kLinear), Ticks());
  // This value is neither of the two scales, and no ticks are made for it.
  EXPECT_EQ(positions(axis, 3, {0, 1}, {0, 1}, static_cast<AxisScale>(2)), Ticks());
  EXPECT_THAT(positions(axis, 2, {-1, 0}, {-1, 1}, kLog), areAt(Ticks{0.1, 1, -10, -1}));
}

TEST(TickPositions, ALogRangeWithoutTwoDecadesGetsItsOneOrRoundFractions) {
  struct Case {
    int count;
    Limits ends;
    Ticks exponents;
  };
  // The ends are exponents. A single decade between them is used alone, so 0.5 to 1.5 gives 10^1.
  // With no decade inside, the exponents are split into round fractions as far as the count
  // allows: 0.2 to 0.8 takes steps of 0.2 for five ticks and 0.3 for three. If nothing round fits,
  // the two ends remain.
  const Case cases[] = {
      {5, {0.5, 1.5}, {1}},        {5, {0.2, 0.8}, {0.2, 0.4, 0.6, 0.8}}, {3, {0.2, 0.8}, {0.2, 0.5, 0.8}},
      {3, {0.2, 0.7}, {0.2, 0.7}}, {1, {0.2, 0.8}, {0.2, 0.8}},           {9, {0.305, 0.335}, {0.31, 0.32, 0.33}}};
  for (const Case& c : cases) {
    StoredAxis axis(1, 100, kLog);
    EXPECT_THAT(positions(axis, c.count, c.ends, axis.limits, kLog), areAt(powersOfTen(c.exponents)));
    EXPECT_EQ(axis.count, std::ssize(c.exponents));
  }
}

TEST(AxisTicks, PlacesRoundTicksOnLinearAndLogAxes) {
  EXPECT_THAT(ticksOn({-0.9, 0.4}, kLinear), areAt(Ticks{-0.8, -0.6, -0.4, -0.2, 0, 0.2, 0.4}));
  EXPECT_THAT(ticksOn({0, 0.7}, kLinear), areAt(Ticks{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}));
  // Doubles lie 2 apart here, so no tick can fall between the limits.
  EXPECT_EQ(ticksOn({1e16, 1e16 + 2}, kLinear), Ticks({1e16, 1e16 + 2}));
  EXPECT_EQ(ticksOn({5, 5}, kLinear), Ticks({5}));
  EXPECT_EQ(ticksOn({0.5, 2000}, kLog), Ticks({1, 10, 100, 1000}));
  EXPECT_EQ(ticksOn({-1000, -1}, kLog), Ticks({-1000, -100, -10, -1}));
  // Compared exactly, because 1e23 has no exact double and a computed power may land on its
  // neighbour. A tick that missed the limit by one spacing could fall outside the axis.
  EXPECT_EQ(ticksOn({1e21, 1e23}, kLog), Ticks({1e21, 1e22, 1e23}));
  EXPECT_EQ(ticksOn({9e22, 1e23}, kLog).back(), 1e23);
  // No decade lies between -7 and -2, so the ticks are fractional powers, listed with falling
  // exponents to keep the values ascending.
  EXPECT_THAT(ticksOn({-7, -2}, kLog), areAt(powersOfTen({0.8, 0.7, 0.6, 0.5, 0.4}, -1)));
}

TEST(AxisTicks, OneDecimalLimitsGetEveryMultipleOfARoundStep) {
  for (int from = -30; from < 30; ++from) {
    for (int to = from + 1; to <= 30; ++to) {
      const Ticks ticks = ticksOn({from / 10.0, to / 10.0}, kLinear);
      SCOPED_TRACE(PrintToString(Limits(from, to)) + PrintToString(ticks));
      ASSERT_GE(ticks.size(), 2U);
      // Works in whole hundredths from here on, so finding the multiples needs no rounding.
      const auto hundredths = static_cast<int>(std::lround((ticks[1] - ticks[0]) * 100));
      ASSERT_THAT(hundredths, testing::AnyOf(1, 2, 5, 10, 20, 50, 100, 200));

      std::vector<testing::Matcher<double>> multiples;
      for (int k = from * 10; k <= to * 10; ++k) {
        // Zero and ticks on a limit must be the exact doubles. Both k / 100.0 and from / 10.0 are
        // rounded once from the same quotient, so they agree at the limits.
        const bool mustBeExact = k == 0 || k == from * 10 || k == to * 10;
        if (k % hundredths == 0) multiples.push_back(testing::DoubleNear(k / 100.0, mustBeExact ? 0 : 1e-14));
      }
      ASSERT_THAT(ticks, testing::ElementsAreArray(multiples));
    }
  }
}

TEST(AxisTicks, RangesNearTheEndsOfTheDoublesGetRoundTicks) {
  struct Case {
    Limits limits;
    Ticks ticks;
  };
  // Several of these spans, such as -1e308 to DBL_MAX, overflow when the limits are subtracted,
  // and the steps for 0 to DBL_MIN lie below the normal doubles.
  const Case cases[] = {{{1e308, DBL_MAX}, {1e308, 1.2e308, 1.4e308, 1.6e308}},
                        {{1.5e308, 1.7e308}, {1.5e308, 1.55e308, 1.6e308, 1.65e308, 1.7e308}},
                        {{-1e308, 0}, {-1e308, -8e307, -6e307, -4e307, -2e307, 0}},
                        {{0, DBL_MAX}, {0, 5e307, 1e308, 1.5e308}},
                        {{-1e308, 1e308}, {-1e308, -5e307, 0, 5e307, 1e308}},
                        {{-1e308, DBL_MAX}, {-1e308, -5e307, 0, 5e307, 1e308, 1.5e308}},
                        {{-DBL_MAX, DBL_MAX}, {-1.5e308, -1e308, -5e307, 0, 5e307, 1e308, 1.5e308}},
                        {{DBL_MIN, DBL_MAX}, {5e307, 1e308, 1.5e308}},
                        {{0, DBL_MIN}, {0, 5e-309, 1e-308, 1.5e-308, 2e-308}}};
  for (const Case& c : cases) {
    // Scales the tolerance to the ticks, since 1e-14 by itself would mean exact equality near
    // 1e308 and accept anything near 1e-308.
    const double largest = std::max(std::fabs(c.ticks.front()), std::fabs(c.ticks.back()));
    EXPECT_THAT(ticksOn(c.limits, kLinear), testing::Pointwise(testing::DoubleNear(1e-14 * largest), c.ticks))
        << PrintToString(c.limits);
  }
}

TEST(AxisTicks, AnyPairOfDoublesGivesDrawableTicks) {
  Ticks values = {0,    DBL_TRUE_MIN, DBL_MIN, 1,     1.000000000000001, 2,    5,   7,
                  1e16, 1e16 + 2,     1e17,    1e308, DBL_MAX,           kInf, kNaN};
  // Loops over a copy, because appending to the vector being iterated would invalidate its
  // iterators.
  for (const double value : Ticks(values)) values.push_back(-value);
  for (const double lower : values) {
    for (const double upper : values) {
      for (const AxisScale scale : {kLinear, kLog}) {
        // The 30 values are paired in both orders and with themselves, so reversed, equal and
        // non-finite limits are included.
        StoredAxis axis(lower, upper, scale);
        const Ticks ticks = ticksOn(axis.limits, scale);
        if (scale == kLinear) {
          EXPECT_TRUE(areRound(ticks, axis.limits)) << "for " << PrintToString(Limits{lower, upper});
        }
        // Changes the limits of the same axis, so the ticks are picked and judged again against
        // the new ones.
        nicefyLimits(axis, kX);
        const Ticks nice = ticksOn(axis.limits, scale);
        if (scale == kLinear) {
          EXPECT_TRUE(areRound(nice, axis.limits))
              << "for " << PrintToString(Limits{lower, upper}) << " with nice limits";
        }
      }
    }
  }
}

TEST(AxisTicks, OnlyCountsTheTicksThatTheUserGave) {
  StoredAxis axis(0, 1);
  axis.ticksAreAuto = false;
  // Within the limits 0 to 1 only 0 and 1 count; NaN is passed over. The offset of 2 skips the
  // ticks below the lower limit, and the list itself stays as the user gave it.
  axis.ticks = {-2, -1, 0, kNaN, 1, 3};
  axis.count = 9;
  computeAxisTicks(axis, kX, 2, 10);
  EXPECT_EQ(axis.count, 2);
  EXPECT_EQ(axis.offset, 2);
  EXPECT_EQ(axis.ticks.size(), 6U);
}

TEST(AxisTicks, AFailedAllocationLeaksNothingAndLeavesTheCountMatchingTheRecord) {
  struct Insistent : StoredAxis {
    using StoredAxis::StoredAxis;
    // Raises the count behind the picker's back, so with 21 the record has to hold more ticks than
    // the 6 that were worked out for 0 to 1.
    void setOffsetToGoodTick(AxisType, int) override { count = std::max(count, leastCount); }
    int leastCount = 0;
  };
  host::Session session;
  for (const int leastCount : {0, 21}) {
    Insistent axis(0, 1);
    axis.leastCount = leastCount;
    axis.ticks = {0, 1};
    axis.count = 2;
    test_support::expectEachAllocationFailureThrows<foundation::core::except::bad_alloc>(session, [&] {
      // Runs at the start of each attempt and so inspects what the last failure left behind. A
      // count larger than the stored record would fail here.
      EXPECT_TRUE(axis.hasDrawableTicks()) << "after the previous failure";
      computeAxisTicks(axis, kX, 2, 10);
    });
    EXPECT_EQ(std::ssize(axis.ticks), std::max(leastCount, 6));
    test_support::expectEachAllocationFailureThrows<foundation::core::except::bad_alloc>(
        session, [&] { positions(axis, 3, {0, 1}, axis.limits, kLinear); });
  }
}

TEST(NiceLimits, RoundsOutwardByAtMostAQuarterOfTheRange) {
  struct Case {
    AxisScale scale;
    Limits limits, nice;
  };
  // Log ranges are measured in exponents. 1.5 to 200 spans 2.13 decades, so a move may take up to
  // 0.53: going down to 1 costs 0.18 and is made, but going up to 1000 would cost 0.70 and is not.
  // An unknown scale keeps its limits.
  const Case cases[] = {{kLinear, {0.13, 0.87}, {0, 1}}, {kLinear, {0, 6.1}, {0, 6.1}},
                        {kLog, {2, 7e4}, {1, 1e5}},      {kLog, {1.5, 200}, {1, 200}},
                        {kLog, {8, 900}, {8, 1000}},     {kLog, {-200, -1.5}, {-200, -1}},
                        {kLog, {0, 0}, {0, 0}},          {static_cast<AxisScale>(2), {0.13, 0.87}, {0.13, 0.87}}};
  for (const Case& c : cases) {
    StoredAxis axis(c.limits.first, c.limits.second, c.scale);
    nicefyLimits(axis, kX);
    EXPECT_EQ(axis.limits, c.nice);
    EXPECT_EQ(axis.chosenLimits, c.nice);
  }
}

TEST(NiceLimits, MovesALogAxisOffZeroOnEitherSide) {
  struct Case {
    double far, innermost;
    bool automatic;
    Limits nice;
  };
  // With no usable innermost value, the inner limit comes from the far one: a manual 0.5 gives
  // 0.05, and an automatic 100 gives 1. An innermost value of 0.02 below the far limit of 70 is
  // used as it is for manual limits and rounded outward to 0.01 for automatic ones.
  const Case cases[] = {{100, DBL_MAX, true, {1, 100}}, {0.5, DBL_MAX, false, {0.05, 0.5}},
                        {100, kNaN, true, {1, 100}},    {70, 0.02, true, {0.01, 100}},
                        {70, 0.02, false, {0.02, 70}},  {5, 10, true, {10, 100}},
                        {5, 10, false, {0.5, 5}},       {5, 5, true, {5, 50}}};
  for (const Case& c : cases) {
    for (const bool negative : {false, true}) {
      // The positive axis runs from -3 and so spans zero, while the negative one ends at zero.
      // Their results must mirror each other, with the ends swapped.
      StoredAxis axis(negative ? -c.far : -3, negative ? 0 : c.far, kLog);
      axis.innermost = c.innermost;
      axis.limitsAreAuto = c.automatic;
      nicefyLimits(axis, kX);
      EXPECT_EQ(axis.limits, negative ? Limits(-c.nice.second, -c.nice.first) : c.nice);
      // Limits count as chosen by the picker only in automatic mode; manual ones are adjusted
      // without that.
      EXPECT_EQ(axis.chosenLimits.has_value(), c.automatic);
    }
  }
}

TEST(NiceLimits, LogsItsValuesUnlessTheLimitsAreNotItsToChoose) {
  host::Session session;
  session.captureOutput();
  foundation::log::local::admin::set("graphics::layout::Axes=1");
  StoredAxis axis(0.13, 0.87);
  axis.ratiosAreManual = true;
  // Neither this call nor the next may choose limits, first because the ratios are manual and then
  // because the limits are. The records are collected once at the end, so the four expected lines
  // also prove that these two calls logged nothing.
  nicefyLimits(axis);
  axis.ratiosAreManual = axis.limitsAreAuto = false;
  nicefyLimits(axis);
  EXPECT_EQ(axis.limits, Limits(0.13, 0.87));
  axis.limitsAreAuto = true;
  nicefyLimits(axis, kX);
  foundation::log::local::admin::set("");

  std::vector<std::string> lines;
  for (const foundation::log::Record& record : session.takeLogRecords()) lines.push_back(record.message);
  EXPECT_THAT(lines, testing::ElementsAre(" mintics=3", " maxtics=7", " niceMin=0", " niceMax=1"));
  EXPECT_EQ(axis.count, 6);
}

}  // namespace
}  // namespace gui_objects::tickpicker
