/*
 * Drives the diagnostic log through a captured session: a filter text decides which loggers write
 * which severities, and the accepted records are taken back for comparison. The filter acts on
 * loggers made before and after it is set, so the fixture clears it when a test ends. The JSON
 * serializer is checked on its own, without a session.
 */
#include "host/foundation/log.hpp"

#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/Session.hpp"
#include "host/foundation/json.hpp"

namespace {

using namespace foundation::log;
using Logger = basic_diagnostic_logger<char>;
using testing::FieldsAre;

class DiagnosticLog : public testing::Test {
 protected:
  DiagnosticLog() { session_.captureOutput(); }
  ~DiagnosticLog() override { local::admin::set(""); }

  host::Session session_;
};

TEST_F(DiagnosticLog, FilterSwitchesOldAndNewLoggersByName) {
  struct Case {
    const char* filter;
    bool debug, info;
  };
  // A pattern must match the whole name: a=all misses a::b, while a.*=8 reaches it. Empty and
  // malformed entries are skipped, and the later .*=8 does not take back the debug records that
  // a::b=1 let in.
  const Case cases[] = {{"a::b=all", true, true},        {"", false, false},      {"a::b.*=all", true, true},
                        {"a.*=8", false, true},          {"a=all", false, false}, {";x=1;;a::b=1;.*=8", true, true},
                        {"a::b=9x;a::b;=", false, false}};
  const Logger older("a::b");
  for (const Case& c : cases) {
    local::admin::set(c.filter);
    EXPECT_EQ(local::admin::get(), c.filter);
    const Logger newer("a::b");
    for (const Logger* logger : {&older, &newer}) {
      EXPECT_EQ(logger->accepts(Severity::Debug), c.debug) << c.filter;
      EXPECT_EQ(logger->accepts(Severity::Info), c.info) << c.filter;
    }
  }
}

TEST_F(DiagnosticLog, WritesOnlyAcceptedRecordsWithTheirAttributes) {
  Logger logger("axes");
  local::admin::set("axes=40");
  logger.write(Severity::ScopeEntry, "enter");
  logger.indent();
  logger.write(Severity::Debug, "dropped");
  logger.write(Severity::Info, "{}", Format::PreformattedJson);
  EXPECT_THAT(session_.takeLogRecords(),
              testing::ElementsAre(FieldsAre("axes", Severity::ScopeEntry, 0, Format::Text, "enter"),
                                   FieldsAre("axes", Severity::Info, 1, Format::PreformattedJson, "{}")));
}

TEST_F(DiagnosticLog, LosesNoRecordOfManyThreads) {
  const Logger logger("pool");
  local::admin::set("pool=all");
  std::vector<std::jthread> threads(4);
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      for (int i = 0; i < 100; ++i) logger.write(Severity::Warning, "line");
    });
  }
  // Changes the filter while the threads may still be writing. Both filters accept warnings, so
  // all 4 × 100 records must arrive; clear() joins the threads before the count.
  local::admin::set("pool=16");
  threads.clear();
  EXPECT_EQ(session_.takeLogRecords().size(), 400U);
}

TEST(Json, EscapesTextAndOrdersMembers) {
  EXPECT_EQ(foundation::json::serialize({{"Log", "a \"b\"\n\\"}, {"Count", "2"}}),
            R"({"Count":"2","Log":"a \"b\"\n\\"})");
}

}  // namespace
