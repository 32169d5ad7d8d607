#include "host/typeset/Box.hpp"

#include <utility>

#include <gtest/gtest.h>

namespace host::typeset {
namespace {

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

}  // namespace
}  // namespace host::typeset
