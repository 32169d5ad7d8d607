/*
 * Converts between host arrays and the values used for drawing: points, boxes, lines, matrices,
 * indices, colours and standard vectors. Readers check an array before they take its real parts as
 * doubles, and report a bad one by exception; writers hand back an owning pointer to a new array.
 * Expected arrays are listed in storage order, column by column, so a 2-by-3 list alternates
 * between its two rows. The final test runs writers from both groups while allocations fail.
 */
#include <cstdint>
#include <vector>

#include "gui/hostarray/obj_convert.hpp"
#include "gui/hostarray/stl_convert.hpp"
#include "host/array/char_arrays.hpp"
#include "host/array/values.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using namespace vq::objConvert;
using namespace vq::stlConvert;
using host::OwnedArray;
using test_support::makeArray;

OwnedArray zeros(std::initializer_list<std::size_t> dimensions, vxClassID classID = vxClassID::Double) {
  return matrix::detail::do_create_numeric(dimensions, classID, vxComplexity::Real);
}

// The final argument lets NaN match NaN, which the box with an undefined side relies on.
template <class T>
bool holds(const ArrayPtr& array, std::initializer_list<std::size_t> dimensions, std::initializer_list<T> numbers) {
  return vxAreMatricesEqualNanOptional(array.get(), makeArray<T>(dimensions, numbers).get(), true);
}

TEST(ObjConvert, ReadsPointsFromTheRowsOfAnyNumericClass) {
  // Stored by columns, this holds the rows (1, 2, 6) and (4, 5, -3), one point each.
  const OwnedArray descending = makeArray<std::int64_t>({2, 3}, {1, 4, 2, 5, 6, -3});
  const LineSegment3d segment = toLineSegment3d(descending.get());
  EXPECT_EQ(segment.getStart(), Point3d(1, 2, 6));
  EXPECT_EQ(segment.getEnd(), Point3d(4, 5, -3));
  // The parameter runs from 0 at the first point to 1 at the second, so 2 goes one step beyond: 1
  // + 2·3, 2 + 2·3 and 6 - 2·9.
  EXPECT_EQ(toLine3d(descending.get()).evaluate(2), Point3d(7, 8, -12));
  // Two equal points give a line no direction, so the reader throws instead of returning one.
  EXPECT_THROW(toLine3d(zeros({2, 3}).get()), ZeroLengthException);

  // The float is widened without rounding, so the expected value has to be 0.1F too; the double
  // 0.1 is a different number.
  EXPECT_EQ(toPoint3d(makeArray<float>({3, 1}, {0.1F, 2, 3}).get()), Point3d(0.1F, 2, 3));
  EXPECT_EQ(toPoint3d(makeArray<std::uint8_t>({1, 3}, {1, 2, 255}).get()), Point3d(1, 2, 255));
}

TEST(ObjConvert, ABoxMayBeFlatOrNaNButNotInsideOut) {
  // y is flat at 2, and z runs from NaN to 0. One NaN corner makes both corners of that side NaN
  // when the box is written back.
  const BoundingVolume box = toBoundingVolume(makeArray<double>({2, 3}, {1, 4, 2, 2, kNaN, 0}).get());
  EXPECT_TRUE(holds<double>(toVxArray(box), {2, 3}, {1, 4, 2, 2, kNaN, kNaN}));
  // z would run from 6 down to 3, a negative width.
  EXPECT_THROW(toBoundingVolume(makeArray<double>({2, 3}, {1, 4, 2, 5, 6, 3}).get()), InvalidWidthException);
}

