#include "gui/g_obj/diagnostics/Logger.hpp"

#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/g_obj/diagnostics/log_scopes.hpp"
#include "host/Session.hpp"

namespace vqutils {
namespace {

namespace admin = foundation::log::local::admin;
using foundation::log::Format;
using foundation::log::Severity;
using testing::ElementsAre;
using testing::FieldsAre;

class Channels : public testing::Test {
 protected:
  Channels() { session.captureOutput(); }
  ~Channels() override {
    logger.disable("a");
    logger.disable("b");
    admin::set("");
  }

  void logEach(const std::string& letters) {
    for (const char letter : letters) logger.log("a", {letter});
  }

  /// The history of the channel "a", each entry as its count and its line.
  std::vector<std::string> entries() const {
    std::vector<std::string> result;
    for (const std::string& json : logger.history("a")) result.push_back(member(json, "Count") + member(json, "Log"));
    return result;
  }

  static std::string member(const std::string& json, const std::string& name) {
    const std::string key = '"' + name + "\":\"";
    const std::size_t start = json.find(key) + key.size();
    return json.substr(start, json.find('"', start) - start);
  }

  host::Session session;
  Logger& logger = Logger::instance();
};

TEST_F(Channels, HistoryKeepsTheNewestAndCollapsesRepeatsWhenAsked) {
  logger.setHistoryEnabled("a", true, 3, true);
  logEach("aab");
  EXPECT_THAT(entries(), ElementsAre("2a", "1b"));
  logEach("cd");
  EXPECT_THAT(entries(), ElementsAre("1b", "1c", "1d"));

  logger.setHistoryEnabled("a", true, 2, false);
  EXPECT_THAT(entries(), ElementsAre("1c", "1d"));
  logEach("d");
  EXPECT_THAT(entries(), ElementsAre("1d", "1d"));

  logger.clearHistory("a");
  EXPECT_THAT(entries(), ElementsAre());
  EXPECT_EQ(logger.getMaxHistoryEntries("a"), 2U);
  logger.setHistoryEnabled("a", true, 0, true);
  logEach("e");
  EXPECT_TRUE(logger.isHistoryEnabled("a") && entries().empty());
  EXPECT_TRUE(session.takeLogRecords().empty());
}

TEST_F(Channels, LineGoesToBothOutputsAsJson) {
  logger.enable("a", 1, false);
  logger.indent("a");
  logger.log("a", "say \"hi\"");
  logger.log("b", "unheard");
  EXPECT_THAT(session.takeLogRecords(),
              ElementsAre(FieldsAre("graphics::a", Severity::Info, 0, Format::PreformattedJson,
                                    R"({"LogEntry":"  say \"hi\""})")));
  EXPECT_THAT(logger.history("a"),
              ElementsAre(testing::MatchesRegex(R"(\{"Count":"1","Log":"  say \\"hi\\"","TimeStamp":)"
                                                R"("[0-9]{4}-[A-Z][a-z]{2}-[0-9]{2} [0-9:]{8}\.[0-9]{6}"\})")));
}

TEST_F(Channels, IndentationLastsAsLongAsAnOutput) {
  logger.indent("a");
  logger.setIndentString("a", "-");
  logger.enable("a", 0, false);
  EXPECT_TRUE(logger.isLiveOutputEnabled("a") && !logger.isHistoryEnabled("a"));
  logger.indent("a");
  logger.setHistoryEnabled("a", true, 5, false);
  logger.setLiveOutputEnabled("a", false);
  logEach("x");
  logger.undent("a");
  logger.undent("a");
  logger.indent("a");
  logger.indent("a");
  logger.setIndentString("a", ">");
  logEach("y");
  EXPECT_THAT(entries(), ElementsAre("1  x", "1>>y"));

  logger.disable("a");
  EXPECT_EQ(logger.getMaxHistoryEntries("a"), 0U);
  logger.enable("a", 5, false);
  logger.indent("a");
  logEach("z");
  EXPECT_THAT(entries(), ElementsAre("1  z"));
}

TEST_F(Channels, LiveOutputAddsAndRemovesItsOwnRule) {
  logger.enable("a", 0, false);
  logger.enable("b", 0, false);
  logger.enable("b", 0, false);
  EXPECT_EQ(admin::get(), "graphics::a.*=all;graphics::b.*=all");
  logger.disable("a");
  EXPECT_EQ(admin::get(), ";graphics::b.*=all");
  logger.disable("b");
  EXPECT_EQ(admin::get(), "");

  admin::set("graphics::a.*=all");
  logger.enable("a", 0, false);
  EXPECT_EQ(admin::get(), "graphics::a.*=all");
}

TEST_F(Channels, FullHistoryStaysAtItsMaximumUnderManyThreads) {
  {
    std::vector<std::jthread> threads(4);
    for (std::jthread& thread : threads) {
      thread = std::jthread([&] {
        logger.setHistoryEnabled("a", true, 16, false);
        for (int i = 0; i < 2000; ++i) const LogIndenter scope("a", "in", "out");
      });
    }
  }
  logEach("z");
  EXPECT_THAT(entries(), testing::AllOf(testing::SizeIs(16), testing::Contains("1z")));
}

TEST_F(Channels, ScopesLogAtTheirEnds) {
  logger.setHistoryEnabled("a", true, 9, false);
  {
    const LogIndenter outer("a", "in", "out");
    const LogIndenter silent("a", "", "");
    LogStream stream("a");
    stream.log() << "x=" << 4;
    EXPECT_THAT(entries(), ElementsAre("1in"));
  }
  EXPECT_THAT(entries(), ElementsAre("1in", "1    x=4", "1out"));

  admin::set("plain=96");
  foundation::log::basic_diagnostic_logger<char> plain("plain");
  {
    const LogScopeGuard guard(plain, "step");
  }
  EXPECT_THAT(session.takeLogRecords(), ElementsAre(FieldsAre("plain", Severity::ScopeEntry, 0, Format::Text, "step"),
                                                    FieldsAre("plain", Severity::ScopeExit, 0, Format::Text, "step")));
}

}  // namespace
}  // namespace vqutils
