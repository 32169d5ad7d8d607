#include "gui/g_obj/callbacks/error_services.hpp"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "host/Session.hpp"

namespace vq::callbackservices {
namespace {

using Zelquor::VException::VExceptionEnvelope;

void raise(const char* id) { ErrorLoggingService::notify(VExceptionEnvelope(id, u"")); }

std::string idsIn(ErrorLogger& logger) {
  std::string ids;
  for (const VExceptionEnvelope& envelope : logger.getLog()) ids += envelope.GetID();
  return ids;
}

TEST(ErrorLoggingService, ListenersGetTheirOwnCopiesInOrder) {
  const host::Session session;
  std::string heard;
  for (const char* name : {"1", "2"}) {
    ErrorLoggingService::connect(
        [&heard, name](VExceptionEnvelope envelope) { heard += name + std::exchange(envelope, {}).GetID(); });
  }
  raise("a");
  EXPECT_EQ(heard, "1a2a");
}

TEST(ErrorLogger, CollectsEachErrorOnceWhileStarted) {
  // It outlives the signal.
  ErrorLogger logger;
  const host::Session session;
  raise("a");
  logger.start();
  logger.start();
  std::optional<ErrorLogger> shortLived(std::in_place);
  shortLived->start();
  raise("b");
  EXPECT_EQ(idsIn(*shortLived), "b");
  shortLived.reset();
  raise("c");
  logger.stop();
  raise("d");
  EXPECT_EQ(idsIn(logger), "bc");

  logger.start();
  logger.clear();
  raise("e");
  EXPECT_EQ(idsIn(logger), "e");
}

}  // namespace
}  // namespace vq::callbackservices
