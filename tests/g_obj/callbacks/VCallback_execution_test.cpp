/*
 * Runs callbacks and checks what their function sees, how each kind of exception ends a run, and
 * that the surrounding state comes back. A test gives the function "f" a body with define and
 * starts a callback with run; TearDown then checks the state. Later tests use a second machine:
 * while this thread waits for it, it serves work queued here, so both sides can touch one callback
 * at the same time.
 */
#include <atomic>
#include <functional>
#include <latch>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/g_obj/callbacks/distributor_glue.hpp"
#include "gui/g_obj/callbacks/error_services.hpp"
#include "host/runtime/VirtualMachine.hpp"
#include "host/runtime/requests.hpp"
#include "tests/support/callback_values.hpp"

namespace {

using namespace test_support;
using host::Inputs;
using host::Outputs;
using host::OwnedArray;
using testing::ElementsAre;
using vq::callbackservices::ErrorLoggingService;
using Envelope = VCallback::Envelope;

struct Unlisted {};

/// The current callback object, which here is a text.
std::u16string currentObject;

/// Runs with interrupts off and "outer" as the current object, and expects to end that way.
class Execution : public testing::Test {
 protected:
  Execution() {
    session.captureOutput();
    errors.start();
    currentObject = u"outer";
    VCallbackRegisterGetCallbackObjectFcn([] { return host::createCharRow(currentObject).release(); });
    VCallbackRegisterSetCallbackObjectFcn([](vxArray_tag* object) { currentObject = host::textOf(object); });
  }

  void TearDown() override { expectRestored(); }

  static void expectRestored() {
    EXPECT_EQ(currentObject, u"outer");
    // The call returns the previous state, so it tests that interrupts are off and leaves them
    // off.
    EXPECT_FALSE(utSetInterruptEnabled(false));
    EXPECT_EQ(host::arrayErrorMode(), 0);
    EXPECT_TRUE(vxIsEmpty(OwnedArray(Envelope::GetVorlanExecutionStackAsVxArray()).get()));
  }

  void define(const std::function<void()>& body) {
    session.registerFunction("f", [body](Outputs, Inputs) { body(); });
  }

  bool run(const CallbackPtr& callback) { return ExecuteVCallback(callback.get(), source.get(), nullptr); }

  // Declared first and so destroyed last, after the session, the log and the callbacks below.
  LeakCheck leakCheck;
  host::Session session;
  utInterruptMode interruptsOff{utInterruptMode::Off};
  vq::callbackservices::ErrorLogger errors;
  OwnedArray source{text("source")};
  CallbackPtr byText = callbackOf(text("f"));
  CallbackPtr byName = callbackOfCells({text("f"), number(7)});
};

TEST_F(Execution, FunctionGetsSourceEventAndCopiesOfItsArguments) {
  std::vector<std::size_t> counts;
  const OwnedArray event(text("event"));
  session.registerFunction("f", [&](Outputs, Inputs inputs) {
    counts.push_back(inputs.size());
    EXPECT_EQ(currentObject, u"source");
    // The previous state is true although the fixture switched interrupts off, so the run turns
    // them on for the function.
    EXPECT_TRUE(utSetInterruptEnabled(true));
    EXPECT_EQ(host::arrayErrorMode(), 1);
    if (!inputs.empty()) {
      EXPECT_THAT(inputs.first(2), ElementsAre(source.get(), event.get()));
    }
    if (inputs.size() == 3) {
      // Overwrites the argument with 0 after reading 7. byName runs twice, so the second run would
      // read 0 if the function were given the callback's own array.
      EXPECT_EQ(std::exchange(*static_cast<double*>(vxGetData(inputs[2])), 0), 7);
    }
  });
  const CallbackPtr byHandle = callbackOf(handle("f"));
  for (const VCallback* callback : {byText.get(), byHandle.get(), byName.get(), byName.get()}) {
    EXPECT_FALSE(callback->execute(source.get(), event.get()));
  }
  // Text runs without inputs, a handle gets the source and the event, and the cell array adds its
  // 7 to these.
  EXPECT_THAT(counts, ElementsAre(0, 2, 3, 3));
  EXPECT_EQ(session.workspacePublicationCount(), 4U);
}

TEST_F(Execution, EachKindOfErrorHasItsOwnEnding) {
  // The third and fourth rows differ only in the last argument of Envelope: with true, the console
  // text leaves out "using f" and the callback keeps the ID. A std::logic_error fails the run
  // without a log entry or console text.
  const struct {
    std::function<void()> body;
    bool failed;
    std::size_t broadcasts;
    const char* console;
    bool interrupted = false;
    bool quit = false;
    const char* id = nullptr;
  } cases[] = {
      {[] { throw Zelquor::System::InterruptException(); }, true, 0, "Interrupted by the user.\n", true},
      {[] { throw Zelquor::qxe::DebugQuitException(); }, false, 0, "", false, true},
      {[] { throw Envelope("a:b", u"Oops", true); }, true, 1, "Error: Oops\n", false, false, "a:b"},
      {[] { throw Envelope("a:b", u"Oops"); }, true, 1, "Error using f: Oops\n"},
      {[] { vxErrMsg(host::Error::kOutOfMemory); }, true, 1, "Error using f: Out of memory.\n"},
      {[] { throw std::logic_error("Oops"); }, true, 0, ""},
      {[] {}, false, 0, ""},
  };
  // One callback serves every row, so each run also has to clear what the one before left: the
  // debug quit expects no interrupt from the first row.
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    define(c.body);
    errors.clear();
    EXPECT_EQ(run(byText), c.failed);
    EXPECT_EQ(errors.getLog().size(), c.broadcasts);
    EXPECT_EQ(session.takeConsoleOutput(), c.console);
    EXPECT_EQ(static_cast<bool>(byText->getInterruptException()), c.interrupted);
    EXPECT_EQ(static_cast<bool>(byText->getDbQuitException()), c.quit);
    EXPECT_STREQ(byText->getExceptionID().get(), c.id);
    expectRestored();
  }
}