TEST(ObjConvert, EachReaderRefusesNullThenClassThenShape) {
  const std::string null = "VORLAN:gui:array:NullArray";
  const std::string badClass = "VORLAN:gui:array:InvalidArrayClass";
  const std::string badShape = "VORLAN:gui:array:InvalidArrayShape";
  struct Case {
    // Each string is the expected error identifier, empty where the reader must succeed.
    OwnedArray array;
    std::string box, line, point, matrix;
  };
  // A 2-by-3 logical array has the right shape for a box and still fails on its class. The line
  // readers treat an empty double array like null, while the matrix reader takes null and any
  // 0-by-0 array, even of chars, as the identity, and otherwise accepts doubles alone. The arrays
  // with three dimensions would pass as 1-by-3, 2-by-3 and 4-by-4 if their trailing dimensions
  // were folded together, so the readers must check the number of dimensions.
  const Case cases[] = {
      {nullptr, null, null, null, ""},
      {zeros({0, 0}), badShape, null, badShape, ""},
      {zeros({0, 0}, vxClassID::Char), badClass, badClass, badClass, ""},
      {zeros({2, 3}, vxClassID::Logical), badClass, badClass, badClass, badClass},
      {zeros({4, 4}, vxClassID::Single), badShape, badShape, badShape, badClass},
      {zeros({3, 2}), badShape, badShape, badShape, badShape},
      {zeros({1, 1, 3}), badShape, badShape, badShape, badShape},
      {zeros({2, 1, 3}), badShape, badShape, badShape, badShape},
      {zeros({4, 2, 2}), badShape, badShape, badShape, badShape},
  };
  for (const Case& c : cases) {
    // The distance from the start of the table is the index of the failing case.
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(errorIdOf([&] { toBoundingVolume(c.array.get()); }), c.box);
    EXPECT_EQ(errorIdOf([&] { toLine3d(c.array.get()); }), c.line);
    EXPECT_EQ(errorIdOf([&] { toLineSegment3d(c.array.get()); }), c.line);
    EXPECT_EQ(errorIdOf([&] { toPoint3d(c.array.get()); }), c.point);
    // The identity check is reached just when the reader returns, which here means null or empty
    // input; in the other cases the exception skips it.
    EXPECT_EQ(errorIdOf([&] { EXPECT_TRUE(toMatrix4x4d(c.array.get()).isIdentity()); }), c.matrix);
  }
}

TEST(ObjConvert, AMatrixTravelsColumnByColumn) {
  const Matrix4x4d translation = Matrix4x4d::createTranslation({5, 6, 7});
  const ArrayPtr array = toVxArray(translation);
  // The offset fills the last column, so 5, 6, 7 are stored as elements 12 to 14, counted from 0.
  EXPECT_TRUE(holds<double>(array, {4, 4}, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1}));
  EXPECT_EQ(toMatrix4x4d(array.get()), translation);
}

