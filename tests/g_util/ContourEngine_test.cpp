/*
 * Compares the contour lines of ContourEngine with results worked by hand and with PlainTracer, a
 * second tracer that serves as the reference for random grids. A ContourInput carries coordinates,
 * heights, range and levels; the engine is given pointers to them and a work space, then adds
 * finished lines to a ContourResult, whose matrix is compared number by number. The remaining
 * tests cover sizes that do not fit, interrupts, failed allocations and the growth and release of
 * the result.
 */
#include "gui/g_util/ContourEngine.hpp"

#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "host/utility/interrupts.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/contours.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using namespace test_support;
using Doubles = std::vector<double>;

Doubles countFromZero(std::size_t count) {
  Doubles values(count);
  std::iota(values.begin(), values.end(), 0);
  return values;
}

/// `z` in columns of `rows`, on whole coordinates, with its true range.
ContourInput unitGrid(std::size_t rows, const Doubles& z, const Doubles& levels) {
  ContourInput in{countFromZero(z.size() / rows), countFromZero(rows), z, kInf, -kInf, levels};
  for (const double value : z) {
    // fmin and fmax pass over NaN, so gaps do not touch the range. A grid of nothing but gaps
    // keeps the inverted range from infinity to minus infinity.
    in.zMin = std::fmin(in.zMin, value);
    in.zMax = std::fmax(in.zMax, value);
  }
  return in;
}