TEST_F(Execution, TextIsBlamedForAnErrorAndAFunctionKeepsItsID) {
  define([] { throw Envelope("a:b", u"Oops"); });
  EXPECT_TRUE(run(byText) && run(byName) && run(callbackOf(text("unknown"))));
  const std::vector<Envelope> log = errors.getLog();
  ASSERT_EQ(log.size(), 3U);
  EXPECT_THAT(log[0].GetStack(), ElementsAre("f"));
  EXPECT_EQ(log[1].GetBuiltinName(), "");
  EXPECT_EQ(log[2].GetMessageText(), u"There is no function named 'unknown'.");
  // Read from a clone, so the ID has to be copied along with the callback. The same Envelope
  // leaves no ID on a bare text.
  EXPECT_STREQ(CallbackPtr(byName->clone())->getExceptionID().get(), "a:b");
}

TEST_F(Execution, InterruptThatWaitedIsTakenUpAndKept) {
  define([] { FAIL(); });
  // This waits, as the fixture has interrupts off. The run takes it up before calling the
  // function, whose body would fail the test.
  session.raiseInterrupt();
  EXPECT_TRUE(run(byName));
  EXPECT_THROW(boost::rethrow_exception(byName->getInterruptException()), Zelquor::System::InterruptException);
}

TEST_F(Execution, SavedOrSuppressedErrorIsOnlyBroadcast) {
  define([] { throw Envelope("a:b", u"Oops"); });
  // Saving keeps byName's error off the console; for byText below, the feature does so. Both
  // errors still reach the log, which gives 2 entries.
  byName->setSaveException(true);
  EXPECT_FALSE(byName->wasExceptionCaughtAndSaved());
  EXPECT_TRUE(run(byName));
  session.setFeature("SuppressVQCallbackErrors", 1);
  EXPECT_TRUE(run(byText));
  EXPECT_EQ(errors.getLog().size(), 2U);
  EXPECT_EQ(session.takeConsoleOutput(), "");

  define([] {});
  EXPECT_FALSE(run(byName));
  // The saved error outlasts a later run that succeeds, but a clone does not take it over.
  EXPECT_TRUE(byName->wasExceptionCaughtAndSaved());
  EXPECT_EQ(byName->getVException().GetID(), "a:b");
  EXPECT_FALSE(CallbackPtr(byName->clone())->wasExceptionCaughtAndSaved());
}

