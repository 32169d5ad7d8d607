/*
 * Traces contour lines through the engine and, separately, through a plain reference tracer, and
 * offers a bitwise comparison for the results. At a level, the reference tries start edges in a
 * fixed order, follows a line from cell to cell until it meets a gap, the border or a used edge,
 * and appends it to the matrix. The order of the starts and the exact form of the arithmetic are
 * therefore part of the result, and changing either can break the match.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

#include "gui/g_util/ContourEngine.hpp"
#include "gui/g_util/ContourResult.hpp"
#include "gui/hostarray/array_access.hpp"

namespace test_support {

struct ContourInput {
  std::vector<double> x;
  std::vector<double> y;
  // Stored column by column, with y.size() values for each x. Row 0 belongs to the last y.
  std::vector<double> z;
  double zMin;
  double zMax;
  std::vector<double> levels;
};

/// The elements of the contour matrix, which `result` gives up.
inline std::vector<double> takeMatrix(gui_objects::ContourResult& result) {
  const gui_objects::ArrayPtr matrix(result.release());
  const std::span<double> elements = gui_objects::dataOf<double>(matrix.get());
  return {elements.begin(), elements.end()};
}

inline std::vector<double> traceWithEngine(const ContourInput& in, int capacity = 0) {
  gui_objects::ContourEngine engine(static_cast<int>(in.y.size()), static_cast<int>(in.x.size()));
  engine.allocWorkSpace(capacity);
  engine.setXYZPtrsAndZMinMax(in.x.data(), in.y.data(), in.z.data(), in.zMin, in.zMax);
  gui_objects::ContourResult result;
  engine.plotContours(in.levels.data(), static_cast<int>(in.levels.size()), result);
  return takeMatrix(result);
}

inline bool haveSameBits(const std::vector<double>& a, const std::vector<double>& b) {
  const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
  return std::ranges::equal(a, b, {}, bits, bits);
}

/// What the engine must match, bit for bit: a tracer that tries every start at every level and probes the sides of a
/// cell one by one. Sides 0 to 3 are the left, the bottom, the right and the top.
class PlainTracer {
 public:
  static std::vector<double> trace(const ContourInput& in) {
    std::vector<double> matrix;
    if (in.x.size() < 2 || in.y.size() < 2) return matrix;
    for (std::size_t k = 0; k < in.levels.size(); ++k) {
      const double level = in.levels[k];
      if (k > 0 && level == in.levels[k - 1]) continue;
      if (in.zMin <= level && level <= in.zMax) PlainTracer(in, level, matrix).findLines();
    }
    return matrix;
  }

 private:
  enum class Probe { Gap, Nothing, Crossing };

  PlainTracer(const ContourInput& in, double level, std::vector<double>& matrix)
      : in_(in), m_(static_cast<int>(in.y.size())), n_(static_cast<int>(in.x.size())), c_(level), matrix_(matrix) {}

  void findLines() {
    // These are the eight outer edges of the 2 by 2 block of cells that touch a NaN, each entered
    // from within the block. Lines that the gap cuts off begin here.
    constexpr int kDi[] = {-2, -2, -1, 0, 1, 1, 0, -1};
    constexpr int kDj[] = {-1, 0, 1, 1, 0, -1, -2, -2};
    constexpr int kSide[] = {1, 1, 0, 0, 3, 3, 2, 2};
    for (int j = 0; j < n_; ++j) {
      for (int i = 0; i < m_; ++i) {
        for (int k = 0; k < 8 && std::isnan(z(i, j)); ++k) start(i + kDi[k], j + kDj[k], kSide[k]);
      }
    }
    for (int j = 0; j <= n_ - 2; ++j) {
      start(0, j, 3);
      start(m_ - 2, j, 1);
    }
    for (int u = 0; u < n_; ++u) {
      // Takes the vertical grid lines from both ends inwards: with n_ = 4 their order is 0, 3, 1,
      // 2.
      for (int i = 0; i <= m_ - 2; ++i) u % 2 == 0 ? start(i, u / 2, 0) : start(i, n_ - u / 2 - 2, 2);
    }
  }

  void start(int i, int j, int side) {
    if (i < 0 || i > m_ - 2 || j < 0 || j > n_ - 2) return;
    i_ = i;
    j_ = j;
    if (probe(side) != Probe::Crossing || !use(side)) return;
    std::vector<Real_point> line{point_};
    for (side = exitSide(side); side >= 0; side = exitSide((side + 2) % 4)) {
      // exitSide may have probed another side last, so point_ has to be set again for the chosen
      // one.
      probe(side);
      if (point_.x != line.back().x || point_.y != line.back().y) line.push_back(point_);
      // The point is stored before this test, so a closed line ends with its starting point
      // repeated. Leaving by side 2 enters the next cell by side 0, hence the (side + 2) % 4
      // above.
      if (!use(side) || !stepAcross(side)) break;
    }
    matrix_.insert(matrix_.end(), {c_, static_cast<double>(line.size())});
    for (const Real_point& point : line) matrix_.insert(matrix_.end(), {point.x, point.y});
  }

  /// Negative when the line ends in this cell.
  int exitSide(int entry) {
    const int s1 = (entry + 1) % 4;
    const int s3 = (entry + 3) % 4;
    if (probe(s1) == Probe::Crossing) {
      // The sides s1 and s3 touch all four corners between them, so a NaN in the cell shows up
      // here.
      if (probe(s3) == Probe::Gap) return -1;
      if (probe(s3) == Probe::Nothing) return s1;
      const double corner = z(i_, j_);
      // All four sides are crossed, and the mean stands for the centre to decide which corners are
      // joined. With 1 at the top left and bottom right, 0 at the others and level 0.4, the mean
      // is 0.5. Corner and level lie on either side of it, so a line from the left (0) leaves by
      // the bottom (1) and cuts off the low corner.
      const double mean = 0.25 * (corner + z(i_ + 1, j_) + z(i_, j_ + 1) + z(i_ + 1, j_ + 1));
      const bool sameSide = (mean > corner && mean > c_) || (corner >= mean && c_ >= mean);
      return (sameSide && s1 % 2 == 1) || (!sameSide && s1 % 2 == 0) ? s3 : s1;
    }
    for (const int side : {s1, (entry + 2) % 4, s3}) {
      if (probe(side) == Probe::Gap) return -1;
      if (probe(side) == Probe::Crossing) return side;
    }
    return -1;
  }

  /// Leaves a crossing in `point_`.
  Probe probe(int side) {
    const int i = side == 1 ? i_ + 1 : i_;
    const int j = side == 2 ? j_ + 1 : j_;
    // Infinities become the largest finite values so that they can be interpolated, while NaN
    // passes through clamp unchanged.
    const double p = std::clamp(z(i, j), -DBL_MAX, DBL_MAX);
    const double q = std::clamp(side % 2 == 0 ? z(i + 1, j) : z(i, j + 1), -DBL_MAX, DBL_MAX);
    if (std::isnan(p) || std::isnan(q)) return Probe::Gap;
    if (!crosses(p, q)) return Probe::Nothing;

    const double d = p - q;
    if (side % 2 == 0) {
      // The difference of two huge values can overflow, and the crossing is then put at row i.
      // Otherwise p = 2, q = 6 and level 3 between y = 10 and y = 8 give slope -0.5 and a crossing
      // at 9.5.
      const double slope = std::fabs(d) <= DBL_MAX ? (y(i) - y(i + 1)) / d : 0;
      point_ = {in_.x[j], slope * (c_ - p) + y(i)};
    } else {
      point_ = {(in_.x[j] - in_.x[j + 1]) / d * (c_ - p) + in_.x[j], y(i)};
    }
    return std::isfinite(point_.x) && std::isfinite(point_.y) ? Probe::Crossing : Probe::Nothing;
  }

  bool crosses(double p, double q) const {
    // Normally the lower end must be below the level and the upper end at or above it. At the
    // minimum nothing is below, so an edge that rises from the level counts instead. Equal ends
    // never cross, which keeps d from being zero.
    if (c_ == in_.zMin) return p != q && std::min(p, q) <= c_;
    return p <= q ? p < c_ && c_ <= q : q < c_ && c_ <= p;
  }

  /// False when the edge was used already.
  bool use(int side) { return used_.emplace(i_ + (side == 1), j_ + (side == 2), side % 2).second; }

  bool stepAcross(int side) {
    if (side == 0) return --j_ >= 0;
    if (side == 1) return ++i_ < m_ - 1;
    if (side == 2) return ++j_ < n_ - 1;
    return --i_ >= 0;
  }

  double z(int i, int j) const { return in_.z[j * m_ + i]; }
  double y(int row) const { return in_.y[m_ - 1 - row]; }

  const ContourInput& in_;
  int m_;
  int n_;
  double c_;
  std::vector<double>& matrix_;
  // An edge shared by two cells has one key: the right side of cell (2, 3) and the left side of
  // cell (2, 4) are both (2, 4, 0).
  std::set<std::tuple<int, int, int>> used_;
  int i_ = 0;
  int j_ = 0;
  Real_point point_{};
};

}  // namespace test_support