// Each line in a matrix is its level, its number of points and then x and y of each point. The
// rows of z run against y: in "maximum at one point" the 2 is in the last row of the second
// column, and its point is x 1, y 0. So "slope" reads as level 0.5 with 2 points, from (0.5, 1) to
// (0, 0.5).
TEST(ContourEngine, TracesGridsWorkedByHand) {
  struct Case {
    const char* name;
    ContourInput in;
    Doubles matrix;
  };
  // A level equal to the one before it is skipped, but one that returns later is traced again, so
  // the three levels of 0.5 give two lines. At a saddle's mean of 0.5 the lines cut off the
  // corners that hold 1; at 0.25, below the mean, they cut off those that hold 0. A closed line
  // repeats its first point at the end, hence 5 points for 4 crossings.
  const Case cases[] = {
      {"slope", unitGrid(2, {0, 1, 1, 2}, {0.5}), {0.5, 2, 0.5, 1, 0, 0.5}},
      {"levels repeated or out of range",
       unitGrid(2, {0, 1, 1, 2}, {-1, 0.5, 0.5, 3, kNaN, 0.5}),
       {0.5, 2, 0.5, 1, 0, 0.5, 0.5, 2, 0.5, 1, 0, 0.5}},
      {"saddle at its mean", unitGrid(2, {0, 1, 1, 0}, {0.5}), {0.5, 2, 0.5, 1, 1, 0.5, 0.5, 2, 0.5, 0, 0, 0.5}},
      {"saddle below its mean",
       unitGrid(2, {0, 1, 1, 0}, {0.25}),
       {0.25, 2, 0.25, 1, 0, 0.75, 0.25, 2, 0.75, 0, 1, 0.25}},
      {"closed line", unitGrid(3, {0, 0, 0, 0, 2, 0, 0, 0, 0}, {1}), {1, 5, 1, 1.5, 1.5, 1, 1, 0.5, 0.5, 1, 1, 1.5}},
      {"minimum along an edge", unitGrid(2, {0, 0, 1, 1}, {0}), {0, 2, 0, 1, 0, 0}},
      {"maximum at one point", unitGrid(2, {0, 1, 1, 2}, {2}), {2, 1, 1, 0}},
      {"line from a gap", unitGrid(2, {0, 2, 0, 2, kNaN, 2}, {1}), {1, 2, 1, 0.5, 0, 0.5}},
      {"gap beyond the last side probed", unitGrid(2, {0, 2, kNaN, 0}, {1}), {1, 1, 0.5, 0, 1, 1, 0, 0.5}},
      {"infinite values", unitGrid(2, {-kInf, kInf, -kInf, kInf}, {0}), {0, 2, 0, 1, 1, 1}},
      {"interpolation that overflows", unitGrid(2, {-kInf, kInf, -kInf, kInf}, {1e308}), {}},
      {"one row", unitGrid(1, {0, 1, 2}, {0.5}), {}},
      {"one column", unitGrid(3, {0, 1, 2}, {0.5}), {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(traceWithEngine(c.in), c.matrix) << c.name;
    // The reference has to pass the hand-worked cases too, since the random test relies on it.
    EXPECT_EQ(PlainTracer::trace(c.in), c.matrix) << c.name;
  }
}

// Makes one reproducible input per seed. Each draw advances the shared generator, so adding,
// removing or moving one changes every grid that follows from the same seed.
class RandomGrids {
 public:
  explicit RandomGrids(unsigned seed) : random_(seed) {}

  ContourInput next() {
    // Two rows at least, so that there is a cell to trace: 2 to 101 in about a third of the grids,
    // otherwise 2 to 9.
    const std::size_t rows = 2 + below(below(3) == 0 ? 100 : 8);
    Doubles z = heights(rows, 2 + below(below(3) == 0 ? 40 : 8));
    if (below(2) == 0) cutGaps(z, rows);
    if (below(4) == 0) scatterExtremes(z);

    // The level picked out of z makes lines run exactly through a grid point, where ties have to
    // be settled. The braces fix the order of the draws from left to right.
    ContourInput in = unitGrid(rows, z, {0, 1, 0.5, uniform(), z[below(z.size())], extreme()});
    // Now and then the stated minimum is not that of the data. The next line comes afterwards so
    // that the replaced value also serves as a level.
    if (below(8) == 0) in.zMin = in.levels[below(4)];
    in.levels.insert(in.levels.end(), {in.zMin, in.zMax});
    for (Doubles* coordinates : {&in.x, &in.y}) {
      if (below(2) == 0) std::ranges::generate(*coordinates, [&] { return uniform(); });
      if (below(8) == 0) scatterExtremes(*coordinates);
    }
    return in;
  }

 private:
  std::size_t below(std::size_t end) { return random_() % end; }
  double uniform() { return std::uniform_real_distribution<double>(-2, 2)(random_); }

  double extreme() {
    constexpr double kExtremes[] = {kInf, -kInf, DBL_MAX, -DBL_MAX, 1e308, -1e308, 5e-324, -5e-324, -0.0, kNaN};
    return kExtremes[below(std::size(kExtremes))];
  }

  /// Noise, which is full of saddles, or a long wave. Rounding makes plateaus of either.
  Doubles heights(std::size_t rows, std::size_t columns) {
    const bool isNoise = below(2) == 0;
    const bool hasPlateaus = below(2) == 0;
    const double rowRate = uniform() / 10;
    const double columnRate = uniform();
    Doubles z;
    for (const double j : countFromZero(columns)) {
      for (const double i : countFromZero(rows)) {
        // The wave stays within -2 and 2 like the noise, so the same levels cut both, and rounding
        // puts whole stretches exactly on the levels 0 and 1.
        const double height = isNoise ? uniform() : 2 * std::sin(rowRate * i) * std::cos(columnRate * j);
        z.push_back(hasPlateaus ? std::round(height) : height);
      }
    }
    return z;
  }

  void cutGaps(Doubles& z, std::size_t rows) {
    // The added 1 keeps the divisor in below from being 0 when a grid has fewer than 8 values.
    for (std::size_t n = below(1 + z.size() / 8); n > 0; --n) z[below(z.size())] = kNaN;
    const std::size_t corner = below(z.size());
    const std::size_t height = below(rows);
    for (std::size_t column = below(5); column-- > 0;) {
      // Blanks a block up to 4 columns wide. The index runs on into the next column and wraps at
      // the end of the grid: with 5 rows, corner 3 and height 4, the first column of the block
      // covers values 3 to 6.
      for (std::size_t row = 0; row < height; ++row) z[(corner + column * rows + row) % z.size()] = kNaN;
    }
  }

  void scatterExtremes(Doubles& values) {
    // Needs two values or more, because below would otherwise divide by 0.
    for (std::size_t n = 1 + below(values.size() / 2); n > 0; --n) values[below(values.size())] = extreme();
  }

  std::mt19937 random_;
};

TEST(ContourEngine, MatchesAPlainTracerInEveryBitAndInOrder) {
  std::size_t comparedCount = 0;
  for (unsigned seed = 0; seed < 2000; ++seed) {
    const ContourInput in = RandomGrids(seed).next();
    const Doubles expected = PlainTracer::trace(in);
    // Comparing bits tells 0 from -0 and lets a NaN equal itself, neither of which == does.
    ASSERT_TRUE(haveSameBits(traceWithEngine(in, static_cast<int>(seed % 4)), expected)) << "seed " << seed;
    comparedCount += expected.size();
  }
  // Guards against a generator whose grids hardly yield any lines, which would let the loop pass
  // without testing much.
  EXPECT_GT(comparedCount, 1'000'000U);
}

TEST(ContourEngine, RefusesSizesThatDoNotFit) {
  // -2 by -2 has a positive product, so the signs must be checked one by one. 65536 * 32768 is
  // 2^31, one more than an int can hold.
  for (const auto& [m, n] : {std::pair(-1, 2), {2, -1}, {-2, -2}, {0, -1}, {65536, 32768}, {kIntMax, kIntMax}}) {
    EXPECT_EQ(errorIdOf([&] { ContourEngine(m, n); }), "VORLAN:p64bitsize") << m << " x " << n;
  }
  EXPECT_EQ(errorIdOf([] { ContourEngine(2, 2).allocWorkSpace(-1); }), "VORLAN:p64bitsize");
  EXPECT_EQ(errorIdOf([] { ContourResult().append(0, -1, nullptr); }), "VORLAN:p64bitsize");
}

// The engine works on the vectors inside the fixture's input without a copy, so they must stay in
// place while it plots, and setData is needed again once they have been replaced.
class ContourEngineInUse : public testing::Test {
 protected:
  void setData() { engine.setXYZPtrsAndZMinMax(in.x.data(), in.y.data(), in.z.data(), in.zMin, in.zMax); }

  Doubles plot() {
    ContourResult result;
    engine.plotContours(in.levels.data(), static_cast<int>(in.levels.size()), result);
    return takeMatrix(result);
  }

  host::Session session;
  ContourInput in = unitGrid(3, {0, 0, 0, 0, 2, 0, 0, 0, 0}, {1});
  ContourEngine engine{3, 3};
};

TEST_F(ContourEngineInUse, NeedsDataAndAWorkSpaceAndReadsTheDataAnewEachTime) {
  setData();
  EXPECT_THAT(plot(), testing::IsEmpty());
  engine.allocWorkSpace(1);
  EXPECT_EQ(plot(), PlainTracer::trace(in));
  // Changed behind the engine's back, with no new call to setData, and yet the next plot must see
  // the gap.
  in.z[0] = kNaN;
  EXPECT_EQ(plot(), PlainTracer::trace(in));
  engine.setXYZPtrsAndZMinMax(in.x.data(), nullptr, in.z.data(), 0, 2);
  EXPECT_THAT(plot(), testing::IsEmpty());
}

TEST_F(ContourEngineInUse, StopsForAnInterruptAndLeavesItPending) {
  // Across two rows, a line of 11 points at 1.5 and then one of 5001 at 0.5. The work space starts at 1 point and
  // doubles 4 times for the first line and 9 more, at allocations 6 to 14, while the second is traced. The engine
  // polls only every 256 points, so it does not see an interrupt raised within the first line until that is done.
  constexpr std::size_t kColumns = 5000;
  Doubles z(2 * kColumns, 0);
  // The level 1.5 crosses between the rows in columns 0 to 9, and once more where the 2 of column
  // 9 falls to the 1 of column 10: 11 points.
  for (std::size_t j = 0; j < kColumns; ++j) z[2 * j + 1] = j < 10 ? 2 : 1;
  in = unitGrid(2, z, {1.5, 0.5});
  const Doubles firstLine = PlainTracer::trace(unitGrid(2, z, {1.5}));
  // Two numbers for the header and two for each of the 11 points.
  ASSERT_EQ(firstLine.size(), 2 * 12);

  ContourEngine wide(2, kColumns);
  wide.setXYZPtrsAndZMinMax(in.x.data(), in.y.data(), in.z.data(), in.zMin, in.zMax);
  const auto plotInterruptedAt = [&](std::size_t allocation) {
    // Shrinking the work space to 1 again makes every run grow in the same steps. The count of
    // allocations starts when the interrupt is armed, after this call.
    wide.allocWorkSpace(1);
    ContourResult result;
    session.raiseInterruptAtAllocation(allocation);
    wide.plotContours(in.levels.data(), 2, result);
    EXPECT_TRUE(utIsInterruptPending()) << allocation;
    session.clearInterrupt();
    return takeMatrix(result);
  };
  session.raiseInterrupt();
  EXPECT_THAT(plotInterruptedAt(0), testing::IsEmpty()) << "raised before the call";
  for (std::size_t allocation = 6; allocation <= 14; ++allocation) {
    // The line being traced when the interrupt is noticed is dropped whole; only finished lines
    // reach the result.
    EXPECT_EQ(plotInterruptedAt(allocation), firstLine) << allocation;
  }
}

TEST_F(ContourEngineInUse, SurvivesEachAllocationFailure) {
  expectEachAllocationFailureThrows<std::bad_alloc>(session, [&] {
    ContourEngine fresh(3, 3);
    fresh.allocWorkSpace(1);
    fresh.setXYZPtrsAndZMinMax(in.x.data(), in.y.data(), in.z.data(), in.zMin, in.zMax);
    ContourResult result;
    fresh.plotContours(in.levels.data(), 1, result);
  });

  setData();
  engine.allocWorkSpace(1);
  ContourResult result;
  // The 5 points outgrow a work space that starts at 1, so the failure strikes in the middle of
  // the line. The second plot into the same result shows that no part of it was kept.
  session.failAllocation(2);
  EXPECT_THROW(engine.plotContours(in.levels.data(), 1, result), std::bad_alloc);
  engine.plotContours(in.levels.data(), 1, result);
  EXPECT_EQ(takeMatrix(result), PlainTracer::trace(in));
}

TEST_F(ContourEngineInUse, TakesNoMemoryForLinesThatAreNotThere) {
  // Numbers and gaps alternate like a chessboard, so each edge has a gap at one end and no
  // crossing can exist, although level 1 lies within the range. Any allocation would throw.
  in.z = {0, kNaN, 2, kNaN, 0, kNaN, 2, kNaN, 0};
  setData();
  engine.allocWorkSpace(1);
  ContourResult result;
  session.failAllocation(1);
  EXPECT_NO_THROW(engine.plotContours(in.levels.data(), 1, result));
  EXPECT_TRUE(result.isEmpty());
}

TEST(ContourResult, IsEmptyUntilALineComesAndAfterItsRelease) {
  const LeakCheck leakCheck;
  const Real_point points[] = {{1, 2}, {3, 4}};
  ContourResult result;
  result.append(7, 0, nullptr);
  EXPECT_TRUE(result.isEmpty());
  result.append(7, 2, points);
  EXPECT_FALSE(result.isEmpty());

  const ArrayPtr matrix(result.release());
  EXPECT_TRUE(vxGetM(matrix.get()) == 2 && vxGetN(matrix.get()) == 3);
  // Once released, a result ignores further lines instead of starting a new matrix.
  result.append(7, 2, points);
  EXPECT_TRUE(result.isEmpty());
  EXPECT_EQ(result.release(), nullptr);
}

TEST(ContourResult, KeepsItsLinesWhenItsBlockCannotGrowOrBeTrimmed) {
  host::Session session;
  const LeakCheck leakCheck;
  const std::vector<Real_point> points(1000, {1, 2});
  ContourResult result;
  result.append(7, 1, points.data());
  session.failAllocation(1);
  EXPECT_THROW(result.append(8, 1000, points.data()), std::bad_alloc);
  // Still fits the block that could not grow, so the result remains usable after the exception.
  result.append(9, 1, points.data());
  session.failAllocation(1);
  EXPECT_EQ(takeMatrix(result), (Doubles{7, 1, 1, 2, 9, 1, 1, 2}));
  // If the failure were still pending, release would never have tried to trim and the check before
  // it would prove nothing.
  EXPECT_FALSE(session.isAllocationFailurePending()) << "the spare room was not given back";
}

TEST(ContourResult, GrowsGeometrically) {
  host::Session session;
  ContourResult result;
  // Doubling reaches 100,000 lines in about 17 steps, well short of 30, whereas growth line by
  // line would run into the failure.
  session.failAllocation(30);
  const Real_point point{1, 2};
  for (int line = 0; line < 100'000; ++line) result.append(line, 1, &point);
  EXPECT_EQ(takeMatrix(result).size(), 400'000U);
}

}  // namespace
}  // namespace gui_objects