TEST_F(Execution, ExceptionThatPassesThroughLeavesAllRestored) {
  define([] { throw Unlisted(); });
  EXPECT_THROW(run(byName), Unlisted);
  expectRestored();

  define([] { throw Envelope("a:b", u"Oops"); });
  // Throws from inside the error handling, and the exception comes out of the run before anything
  // is printed.
  ErrorLoggingService::connect([](const Envelope&) { throw std::range_error("listener"); });
  EXPECT_THROW(run(byName), std::range_error);
  EXPECT_THROW(run(byText), std::range_error);
  EXPECT_EQ(session.takeConsoleOutput(), "");
}

TEST_F(Execution, FailedAllocationLeavesAllRestored) {
  define([] { throw Envelope("a:b", u"Oops"); });
  session.registerFunction("g", [](Outputs, Inputs) {});
  const CallbackPtr withArguments = callbackOfCells({text("g"), number(1), number(2)});
  expectEachAllocationFailureThrows<std::bad_alloc>(session, [&] {
    EXPECT_FALSE(run(withArguments));
    EXPECT_TRUE(run(byText));
  });
}

TEST_F(Execution, NestedRunMayReleaseTheCallbackThatStartedIt) {
  session.registerFunction("release", [&](Outputs, Inputs) {
    EXPECT_EQ(currentObject, u"inner");
    byName.reset();
  });
  define([&] {
    EXPECT_FALSE(VCallback("release").execute(OwnedArray(text("inner")).get(), nullptr));
    EXPECT_EQ(currentObject, u"source");
    throw Envelope("a:b", u"Oops");
  });
  // The raw pointer is taken before byName is emptied in mid-run, so the run needs a reference of
  // its own to handle the error afterwards.
  EXPECT_TRUE(run(byName));
}

TEST_F(Execution, OtherThreadsAreRefusedUnlessThereIsNothingToRun) {
  std::thread([&] {
    EXPECT_THAT([&] { run(byText); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("Must call synchronousFunctorEvalDefaultStreams from the interpreter thread")));
    EXPECT_FALSE(run(callbackOf(nullptr)));
  }).join();
}

TEST_F(Execution, CallbackRunsOnTheMachineThatMadeIt) {
  std::optional<host::VirtualMachine> second(std::in_place);
  std::thread::id secondThread;
  CallbackPtr theirs;
  second->run([&] {
    secondThread = std::this_thread::get_id();
    // A clone belongs to the machine on whose thread it is made, not to that of byName.
    theirs.reset(byName->clone());
  });

  define([&] { EXPECT_EQ(std::this_thread::get_id(), secondThread); });
  EXPECT_FALSE(run(theirs));
  define([] { throw Envelope("a:b", u"Oops"); });
  EXPECT_TRUE(run(theirs));
  EXPECT_EQ(session.takeConsoleOutput(), "Error: Oops\n");
  EXPECT_TRUE(errors.getLog().empty());
  define([] { throw Unlisted(); });
  EXPECT_THROW(run(theirs), Unlisted);

  // From here on requests from this thread are refused, yet the second machine's own thread can
  // still run the callback. Once the machine is gone, a run just answers false.
  second->removeDistributor();
  EXPECT_THROW(run(theirs), cmddistributor::RuntimeException);
  second->run([&] { EXPECT_THROW(run(theirs), Unlisted); });
  second.reset();
  EXPECT_FALSE(run(theirs));
}

/// A second machine with a callback of its own, which this machine runs and waits for, serving its own requests
/// meanwhile.
class AcrossMachines : public Execution {
 protected:
  AcrossMachines() {
    second.run([&] {
      theirMachine = vrt::Factory::getCurrentLocalVRT();
      theirs.reset(byName->clone());
    });
  }

  /// Queues `work` for this machine, which does it while it waits for the other one.
  void meanwhile(std::function<void()> work) const {
    cmddistributor::runOnCmdDistributor(ownMachine, std::move(work), {}, vrt::detail::createID());
  }

  // Declared before theirs, so that the callback is released while its machine still exists.
  host::VirtualMachine second;
  std::shared_ptr<vrt::VRT> ownMachine = vrt::Factory::getCurrentLocalVRT();
  std::shared_ptr<vrt::VRT> theirMachine;
  CallbackPtr theirs;
};

