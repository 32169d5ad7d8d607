#include "host/typeset/Box.hpp"

#include <cstdint>
#include <ostream>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace host::typeset {
namespace {

struct PlacedGlyph {
  friend bool operator==(const PlacedGlyph&, const PlacedGlyph&) = default;
  friend void PrintTo(const PlacedGlyph& glyph, std::ostream* out) {
    *out << glyph.code << " at (" << glyph.x << ", " << glyph.rise << ")";
  }

  Length x;
  Length rise;
  std::uint8_t code;
};

/// The glyphs of `box` where they stand. A box that held itself would go on for ever, so the walk gives up after a
/// hundred.
std::vector<PlacedGlyph> glyphsOf(const Box& box) {
  struct Endless {};
  std::vector<PlacedGlyph> glyphs;
  try {
    box.marks.forEach([&glyphs](const Mark& mark) {
      if (glyphs.size() == 100) throw Endless{};
      glyphs.push_back({mark.x, mark.rise, std::get<SizedGlyph>(mark.shape).glyph.code});
    });
  } catch (const Endless&) {
  }
  return glyphs;
}

Box word(std::string_view letters) {
  Box box;
  for (const char c : letters) box.append(Box::of(Glyph{Face::Roman, static_cast<std::uint8_t>(c)}, 10 * kPoint));
  return box;
}

// Five letters are more parts than a box copies when it places another, so it shares them.
constexpr std::string_view kShared = "abcde";

// The parsers move boxes into atoms and lists; what a move leaves behind may still be asked and built on.
TEST(Box, LeavesAMovedBoxEmptyAndFitToBuildOn) {
  const Box rule = Box::of(Rule{kPoint, kPoint});
  Box rules;
  for (int i = 0; i < 3; ++i) rules.append(rule);

  Box taken = std::move(rules);
  EXPECT_TRUE(rules.marks.empty());
  EXPECT_EQ(rules.marks.size(), 0U);
  EXPECT_FALSE(rules.marks.hasInk());
  rules.append(rule);
  EXPECT_EQ(rules.marks.size(), 1U);

  Box letter = Box::of(Glyph{Face::Roman, 'x'}, 10 * kPoint);
  taken = std::move(letter);
  EXPECT_TRUE(letter.marks.empty());
  EXPECT_EQ(taken.marks.size(), 1U);
  ASSERT_NE(taken.marks.lastGlyph(), nullptr);
  EXPECT_EQ(taken.marks.lastGlyph()->glyph.code, 'x');
}

TEST(Box, GrowsWithoutChangingTheBoxesThatPlacedIt) {
  Box inner = word(kShared);
  Box outer = word("x");
  outer.append(inner);
  const std::vector<PlacedGlyph> placed = glyphsOf(outer);

  inner.append(word("f"));
  EXPECT_EQ(glyphsOf(outer), placed);
  EXPECT_EQ(outer.marks.size(), 6U);
  EXPECT_EQ(glyphsOf(inner).size(), 6U);
  EXPECT_EQ(inner.marks.lastGlyph()->glyph.code, 'f');
}

TEST(Box, GrowsACopyWithoutChangingItsOriginal) {
  const Box original = word("ab");
  const std::vector<PlacedGlyph> before = glyphsOf(original);

  Box copy = original;
  copy.append(word("c"));
  EXPECT_EQ(glyphsOf(original), before);
  EXPECT_EQ(original.marks.size(), 2U);
  EXPECT_EQ(original.marks.lastGlyph()->glyph.code, 'b');
  EXPECT_EQ(glyphsOf(copy).size(), 3U);
}

TEST(Box, PlacesItselfAsItWasBefore) {
  Box box = word(kShared);
  const Length width = box.width;
  const std::vector<PlacedGlyph> once = glyphsOf(box);
  std::vector<PlacedGlyph> twice = once;
  for (const PlacedGlyph& glyph : once) twice.push_back({glyph.x + width, glyph.rise, glyph.code});

  box.append(box);
  EXPECT_EQ(glyphsOf(box), twice);
  EXPECT_EQ(box.marks.size(), 10U);
  EXPECT_EQ(box.width, 2 * width);

  Box raised = word(kShared);
  raised.place(raised, 0, kPoint);
  EXPECT_EQ(raised.marks.size(), 10U);
  EXPECT_EQ(glyphsOf(raised).size(), 10U);
  EXPECT_EQ(raised.height, box.height + kPoint);
}

}  // namespace
}  // namespace host::typeset
