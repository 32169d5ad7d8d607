/*
 * Splits text into lists of strings, turns host arrays into lists and back, and compares the
 * outcome with plain vectors of std::string. The helpers copy a list out entry by entry, and an
 * array is first read into a temporary list, so one comparison serves both. Helpers that receive a
 * fresh array or text from the code under test take ownership of it and free it. The last three
 * tests share another pattern: a Session makes a chosen host allocation fail, and the list must
 * then raise the right error and be left in a usable state.
 */
#include "gui/hostarray/NStrings.hpp"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/array/char_arrays.hpp"
#include "host/array/values.hpp"
#include "host/utility/memory.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using host::OwnedArray;
using test_support::makeArray;
using test_support::makeCells;
using Format = NStrings::OutputFormat;
using List = std::unique_ptr<NStrings>;
using Texts = std::vector<std::string>;

// A std::string must not be built from a null pointer, so a list that may hold a null entry has to
// be copied first; the copy constructor turns null entries into empty strings.
Texts textsOf(const NStrings& list) {
  Texts texts;
  for (int i = 0; i < list.getNumStrings(); ++i) texts.emplace_back(list[i]);
  return texts;
}

// The temporary list lives until the end of the full expression, so the reference stays valid
// while the strings are copied out.
Texts textsOf(const OwnedArray& array) { return textsOf(*List(Matrix_to_NStrings(array.get()))); }

std::string linesOf(const NStrings* list) { return host::UtPtr<char>(NStrings_to_string(list)).get(); }

// Takes over the array in `made` and destroys it on return, so callers pass a freshly made one and
// must not touch it again.
bool areEqual(vxArray_tag* made, const OwnedArray& expected) {
  return vxAreMatricesEqualNanOptional(OwnedArray(made).get(), expected.get(), false);
}

OwnedArray charMatrix(std::initializer_list<const char*> rows) {
  return OwnedArray(vxCreateCharMatrixFromStrings(rows.size(), rows.begin()));
}

TEST(NStrings, SplitsAtEachDelimiterThatIsNotEscaped) {
  // Null text gives no strings, but empty text gives one empty string, and n unescaped delimiters
  // give n + 1 pieces: the four commas of ",a,,b," make five. In "a//,b" the first slash escapes
  // the second, so the comma still splits. A slash before an ordinary character or at the end of
  // the text is kept.
  const std::pair<const char*, Texts> cases[] = {
      {nullptr, {}},
      {"", {""}},
      {",a,,b,", {"", "a", "", "b", ""}},
      {"a/,b,c", {"a,b", "c"}},
      {"a//,b", {"a/", "b"}},
      {"///,,/,", {"/,", ","}},
      {"/a,b/", {"/a", "b/"}},
  };
  for (const auto& [text, pieces] : cases) EXPECT_EQ(textsOf(NStrings(text, ',', '/')), pieces);
  EXPECT_EQ(textsOf(NStrings("a/,b", ',')), (Texts{"a/", "b"}));
  // When the escape equals the delimiter, splitting wins; read as an escape, the doubled comma
  // would give the single string "a,b".
  EXPECT_EQ(textsOf(NStrings("a,,b", ',', ',')), (Texts{"a", "", "b"}));
  // In UTF-8 é is the bytes C3 A9, so a bytewise search for A9 would cut the letter in two. The
  // hex escape ends before x, which is not a hex digit.
  EXPECT_EQ(textsOf(NStrings("é\xA9x", '\xA9')), (Texts{"é", "x"})) << "the second byte of é is no delimiter";
}

TEST(NStrings, TheFlatSplitFallsBackOnLineFeeds) {
  const auto split = [](const char* text, const char* delimiters, const char* escapes) {
    return textsOf(*List(delimited_string_to_NStrings(text, delimiters, escapes)));
  };
  // Just the first character of the delimiter text counts: the bar splits and the comma stays in
  // "c,d".
  EXPECT_EQ(split("a/|b|c,d", "|,", "/"), (Texts{"a|b", "c,d"}));
  EXPECT_EQ(split("a/|b", "|", nullptr), (Texts{"a/", "b"}));
  // With an empty delimiter text the line feed splits, and the escape is not applied to it, so the
  // slash remains.
  EXPECT_EQ(split("x/\ny", "", "/"), (Texts{"x/", "y"}));
  EXPECT_EQ(split("", ",", nullptr), Texts{});
  // The fallback also changes what empty text means: one empty string here, against none when a
  // delimiter is given.
  EXPECT_EQ(split("", "", nullptr), Texts{""});
}

TEST(NStrings, AppliesADelimiterToEveryString) {
  NStrings list("a|b,,c|", ',');
  list.setFormat(Format::CellArray);
  list.applyDelimiter('|');
  // The list starts as "a|b", "" and "c|", which yield two, one and two pieces; an empty string
  // survives as one piece.
  EXPECT_EQ(textsOf(list), (Texts{"a", "b", "", "c", ""}));
  list.clear();
  list.applyDelimiter('|');
  EXPECT_EQ(textsOf(list), Texts{});
  // The format outlasts both splitting and clearing, which drop just the strings.
  EXPECT_EQ(list.getFormat(), Format::CellArray);
}