TEST_F(AcrossMachines, ReferencesMayBeTakenOnBothMachinesWhileTheOtherRunsTheCallback) {
  std::latch started(1);
  define([&] {
    // The caller serves this while it waits, and so takes and drops references while this thread does.
    meanwhile([&] {
      started.count_down();
      // Each turn takes one reference and drops it, so 1000 turns on either side leave the count
      // unchanged.
      for (int i = 0; i < 1000; ++i) DestroyVCallback(GetVCallbackReference(theirs.get()));
    });
    started.wait();
    for (int i = 0; i < 1000; ++i) DestroyVCallback(GetVCallbackReference(theirs.get()));
  });
  EXPECT_FALSE(run(theirs));
  // A lost update would have freed it by now, or would leak it.
  EXPECT_TRUE(theirs->isExecutable());
}

TEST_F(AcrossMachines, OwnerMayLetGoWhileTheRunWaitsInTheOtherQueue) {
  std::latch released(1);
  // The other machine stays busy until the owner has let go, and so the run is still in its queue then.
  cmddistributor::runOnCmdDistributor(theirMachine, [&] { released.wait(); }, {}, vrt::detail::createID());
  meanwhile([&] {
    theirs.reset();
    released.count_down();
  });
  int runs = 0;
  define([&] { ++runs; });
  // The pointer is read while theirs is still set. The queued work then resets theirs during the
  // wait, and only after that lets the other machine go on, so the waiting run has to keep the
  // callback alive by itself.
  EXPECT_FALSE(ExecuteVCallback(theirs.get(), source.get(), nullptr));
  EXPECT_EQ(runs, 1);
}

TEST_F(AcrossMachines, OwnerMayCopyAndReadTheErrorsThatTheOtherMachineKeeps) {
  // The last of these runs ends in an error of the language.
  constexpr int kRuns = 3000;
  int calls = 0;
  define([&] {
    // Call 1 has remainder 1 and ends in a debug quit, call 2 in an interrupt and call 3 in an
    // error.
    switch (++calls % 3) {
      case 0:
        throw Envelope("a:b", u"Oops", true);
      case 1:
        throw Zelquor::qxe::DebugQuitException();
      default:
        throw Zelquor::System::InterruptException();
    }
  });
  theirs->setSaveException(true);
  std::latch reading(1);
  std::atomic<bool> finished = false;
  meanwhile([&] {
    reading.count_down();
    // Occupies this thread until the last run is over, so those runs may not depend on anything
    // served here.
    while (!finished) {
      const CallbackPtr copy(CopyVCallback(theirs.get()));
      for (const VCallback* callback : {theirs.get(), copy.get()}) {
        if (const auto id = callback->getExceptionID()) {
          EXPECT_STREQ(id.get(), "a:b");
        }
      }
      if (theirs->wasExceptionCaughtAndSaved()) {
        EXPECT_EQ(theirs->getVException().GetID(), "a:b");
      }
      // Kept in a local, so that the exception tested and the one rethrown are the same even if
      // another run ends between the two.
      if (const auto quit = theirs->getDbQuitException()) {
        EXPECT_THROW(boost::rethrow_exception(quit), Zelquor::qxe::DebugQuitException);
      }
      if (const auto interrupt = theirs->getInterruptException()) {
        EXPECT_THROW(boost::rethrow_exception(interrupt), Zelquor::System::InterruptException);
      }
    }
  });
  second.run([&] {
    reading.wait();
    for (int call = 1; call <= kRuns; ++call) EXPECT_EQ(run(theirs), call % 3 != 1);
    finished = true;
  });
  EXPECT_STREQ(theirs->getExceptionID().get(), "a:b");
  EXPECT_FALSE(theirs->getDbQuitException() || theirs->getInterruptException());
  EXPECT_EQ(theirs->getVException().GetID(), "a:b");
}

TEST(ExecutionWithoutMachine, DoesNotStart) {
  // Made while there is no machine, and it gains none from the session below: it counts as
  // executable, but executing it answers false without calling "f".
  const VCallback early("f");
  CallbackPtr late;
  {
    host::Session session;
    session.registerFunction("f", [](Outputs, Inputs) { FAIL(); });
    EXPECT_TRUE(early.isExecutable());
    EXPECT_FALSE(early.execute(nullptr, nullptr));
    // A clone made in the session belongs to it, and so is no longer executable once the block
    // ends.
    late.reset(early.clone());
  }
  EXPECT_FALSE(late->isExecutable());
  EXPECT_FALSE(late->execute(nullptr, nullptr));
}

}  // namespace
