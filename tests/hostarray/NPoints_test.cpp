/*
 * Converts numeric matrices to point lists and checks the values, the refusals, the copying and
 * the behaviour when memory runs out. Most results pass through one helper that copies the points
 * out and frees the list, so a list must not be used after it.
 */
#include "gui/hostarray/NPoints.hpp"

#include <memory>
#include <utility>
#include <vector>

#include "host/array/char_arrays.hpp"
#include "host/array/errors.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using foundation::core::except::bad_alloc;
using host::OwnedArray;
using test_support::makeArray;
using Points = std::vector<std::pair<int, int>>;

/// Frees the list and gives its x and y.
Points consume(NPoints* list) {
  Points points;
  for (int i = 0; i < list->count; ++i) points.emplace_back(list->points[i].h, list->points[i].v);
  free_NPoints(list);
  return points;
}

Points pointsOf(const OwnedArray& array) { return consume(Matrix_to_NPoints(array.get())); }

TEST(NPoints, TruncatesTheColumnsAndWrapsThemInto16Bits) {
  // Elements are stored by column, so the second point is -3.5 and 40000; the latter becomes 40000
  // - 65536 = -25536.
  EXPECT_EQ(pointsOf(makeArray<double>({2, 2}, {10.9, -3.5, 20.2, 40000})), (Points{{10, 20}, {-3, -25536}}));
  // 1e10 gives -1, the low 16 bits of the largest 32-bit integer, where wrapping it directly would
  // give -7168.
  EXPECT_EQ(pointsOf(makeArray<double>({2, 2}, {kNaN, 1e10, -kInf, kInf})), (Points{{0, 0}, {-1, -1}}));
  // Real and imaginary parts alternate, and the imaginary 9s are dropped.
  EXPECT_EQ(pointsOf(makeArray<std::int8_t>({2, 2}, {1, 9, 2, 9, 3, 9, 4, 9}, vxComplexity::Complex)),
            (Points{{1, 3}, {2, 4}}));
  EXPECT_EQ(pointsOf(makeArray<double>({0, 2}, {})), Points{});
}

TEST(NPoints, RefusesWhatIsNotTwoColumnsOfNumbers) {
  const test_support::LeakCheck leakCheck;
  EXPECT_EQ(errorIdOf([] { pointsOf(OwnedArray(vxCreateString("abc"))); }), "VORLAN:gui:npoints:MustBeNumeric");
  EXPECT_EQ(errorIdOf([] { pointsOf(makeArray<double>({2, 1}, {1, 2})); }), "VORLAN:gui:npoints:MustHave2Columns");
  // The cell array does have two columns, so its type alone is refused.
  EXPECT_THROW(pointsOf(OwnedArray(vxCreateCellMatrix(1, 2))), host::Error);
  EXPECT_THROW(consume(create_NPoints(-1)), bad_alloc);
  const NPoints negative{-1, nullptr};
  EXPECT_THROW(consume(copy_NPoints(&negative)), bad_alloc);
}

TEST(NPoints, StartsAtTheOriginAndCopiesDeeply) {
  NPoints* const list = create_NPoints(2);
  // Point 0 is left unset to show that a new list is zeroed.
  list->points[1] = {.v = 4, .h = 3};
  NPoints* const copy = copy_NPoints(list);
  // Freeing the original first means a copy that shared its points would be read after release.
  free_NPoints(list);
  EXPECT_EQ(consume(copy), (Points{{0, 0}, {3, 4}}));
}

TEST(NPoints, ExhaustedMemoryLeaksNeitherTheRecordNorTheDoubles) {
  host::Session session;
  // Built outside the callback, so the failures hit only the conversion and the copy.
  const OwnedArray integers = makeArray<std::int32_t>({1, 2}, {1, 2});
  zqpoint point{};
  const NPoints single{1, &point};
  test_support::expectEachAllocationFailureThrows<bad_alloc>(session, [&] {
    pointsOf(integers);
    consume(copy_NPoints(&single));
  });
}

}  // namespace
}  // namespace gui_objects