TEST(NStrings, ReadsCharRowsAndNumericVectors) {
  EXPECT_EQ(textsOf(charMatrix({"αβ"})), Texts{"αβ"});
  EXPECT_EQ(textsOf(charMatrix({"ab", "c "})), (Texts{"ab", "c "}));
  EXPECT_EQ(textsOf(charMatrix({})), Texts{});
  // Numbers are written with six significant digits, so 1234567 becomes 1.23457e+06. The sign is
  // kept for infinity and for zero but dropped for NaN.
  EXPECT_EQ(textsOf(makeArray<double>({1, 8}, {1.5, -kInf, kInf, -kNaN, 1e20, -0.0, 1234567, -1.234567e-308})),
            (Texts{"1.5", "-Inf", "Inf", "NaN", "1e+20", "-0", "1.23457e+06", "-1.23457e-308"}));
  // Complex data is interleaved, so the nines are imaginary parts and are skipped.
  EXPECT_EQ(textsOf(makeArray<std::int8_t>({2, 1}, {1, 9, 2, 9}, vxComplexity::Complex)), (Texts{"1", "2"}));
  // A numeric array that is no vector gives an empty list rather than an error.
  EXPECT_EQ(textsOf(makeArray<double>({2, 2}, {1, 2, 3, 4})), Texts{});
}

TEST(NStrings, EveryCellGivesAtLeastOneString) {
  // A cell with an empty array and a cell never filled each still count as one empty string, which
  // keeps later cells from moving up.
  const OwnedArray cells = makeCells({charMatrix({"ab", "cd"}).release(), makeArray<double>({0, 0}, {}).release(),
                                      nullptr, makeArray<double>({1, 2}, {3, 4}).release()});
  const NStrings list(cells.get());
  EXPECT_EQ(textsOf(list), (Texts{"ab", "cd", "", "", "3", "4"}));
  EXPECT_EQ(list.getFormat(), Format::CellArray);

  const OwnedArray many(vxCreateCellMatrix(4, 5));
  vxSetCell(many.get(), 19, vxCreateString("z"));
  // Twenty cells give twenty strings joined by 19 line feeds, and the first 19 strings are empty.
  EXPECT_EQ(linesOf(List(Matrix_to_NStrings(many.get())).get()), std::string(19, '\n') + "z");
}

TEST(NStrings, RefusesOtherClasses) {
  const test_support::LeakCheck leakCheck;
  EXPECT_EQ(errorIdOf([] { textsOf(host::createStruct({})); }), "VORLAN:gui:nstrings:setUsingMatrix:BadArguments");
  // A valid cell precedes the nested one, so a string may already be stored when the error is
  // raised, and the leak check covers it.
  EXPECT_EQ(errorIdOf([] { textsOf(makeCells({vxCreateString("a"), vxCreateCellMatrix(1, 1)})); }),
            "VORLAN:gui:nstrings:setUsingCellArray:BadArguments");
}

TEST(NStrings, WritesTheArrayOfItsFormat) {
  NStrings list("ab,c", ',');
  EXPECT_TRUE(areEqual(list.toMatrix(), charMatrix({"ab", "c "})));
  list.setFormat(Format::CellArray);
  EXPECT_TRUE(areEqual(list.toMatrix(), makeCells({vxCreateString("ab"), vxCreateString("c")})));
  // Brace initialisation accepts a bare number for the enum; for this one toMatrix returns null
  // instead of choosing a format.
  list.setFormat(Format{2});
  EXPECT_EQ(list.toMatrix(), nullptr);

  const NStrings empty;
  EXPECT_TRUE(areEqual(empty.toMatrix(), charMatrix({})));
  EXPECT_TRUE(areEqual(NStrings_to_CellArray(&empty), makeCells({})));
  EXPECT_TRUE(areEqual(NStrings_to_CellArray(nullptr), OwnedArray(vxCreateCellMatrix(0, 0))));
  EXPECT_EQ(linesOf(&empty), "");
}

TEST(NStrings, CopiesTheFormatButDoesNotCompareIt) {
  NStrings list("a,b", ',');
  list.setFormat(Format::CellArray);
  NStrings assigned("c", ',');
  assigned = *List(copy_NStrings(&list));
  // `*&assigned` is still the same object; an assignment that freed its strings before copying
  // would lose them here.
  assigned = *&assigned;
  EXPECT_EQ(assigned.getFormat(), Format::CellArray);
  EXPECT_TRUE(assigned == NStrings("a,b", ','));
  EXPECT_FALSE(assigned == NStrings("a,c", ','));
  // The first two strings agree, so the comparison must also look at the count, 2 against 3.
  EXPECT_FALSE(assigned == NStrings("a,b,", ','));
  EXPECT_TRUE(*List(copy_NStrings(nullptr)) == NStrings());
}

