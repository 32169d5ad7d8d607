/*
 * Checks the host's array type: shapes, shared and deep copies, comparison, conversion, strings
 * and function handles, and finally the error helpers. Shared copies use one data block but keep
 * their own shape, and the block lives as long as its last holder. Ownership runs through smart
 * pointers that match the allocator, and raw pointers pass it on by release(). The fixture watches
 * for leaks throughout, so even a test without an explicit check on memory fails if something is
 * left behind.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/host.hpp"
#include "tests/support/arrays.hpp"

namespace {

using foundation::core::except::bad_alloc;
using host::OwnedArray;
using matrix::detail::do_create_numeric;
using matrix::detail::do_deep_copy;
using matrix::detail::do_shared_copy;
using test_support::makeArray;
using test_support::makeCells;
using testing::ElementsAre;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class HostArray : public testing::Test {
  // As a fixture member it outlives the local variables of each test body, so it looks for leaks
  // after they are gone.
  test_support::LeakCheck leakCheck_;
};

std::vector<std::size_t> shapeOf(const OwnedArray& array) {
  const auto dimensions = host::dimensionsOf(array.get());
  return {dimensions.begin(), dimensions.end()};
}

// The cast is unchecked: pass only arrays of class Double.
double* doublesOf(const vxArray_tag* array) { return static_cast<double*>(vxGetData(array)); }

bool areEqual(const OwnedArray& a, const OwnedArray& b) {
  // The last argument is false, so NaN differs from NaN here.
  return vxAreMatricesEqualNanOptional(a.get(), b.get(), false);
}

OwnedArray makeHandle(const char* text) {
  // A handle starts as an empty 1x1 array of class Function, and its text is filled in afterwards.
  OwnedArray handle(vxCreateNumericMatrix(1, 1, vxClassID::Function, vxComplexity::Real));
  vxFunctionHandleFromString(vxGetFunctionHandle(handle.get()), text);
  return handle;
}

TEST_F(HostArray, ShapeGivesRowsColumnsAndVectorness) {
  struct Case {
    std::vector<std::size_t> given, kept;
    std::size_t columns;
    bool isVector;
  };
  // A shape is kept with at least two dimensions, and trailing ones beyond these are dropped.
  // Columns are the product of all dimensions after the first, so {2, 3, 4} has 12. A vector needs
  // exactly two dimensions, one of them 1, which makes {1, 0} a vector but not {0, 0}.
  const Case cases[] = {{{}, {1, 1}, 1, true},
                        {{4}, {4, 1}, 1, true},
                        {{1, 0}, {1, 0}, 0, true},
                        {{0, 0}, {0, 0}, 0, false},
                        {{2, 3, 1, 1}, {2, 3}, 3, false},
                        {{1, 1, 3}, {1, 1, 3}, 3, false},
                        {{2, 3, 4}, {2, 3, 4}, 12, false},
                        {{2, 0, 4}, {2, 0, 4}, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.given));
    const OwnedArray array(vxCreateNumericArray(c.given.size(), c.given.data(), vxClassID::Int16, vxComplexity::Real));
    EXPECT_EQ(shapeOf(array), c.kept);
    EXPECT_EQ(vxGetN(array.get()), c.columns);
    EXPECT_EQ(vxGetElementCount(array.get()), c.kept[0] * c.columns);
    EXPECT_EQ(vxIsVector(array.get()), c.isVector);
    EXPECT_EQ(vxGetData(array.get()) == nullptr, vxIsEmpty(array.get()));
  }
}

TEST_F(HostArray, SizeThatOverflowsIsRefused) {
  constexpr std::size_t k32 = std::size_t{1} << 32;
  // Each shape fails in its own way. The first has 2^64 elements, which wraps to 0. The second is
  // empty, but its column count wraps. The third has 2^61 elements and overflows only when
  // multiplied by 8 bytes. The last needs 2^64 - 8 bytes, which fits the type but can't be
  // allocated.
  const std::vector<std::size_t> shapes[] = {{k32, k32}, {0, k32, k32}, {k32, k32 / 8}, {SIZE_MAX / 8, 1}};
  for (const auto& shape : shapes) {
    EXPECT_THROW(OwnedArray(vxCreateNumericArray(shape.size(), shape.data(), vxClassID::Double, vxComplexity::Real)),
                 bad_alloc);
  }
  // Zero rows make this shape legal. Setting 2^32 rows would then overflow the element count, and
  // the refusal must leave the old shape in place.
  const OwnedArray array = do_create_numeric({0, k32}, vxClassID::Double, vxComplexity::Real);
  EXPECT_THROW(vxSetM(array.get(), k32), bad_alloc);
  EXPECT_THAT(shapeOf(array), ElementsAre(0, k32));
}

TEST_F(HostArray, SharedCopyHasItsOwnShapeAndOutlivesItsSource) {
  OwnedArray source = makeArray<double>({2, 3}, {1, 2, 3, 4, 5, 6});
  const OwnedArray copy = do_shared_copy(source.get());
  EXPECT_EQ(vxGetData(copy.get()), vxGetData(source.get()));

  const std::size_t dimensions[] = {2, 1, 3};
  vxSetDimensions(copy.get(), dimensions, 3);
  EXPECT_THAT(shapeOf(source), ElementsAre(2, 3));
  source.reset();
  // The values are read after the source is gone, so the copy itself must keep the block alive.
  EXPECT_TRUE(areEqual(copy, makeArray<double>({2, 1, 3}, {1, 2, 3, 4, 5, 6})));
}

TEST_F(HostArray, NewDataForASharedCopyLeavesTheSourceAlone) {
  const OwnedArray source = makeArray<double>({1, 1}, {7});
  const OwnedArray copy = do_shared_copy(source.get());
  // The shape grows before the data does, so no element may be read until vxSetPr has attached the
  // larger block.
  vxSetM(copy.get(), 2);
  vxSetN(copy.get(), 2);
  // The block is still shared with the source, so this call may give up only the copy's hold on
  // it.
  vxFree(vxGetData(copy.get()));
  vxSetPr(copy.get(), static_cast<double*>(vxCalloc(4, sizeof(double))));
  EXPECT_TRUE(areEqual(copy, makeArray<double>({2, 2}, {0, 0, 0, 0})));
  EXPECT_TRUE(areEqual(source, makeArray<double>({1, 1}, {7})));
}

TEST_F(HostArray, CopiesOfCellsShareOnlyWhatTheyShould) {
  // The cell array takes over the released element. The null entry stays null in a deep copy.
  const OwnedArray source = makeCells({makeArray<double>({1, 1}, {7}).release(), nullptr});
  const OwnedArray shared = do_shared_copy(source.get());
  const OwnedArray deep = do_deep_copy(source.get());
  EXPECT_TRUE(areEqual(source, deep));

  doublesOf(vxGetCell(source.get(), 0))[0] = 8;
  // Swapping the source's cell must not touch the shared copy, which has its own cell pointers.
  // The write of 8 above does reach it, because the element behind the pointer is shared.
  vxSetCell(source.get(), 0, vxCreateString("replaced"));
  EXPECT_EQ(doublesOf(vxGetCell(shared.get(), 0))[0], 8);
  EXPECT_EQ(doublesOf(vxGetCell(deep.get(), 0))[0], 7);
  EXPECT_EQ(vxGetCell(deep.get(), 1), nullptr);
  EXPECT_EQ(vxCreateSharedCopyNotOnArrayList(nullptr), nullptr);
}

TEST_F(HostArray, ThreadsShareOneDataBlock) {
  OwnedArray source = makeArray<double>({1, 1}, {7});
  std::vector<std::jthread> threads;
  threads.reserve(4);
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([copy = do_shared_copy(source.get())]() mutable {
      // The new copy is made before the assignment lets go of the old one, so the thread holds the
      // block at every moment.
      for (int round = 0; round < 2000; ++round) copy = do_shared_copy(copy.get());
      EXPECT_EQ(doublesOf(copy.get())[0], 7);
    });
  }
  // The threads may still be running, and whichever holder is last frees the block. They are
  // joined on leaving the test, before the leak check.
  source.reset();
}

TEST_F(HostArray, EqualityLooksAtClassShapeAndEveryElement) {
  // No two entries are equal, though neighbours differ in one respect only: a value, the shape,
  // the class, a zero imaginary part, a field name. Complex values are listed as real and
  // imaginary pairs.
  const OwnedArray different[] = {makeArray<double>({1, 2}, {1, 2}),
                                  makeArray<double>({1, 2}, {1, 3}),
                                  makeArray<double>({2, 1}, {1, 2}),
                                  makeArray<float>({1, 2}, {1, 2}),
                                  makeArray<double>({1, 2}, {1, 0, 2, 0}, vxComplexity::Complex),
                                  makeArray<double>({1, 2}, {1, 0, 2, 1}, vxComplexity::Complex),
                                  host::createCharRow(u"ab"),
                                  host::createCharRow(u"ac"),
                                  makeCells({vxCreateString("ab")}),
                                  makeCells({nullptr}),
                                  makeHandle("f"),
                                  makeHandle("g"),
                                  host::createStruct({{"x", nullptr}}),
                                  host::createStruct({{"y", nullptr}}),
                                  nullptr};
  for (const OwnedArray& a : different) {
    for (const OwnedArray& b : different) {
      // The second operand is a deep copy, so equality can't come from comparing pointers, and the
      // match is expected only on the diagonal. The null entry must equal its own copy.
      EXPECT_EQ(areEqual(a, do_deep_copy(b.get())), &a == &b) << &a - different << " and " << &b - different;
    }
  }

  const OwnedArray withNaN = makeCells({makeArray<double>({1, 1}, {kNaN}).release()});
  // An array holding NaN differs even from itself, so the comparison may take no shortcut for
  // identical pointers. The flag has to reach elements nested in cells.
  EXPECT_FALSE(areEqual(withNaN, withNaN));
  EXPECT_TRUE(vxAreMatricesEqualNanOptional(withNaN.get(), withNaN.get(), true));
  // Zero and minus zero have different bits, so floating-point elements must be compared by value.
  EXPECT_TRUE(areEqual(makeArray<double>({1, 1}, {0.0}), makeArray<double>({1, 1}, {-0.0})));
}

TEST_F(HostArray, MustBeDoubleConvertsOnlyWhenItHasTo) {
  const auto converted = [](const OwnedArray& array) { return OwnedArray(vxMustBe(array.get(), vxClassID::Double)); };
  const OwnedArray doubles = makeArray<double>({1, 2}, {97, 98});
  // Called directly rather than through the lambda: the result is the very same array, and
  // wrapping it would give it two owners.
  EXPECT_EQ(vxMustBe(doubles.get(), vxClassID::Double), doubles.get());
  EXPECT_TRUE(areEqual(converted(host::createCharRow(u"ab")), doubles));
  EXPECT_TRUE(areEqual(converted(makeArray<std::int8_t>({1, 2}, {-1, 2, 3, -4}, vxComplexity::Complex)),
                       makeArray<double>({1, 2}, {-1, 2, 3, -4}, vxComplexity::Complex)));
  EXPECT_THROW(converted(makeCells({nullptr})), host::Error);
}

TEST_F(HostArray, StringsMakeTheRoundTripThroughUTF16) {
  const OwnedArray row(vxCreateString("aé😀"));
  // The emoji lies outside the basic plane and takes two UTF-16 units, so the row has 1 + 1 + 2 =
  // 4 columns.
  EXPECT_THAT(shapeOf(row), ElementsAre(1, 4));
  EXPECT_TRUE(areEqual(row, OwnedArray(vxCreateString_UTF16(u"aé😀"))));
  // The smart pointer has to match the allocator passed in: UtPtr for utMalloc, VxPtr for
  // vxMallocEx.
  EXPECT_STREQ(host::UtPtr<char>(vxCreateUTF8CStrFromArray(row.get(), utMalloc)).get(), "aé😀");

  const OwnedArray empty(vxCreateString(""));
  EXPECT_THAT(shapeOf(empty), ElementsAre(0, 0));
  EXPECT_STREQ(host::VxPtr<char>(vxCreateCStrFromArray(empty.get(), vxMallocEx)).get(), "");
  // An array that isn't text gives null rather than an exception.
  EXPECT_EQ(vxCreateUTF8CStrFromArray(makeCells({}).get(), utMalloc), nullptr);
}

TEST_F(HostArray, CharMatrixHoldsOneStringInEachRow) {
  const char* const strings[] = {"aé ", nullptr, "c"};
  const OwnedArray rows(vxCreateCharMatrixFromStrings(3, strings));
  EXPECT_THAT(shapeOf(rows), ElementsAre(3, 3));
  // Storage runs down the columns, so the first characters of all three rows come first. Short
  // rows and the null string are padded with NUL characters, which is why the expected text needs
  // an explicit length.
  EXPECT_EQ(host::textOf(rows.get()), std::u16string_view(u"a\0cé\0\0 \0\0", 9));

  std::vector<std::string> narrow;
  const host::UtPtr<char*[]> narrowList(vxCreateUTF8CStrArrayFromMatrix(rows.get(), utMalloc, utFree));
  // A null pointer ends the list. Each row is an allocation of its own and is freed here once it
  // has been copied, while the outer pointer frees just the list. The trailing space of the first
  // row survives, unlike padding.
  for (char** row = narrowList.get(); *row; ++row) narrow.emplace_back(host::UtPtr<char>(*row).get());
  EXPECT_THAT(narrow, ElementsAre("aé ", "", "c"));

  std::vector<std::u16string> wide;
  const host::VxPtr<char16_t*[]> wideList(vxCharMatrixToStrings_UTF16(rows.get()));
  for (char16_t** row = wideList.get(); *row; ++row) wide.emplace_back(host::VxPtr<char16_t>(*row).get());
  EXPECT_THAT(wide, ElementsAre(u"aé ", u"", u"c"));
}

TEST_F(HostArray, FunctionHandleTellsItsTextAndType) {
  struct Case {
    const char* given;
    std::u16string_view text, type;
  };
  // A slash means a nested function only outside an anonymous one: the third text contains a slash
  // too, but it starts with a parameter list and gets an @ in front.
  const Case cases[] = {{"redraw", u"redraw", u"simple"},
                        {"plot/redraw", u"plot/redraw", u"nested"},
                        {"(x) x/2", u"@(x) x/2", u"anonymous"}};
  for (const Case& c : cases) {
    // The original handle is destroyed at the end of this statement, so the copy must keep the
    // text alive.
    const OwnedArray array = do_shared_copy(makeHandle(c.given).get());
    const vxFunctionHandle* const handle = vxGetFunctionHandle(array.get());
    EXPECT_EQ(vxFunctionHandleToUString(handle), c.text);
    const OwnedArray structure(vxFunctionHandleToStruc(handle, 1));
    EXPECT_EQ(host::textOf(vxGetField(structure.get(), 0, "type")), c.type);
    EXPECT_EQ(vxGetField(structure.get(), 0, "kind"), nullptr);
    // An element index past the end gives null, just as an unknown field name does.
    EXPECT_EQ(vxGetField(structure.get(), 1, "type"), nullptr);
  }
}

TEST_F(HostArray, FailedAllocationLeaksNothing) {
  host::Session session;
  const char* const strings[] = {"ab", "c"};
  const OwnedArray rows(vxCreateCharMatrixFromStrings(2, strings));
  // Mixes a numeric array, a handle and a struct inside cells, so that copying can fail at
  // different depths with some elements already made.
  const OwnedArray nested = makeCells({makeArray<float>({1, 1, 2}, {1, 2}).release(), makeHandle("f").release(),
                                       host::createStruct({{"rows", rows.get()}}).release()});
  test_support::expectEachAllocationFailureThrows<bad_alloc>(session, [&] {
    const OwnedArray deep = do_deep_copy(nested.get());
    const OwnedArray shared = do_shared_copy(nested.get());
    const OwnedArray structure(vxFunctionHandleToStruc(vxGetFunctionHandle(makeHandle("f").get()), 1));
    const host::VxPtr<char16_t*[]> list(vxCharMatrixToStrings_UTF16(rows.get()));
    // The owner of the list frees only the pointer array, so the two strings are released by hand.
    vxFreeEx(list[0]);
    vxFreeEx(list[1]);
  });

  // A list and two strings make three allocations. Whichever fails, the caller gets null instead
  // of an exception, and what was already allocated has to be returned through the utFree passed
  // in.
  for (std::size_t n = 1; n <= 3; ++n) {
    session.failAllocation(n);
    EXPECT_EQ(vxCreateUTF8CStrArrayFromMatrix(rows.get(), utMalloc, utFree), nullptr);
  }
}

TEST(HostError, KeepsTheClassOrTheNumberThatItWasGiven) {
  using Key = VORLAN::gui::npoints::MustBeNumeric;
  EXPECT_THROW(host::raiseError<Key>(), foundation::core::except::Exception<Key>);
  EXPECT_THAT([] { vxErrMsg(17); }, testing::Throws<host::Error>(testing::Property(&host::Error::number, 17)));
}

TEST(HostError, ModeGuardsNest) {
  {
    const matrix::arraylist_alloclist_errormode_guard outer(1);
    {
      const matrix::arraylist_alloclist_errormode_guard inner(2);
    }
    // The inner guard puts back the mode it found, 1, rather than the default 0, which returns
    // only when the outer guard ends.
    EXPECT_EQ(host::arrayErrorMode(), 1);
  }
  EXPECT_EQ(host::arrayErrorMode(), 0);
}

}  // namespace