TEST(ObjConvert, WritesEachValueInItsClassAndShape) {
  EXPECT_TRUE(holds<double>(toVxArray(2.5), {1, 1}, {2.5}));
  EXPECT_TRUE(holds<double>(toVxArray(Point2d(1, 2)), {1, 2}, {1, 2}));
  EXPECT_TRUE(holds<double>(toVxArray(Point3d(1, 2, 3)), {1, 3}, {1, 2, 3}));
  EXPECT_TRUE(holds<double>(toVxArray(Point3d(1, 2, 3), Point3d(4, 5, 6)), {2, 3}, {1, 4, 2, 5, 3, 6}));
  // The rectangle is built from two corners but written as origin and size: 11 - 1 = 10 and 22 - 2
  // = 20.
  EXPECT_TRUE(holds<std::int32_t>(toVxArray(Rectangle2i(1, 2, 11, 22)), {1, 4}, {1, 2, 10, 20}));
  EXPECT_EQ(host::textOf(toVxArray(u"πr").get()), u"πr");

  const std::uint32_t indices[] = {7, 8};
  EXPECT_TRUE(holds<std::uint32_t>(createStripData(1, 2), {1, 2}, {1, 2}));
  EXPECT_TRUE(holds<std::uint32_t>(createStripData(1, 2, 3), {1, 3}, {1, 2, 3}));
  EXPECT_TRUE(holds<std::uint32_t>(createStripData(1, 2, 3, 4), {1, 4}, {1, 2, 3, 4}));
  EXPECT_TRUE(holds<std::uint32_t>(createVertexIndices(3, 1, 2), {1, 3}, {3, 1, 2}));
  EXPECT_TRUE(holds<std::uint32_t>(createVertexIndices(2, indices), {1, 2}, {7, 8}));
  // A count of 0 permits a null pointer and still gives an array, with one row and no columns.
  EXPECT_TRUE(holds<std::uint32_t>(createVertexIndices(0, nullptr), {1, 0}, {}));

  const Point3f a(1, 2, 3), b(4, 5, 6), c(7, 8, 9), d(10, 11, 12);
  // Each point fills one column, so the coordinates of a point stay next to each other in memory.
  EXPECT_TRUE(holds<float>(createVertexData(a), {3, 1}, {1, 2, 3}));
  EXPECT_TRUE(holds<float>(createVertexData(a, b), {3, 2}, {1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(holds<float>(createVertexData(a, b, c), {3, 3}, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(holds<float>(createVertexData(a, b, c, d), {3, 4}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(Conversions, ComplexDataGivesItsRealParts) {
  const OwnedArray row = makeArray<std::int16_t>({1, 3}, {1, -1, 2, -2, 3, -3}, vxComplexity::Complex);
  EXPECT_EQ(toPoint3d(row.get()), Point3d(1, 2, 3));
  EXPECT_EQ(createDoubleVectorFromVxArray(row.get()), (std::vector<double>{1, 2, 3}));

  const OwnedArray rows = makeArray<double>({2, 3}, {1, 9, 4, 9, 2, 9, 5, 9, 3, 9, 6, 9}, vxComplexity::Complex);
  EXPECT_EQ(toLineSegment3d(rows.get()).getEnd(), Point3d(4, 5, 6));

  const OwnedArray square(vxCreateDoubleMatrix(4, 4, vxComplexity::Complex));
  // Real and imaginary parts alternate, so number 30 is the real part of element 15, the last one,
  // at row 4 and column 4.
  static_cast<double*>(vxGetData(square.get()))[30] = 8;
  EXPECT_EQ(toMatrix4x4d(square.get()).get(4, 4), 8);
}

TEST(StlConvert, ReadsNumericVectorsOnly) {
  EXPECT_EQ(createDoubleVectorFromVxArray(makeArray<std::uint64_t>({2, 1}, {1, UINT64_MAX}).get()),
            (std::vector<double>{1, 0x1p64}));
  EXPECT_TRUE(createDoubleVectorFromVxArray(nullptr).empty());
  EXPECT_TRUE(createDoubleVectorFromVxArray(zeros({1, 0}).get()).empty());
  EXPECT_THROW(createDoubleVectorFromVxArray(zeros({2, 2}).get()), InvalidArrayShapeException);
  // Wrong in both shape and class, this array shows that the class is judged first.
  EXPECT_THROW(createDoubleVectorFromVxArray(zeros({2, 2}, vxClassID::Char).get()), InvalidArrayClassException);
}

TEST(StlConvert, WritesOneColumnForEachEntry) {
  EXPECT_TRUE(holds<double>(createVxArrayFromDoubleVector({1.5, 2}), {1, 2}, {1.5, 2}));
  EXPECT_TRUE(holds<std::uint32_t>(createVxArrayFromIndexVector({4, 5}), {1, 2}, {4, 5}));
  EXPECT_TRUE(holds<std::uint8_t>(createVxArrayFromColorVector({{1, 2, 3, 4}, {5, 6, 7, 8}}), {4, 2},
                                  {1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(holds<float>(createVxArrayFromPoint2fVector({{1, 2}, {3, 4}, {5, 6}}), {2, 3}, {1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(holds<float>(createVxArrayFromPoint3fVector({{1, 2, 3}, {4, 5, 6}}), {3, 2}, {1, 2, 3, 4, 5, 6}));
}

TEST(StlConvert, OnlyIndicesGiveAnArrayWithoutEntries) {
  EXPECT_TRUE(holds<std::uint32_t>(createVxArrayFromIndexVector({}), {1, 0}, {}));
  // Without entries these writers return an empty pointer, so callers must test it before use; an
  // index vector gives a 1-by-0 array instead.
  EXPECT_FALSE(createVxArrayFromDoubleVector({}));
  EXPECT_FALSE(createVxArrayFromColorVector({}));
  EXPECT_FALSE(createVxArrayFromPoint2fVector({}));
  EXPECT_FALSE(createVxArrayFromPoint3fVector({}));
}

TEST(Conversions, ExhaustedMemoryLeaksNothing) {
  host::Session session;
  // Each result is a temporary destroyed at its semicolon, so a failure in a later call finds
  // nothing of the earlier ones still allocated.
  test_support::expectEachAllocationFailureThrows<foundation::core::except::bad_alloc>(session, [] {
    toVxArray(BoundingVolume());
    toVxArray(Matrix4x4d());
    toVxArray(Point3d());
    toVxArray(Rectangle2i());
    toVxArray(u"text");
    createStripData(1, 2);
    createVertexIndices(1, 2, 3);
    createVertexData(Point3f());
    createVxArrayFromDoubleVector({1});
    createVxArrayFromIndexVector({1});
    createVxArrayFromColorVector({Color4b()});
    createVxArrayFromPoint2fVector({Point2f()});
    createVxArrayFromPoint3fVector({Point3f()});
  });
}

}  // namespace
}  // namespace gui_objects