TEST(NStrings, ANullEntryIsTheEmptyStringEverywhere) {
  const char* const entries[] = {"a", nullptr};
  NStrings list(2, entries);
  EXPECT_EQ(list[1], nullptr);
  EXPECT_EQ(textsOf(NStrings(list)), (Texts{"a", ""}));
  EXPECT_TRUE(list == NStrings("a,", ','));
  EXPECT_EQ(linesOf(&list), "a\n");
  // A char matrix has rows of equal width, so the null entry becomes one blank beside "a".
  EXPECT_TRUE(areEqual(list.toMatrix(), charMatrix({"a", " "})));
  EXPECT_TRUE(areEqual(list.toCellArray(), makeCells({vxCreateString("a"), vxCreateString("")})));

  // A null table stands for two null entries. Splitting gives "x", "y" and, from the remaining
  // null, an empty string; setting entry 0 to null then stores an empty string, so textsOf can
  // read the list without a copy.
  NStrings nulls(2, nullptr);
  nulls.setStringAt(0, "x|y");
  nulls.applyDelimiter('|');
  nulls.setStringAt(0, nullptr);
  EXPECT_EQ(textsOf(nulls), (Texts{"", "y", ""}));
}

TEST(NStrings, AStringCanBeReplacedByItselfOrItsTail) {
  NStrings list("abcdef", ',');
  list.setStringAt(0, list[0]);
  const char* const buffer = list[0];
  // The source lies inside the string being replaced: freeing the old buffer first would leave it
  // dangling. The shorter text stays in the same buffer, so source and target overlap.
  list.setStringAt(0, list[0] + 1);
  EXPECT_EQ(list[0], buffer);
  EXPECT_STREQ(list[0], "bcdef");
}

TEST(NStrings, ExhaustedMemoryRaisesItsErrorAndLeaksNothing) {
  host::Session session;
  const OwnedArray cells(vxCreateCellMatrix(17, 1));
  vxSetCell(cells.get(), 0, charMatrix({"a|", "cd"}).release());
  vxSetCell(cells.get(), 1, vxCreateString("e"));
  vxSetCell(cells.get(), 2, makeArray<float>({1, 2}, {1, 2}).release());

  std::set<std::string> errors;
  test_support::expectEachAllocationFailureThrows<std::exception>(session, [&] {
    try {
      const List list(Matrix_to_NStrings(cells.get()));
      list->applyDelimiter('|');
      list->setStringAt(0, "longer");
      textsOf(OwnedArray(NStrings_to_CellArray(List(copy_NStrings(list.get())).get())));
      textsOf(OwnedArray(List(delimited_string_to_NStrings(linesOf(list.get()).c_str(), "\n", "/"))->toMatrix()));
    } catch (const foundation::core::except::IUserException& error) {
      errors.insert(error.GetID());
      // Rethrown because the helper expects each failed allocation to come out as an exception;
      // the handler just records the identifier on the way.
      throw;
    }
  });
  EXPECT_EQ(errors, (std::set<std::string>{"VORLAN:error17", "VORLAN:gui:nstrings:AllocationFailed"}));
}

TEST(NStrings, AListCanBeUsedAgainAfterAnyFailedChange) {
  host::Session session;
  const NStrings source("a|b,c", ',');
  // Begins by assigning `source`, so the outcome does not depend on what an earlier failed run
  // left in the list.
  const auto change = [&](NStrings& list) {
    list = source;
    list.setStringAt(1, "longer");
    list.applyDelimiter('|');
    EXPECT_EQ(textsOf(list), (Texts{"a", "b", "longer"}));
  };
  test_support::expectEachAllocationFailureThrows<std::exception>(session, [&] {
    NStrings list("old", ',');
    try {
      change(list);
    } catch (const std::exception&) {
      // The injected failure has been used up by now, so the second run must succeed on whatever
      // state the first one left.
      EXPECT_NO_THROW(change(list));
      throw;
    }
  });
}

TEST(NStrings, AFailedCopyEmptiesTheListAndAFailedTableKeepsIt) {
  host::Session session;
  NStrings list("a|b", ',');
  session.failAllocation(1);
  EXPECT_THROW(list.applyDelimiter('|'), foundation::core::except::bad_alloc);
  EXPECT_EQ(textsOf(list), Texts{"a|b"});
  // Failing the first allocation leaves the old string in place, while failing the third raises a
  // different error and leaves the list empty, not half split.
  session.failAllocation(3);
  EXPECT_EQ(errorIdOf([&] { list.applyDelimiter('|'); }), "VORLAN:error17");
  EXPECT_EQ(textsOf(list), Texts{});
}

}  // namespace
}  // namespace gui_objects
