/*
 * Follows a message from raw text to a thrown error: conversion between UTF-8 and UTF-16, the
 * identifier string, the catalog's sentence with its arguments filled in, and the exception built
 * from such an identifier.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "host/foundation/exceptions.hpp"
#include "host/foundation/i18n.hpp"
#include "host/foundation/message_ids.hpp"

namespace {

using resource_core::BaseMsgID;
using resource_core::makeMsgID;
using StallTimeout = component_VORLAN::catalog_graphics::key_stallTimeout;

std::string sentenceOf(const BaseMsgID& id) {
  return fl::i18n::to_string(fl::i18n::MessageCatalog::get_message(id, fl::i18n::ZqLocale::global()));
}

TEST(Transcoding, DropsABrokenSequenceButNotWhatFollowsIt) {
  // E9, E2 82 and F0 each begin a sequence that the next character breaks off, and that character
  // must survive.
  EXPECT_EQ(fl::i18n::to_ustring("{caf\xE9} \xE2\x82x \xF0y"), u"{caf} x y");
  // The D800 before the emoji is dropped alone, without taking the first half of the valid pair
  // that follows.
  EXPECT_EQ(fl::i18n::to_string(u"\xD800x\xDC00y\xD800\U0001F600\xD800"), "xy\xF0\x9F\x98\x80");
}

TEST(ErrorId, ShortensOnlyTheTwoPartComponent) {
  EXPECT_EQ(buildErrorId(BaseMsgID("VORLAN:legacy_two_part", "p64bitsize")), "VORLAN:p64bitsize");
  for (const std::string component : {"VORLAN:gui:array", "xVORLAN:legacy_two_part", "other:legacy_two_part", ""}) {
    EXPECT_EQ(buildErrorId(BaseMsgID(component, "key")), component + ":key");
  }
}

TEST(MessageCatalog, FillsInArgumentsOfEveryKindAndFallsBackToTheIdentifier) {
  // The braces within the argument are plain text, not another placeholder, so 12 still lands
  // before "seconds".
  EXPECT_EQ(sentenceOf(makeMsgID<StallTimeout>("a {} frame", 12)), "Gave up waiting for a {} frame after 12 seconds.");
  EXPECT_EQ(sentenceOf(makeMsgID<StallTimeout>(u"größe", "3")), "Gave up waiting for größe after 3 seconds.");
  EXPECT_EQ(sentenceOf(BaseMsgID("no:such", "key")), "no:such:key");
}

TEST(MessageError, IsBothAUserErrorAndItsStandardBase) {
  using namespace foundation::core::except;
  // The sentence comes from the identifier, not from the standard exception's own "late".
  const Exception<StallTimeout, std::runtime_error> error(makeMsgID<StallTimeout>("x", 1), std::runtime_error("late"));
  EXPECT_EQ(error.GetID(), "VORLAN:graphics:stallTimeout");
  EXPECT_EQ(error.ToUstringImpl(), u"Gave up waiting for x after 1 seconds.");
  EXPECT_THROW(error.rethrow(), IMsgIDException);
  EXPECT_THROW(error.rethrow(), std::runtime_error);
  EXPECT_THROW(bad_alloc().rethrow(), std::bad_alloc);
}

}  // namespace
