/*
 * Checks both directions between host arrays and strings: character rows and nested cells are read
 * as a flat list, and lists of strings are written as a cell column. Most tests read through
 * textsOf, which gives plain UTF-16 text, so a written column is checked by reading it back.
 */
#include "gui/hostarray/string_arrays.hpp"

#include "host/array/char_arrays.hpp"
#include "host/foundation/exceptions.hpp"
#include "tests/support/arrays.hpp"

namespace gui_objects {
namespace {

using host::OwnedArray;
using test_support::makeArray;
using test_support::makeCells;
using Texts = std::vector<std::u16string>;

Texts textsOf(const OwnedArray& array) {
  Texts texts;
  for (const UTF16String& string : createUTF16StringsFromArray(array.get())) texts.push_back(string.to_ustring());
  return texts;
}

TEST(StringArrays, ReadsEachRowOfACharArray) {
  const char* const rows[] = {"ab ", "c", "déf"};
  EXPECT_EQ(textsOf(OwnedArray(vxCreateCharMatrixFromStrings(3, rows))), (Texts{u"ab ", u"c", u"déf"}));

  // Three rows without columns give one empty text, not three.
  const std::size_t threeEmptyRows[] = {3, 0};
  EXPECT_EQ(textsOf(OwnedArray(vxCreateCharArray(2, threeEmptyRows))), Texts{u""});
}

TEST(StringArrays, FlattensCellsDepthFirstAndSkipsWhatIsNotText) {
  const OwnedArray cells =
      makeCells({vxCreateString("w"), makeCells({vxCreateString("x"), nullptr, vxCreateString("y")}).release(),
                 makeArray({1, 1}, {5.0}).release(), vxCreateString("z")});
  EXPECT_EQ(textsOf(cells), (Texts{u"w", u"x", u"y", u"z"}));
  EXPECT_EQ(textsOf(nullptr), Texts{});
}

TEST(StringArrays, CellsMayNestDeeperThanTheCallStack) {
  OwnedArray nest(vxCreateString("core"));
  // These pointers own nothing: each new level takes over the one before it, and nest owns the
  // outermost.
  std::vector<vxArray_tag*> levels(300'000);
  for (vxArray_tag*& level : levels) {
    nest = makeCells({nest.release()});
    level = nest.get();
  }
  EXPECT_EQ(textsOf(nest), Texts{u"core"});
  // From the inside out, because the host destroys cells recursively.
  for (vxArray_tag* level : levels) vxSetCell(level, 0, nullptr);
}

TEST(StringArrays, ReadsOnlyTheFirstColumnOfCellsIfThereIsOne) {
  // The b lies in the second column and is left out, and three rows without any column give no
  // text.
  const OwnedArray wide(vxCreateCellMatrix(1, 2));
  vxSetCell(wide.get(), 0, vxCreateString("a"));
  vxSetCell(wide.get(), 1, vxCreateString("b"));
  EXPECT_EQ(textsOf(wide), Texts{u"a"});
  EXPECT_EQ(textsOf(OwnedArray(vxCreateCellMatrix(3, 0))), Texts{});
}

TEST(StringArrays, CellColumnsGiveTheirStringsBackUpToTheFirstNul) {
  // The explicit length keeps the b behind the nul in the input; the literal alone would end at
  // the a.
  const std::string narrow[] = {"αβ", "", std::string("a\0b", 3)};
  const OwnedArray cells(createCellArrayFromStrings(narrow, 3));
  EXPECT_EQ(vxGetN(cells.get()), 1U);
  EXPECT_EQ(textsOf(cells), (Texts{u"αβ", u"", u"a"}));

  const UTF16String wide[] = {test::makeUTF16StringFromCharPtr("𝛑"), UTF16String(u"r")};
  EXPECT_EQ(textsOf(OwnedArray(createCellArrayFromStrings(wide, 2))), (Texts{u"𝛑", u"r"}));
  EXPECT_EQ(textsOf(OwnedArray(createCellArrayFromStrings(wide, 0))), Texts{});
}

TEST(StringArrays, ExhaustedMemoryLeaksNothing) {
  host::Session session;
  const std::string narrow[] = {"a", "b"};
  const UTF16String wide[] = {UTF16String(u"a"), UTF16String(u"b")};
  // Allocations are counted across both calls, so the later failures strike the wide conversion
  // after the narrow one has finished.
  test_support::expectEachAllocationFailureThrows<foundation::core::except::bad_alloc>(session, [&] {
    textsOf(OwnedArray(createCellArrayFromStrings(narrow, 2)));
    textsOf(OwnedArray(createCellArrayFromStrings(wide, 2)));
  });
}

}  // namespace
}  // namespace gui_objects
