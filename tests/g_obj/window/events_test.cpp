/*
 * Tests the event record, which a family of initialize methods turns into one kind of event or
 * another, and the lookup of records and names by event code. Some fields share storage or are
 * left alone by a later initializer, so what a getter returns can depend on the earlier calls.
 * Text and hit-test objects are owned by the record, and the tests copy, replace and clear them
 * while allocations fail. An assignment that fails must leave its target unchanged.
 */
#include <memory>
#include <utility>

#include "gui/g_obj/window/UI_EventRecord.hpp"
#include "gui/g_obj/window/event_state.hpp"
#include "gui/g_obj/window/window_record.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using Button = UI_EventRecord::Button;
using Selection = UI_EventRecord::SelectionType;
using Type = UI_EventRecord::EventType;

// Puts h before v and gives gtest something that it can compare and print.
std::pair<int, int> xy(zqpoint point) { return {point.h, point.v}; }

TEST(EventRecord, DerivesTheSelectionTypeFromButtonAndModifiers) {
  // Modifier 1 turns buttons 1 and 2 into selection 4, and modifier 2 turns button 3 into 3. Both
  // together cancel out, so {1, 3} gives the same 1 as {1, 0}. The bit worth 4 has no effect: {1,
  // 6} gives 3, just as modifier 2 does.
  const struct {
    int button, modifiers, selection;
  } cases[] = {{1, 0, 1}, {2, 0, 3}, {3, 0, 4}, {1, 1, 4}, {2, 1, 4}, {3, 2, 3}, {1, 3, 1}, {2, 3, 3}, {1, 6, 3}};
  for (const auto& [number, modifiers, selection] : cases) {
    SCOPED_TRACE(testing::Message() << "button " << number << ", modifiers " << modifiers);
    const Button button{number};
    UI_EventRecord down, doubleClick, motion, up, key;
    down.initializeButtonDown(button, 0, 0, modifiers, false, 0, 0);
    doubleClick.initializeButtonDown(button, 0, 0, modifiers, true, 0, 0);
    motion.initializeButtonMotion(button, 0, 0, modifiers, 0, 0);
    up.initializeButtonUp(button, 0, 0, modifiers, 0, 0);
    key.initializeKeyDown({}, number, modifiers);
    for (const auto* event : {&down, &motion, &up}) EXPECT_EQ(event->getSelectionType(), Selection{selection});
    // A double click opens whatever the button and modifiers are.
    EXPECT_EQ(doubleClick.getSelectionType(), Selection::Open);
    // A key event has no button and is treated like the first one, so the other rows say nothing
    // about it.
    if (button == Button::First) {
      EXPECT_EQ(key.getSelectionType(), Selection{selection});
    }
  }
}

TEST(EventRecord, KeepsWhatALaterPointerEventDoesNotSet) {
  UI_EventRecord event;
  event.initializeButtonDown(Button::Third, 10, 20, UI_EventRecord::Shift, true, true, false, 110, 120);
  EXPECT_EQ(xy(event.getScreenPoint()), std::pair(10, 20));
  EXPECT_EQ(xy(event.getGlobalScreenPoint()), std::pair(110, 120));
  EXPECT_TRUE(event.isModifierSet(UI_EventRecord::Shift) && !event.isModifierSet(UI_EventRecord::Control));

  // This initializer takes no button, so the third one from the press above must still be there.
  WinRec_tag window;
  event.initializeButtonUpForVQ2DynamicMode(&window, 1, 2, 3, 4);
  EXPECT_TRUE(event.getType() == Type::ButtonUp && event.getWinRec() == &window && event.getButton() == Button::Third);
  // Leaving keeps the selection type and popup flag of the double click, though the button is now
  // the first.
  event.initializeButtonExited(Button::First, 1, 2, 0, 3, 4);
  EXPECT_TRUE(event.getSelectionType() == Selection::Open && event.isPopupTrigger());

  event.initializeButtonMotion(Button::First, 1, 2, 0, true, 3, 4, 0.5);
  EXPECT_TRUE(event.isDragged() && event.getTimeStamp() == 0.5 && !event.isPopupTrigger() && !event.isLeftButton());
  // The overload without a drag flag and a time resets them to false and -1 instead of keeping the
  // old values.
  event.initializeButtonMotion(Button::First, 1, 2, 0, 3, 4);
  EXPECT_TRUE(!event.isDragged() && event.getTimeStamp() == -1);
  // Sets the time to 0.5 again so that the next call can be seen to reset it.
  event.initializeButtonMotion(Button::First, 1, 2, 0, true, 3, 4, 0.5);
  event.initializeButtonMotion(Button::First, 1, 2, 0, true, 3, 4);
  EXPECT_TRUE(event.isDragged() && event.getTimeStamp() == -1);
  event.initializeButtonUp(Button::First, 1, 2, 0, true, 3, 4);
  EXPECT_TRUE(event.isPopupTrigger() && event.isLeftButton());
}

TEST(EventRecord, SharesItsStorageBetweenKindsOfEvent) {
  const auto event = std::make_unique<UI_EventRecord>();
  event->initializeScrollWheel(5, 6, 0, 2, 3);
  EXPECT_EQ(xy(event->getScreenPoint()), std::pair(5, 6));
  EXPECT_TRUE(event->getScrollCount() == 2 && event->getScrollAmount() == 3);
  // The character lands where the scroll count was and the key code where the scroll amount was,
  // so the scroll getters now return 'a' and 65.
  event->initializeKeyUp(UI_EventRecord::KeyCode{65}, 'a', 0);
  EXPECT_TRUE(event->getScrollCount() == 'a' && event->getScrollAmount() == 65);
  EXPECT_EQ(event->getCellEditString(), nullptr);

  event->initializeCellEditNumeric(7, 8, 0.1);
  // No pointer button event has been set up here, so isPopupTrigger is reading storage that
  // another kind of event filled.
  EXPECT_TRUE(event->getRow() == 7 && event->getCellEditDouble() == 0.1 && event->isPopupTrigger());
  // The selection type overwrites the column, which was 8 and now reads as 4.
  event->initializeAction(Selection::Extend);
  EXPECT_EQ(event->getColumn(), 4);
  event->initializeCellEditBoolean(7, 8, true);
  EXPECT_TRUE(event->getCellEditBoolean());

  event->initializePaint({1, 2, 3, 4}, false);
  EXPECT_TRUE(event->getBounds().right == 4 && !event->getBoundsValid());
  // Setting bounds also marks them valid, which the paint event had not.
  event->setBounds({5, 6, 7, 8});
  EXPECT_TRUE(event->getBounds().right == 8 && event->getBoundsValid());
}

TEST(EventRecord, OwnsItsTextAndItsHitObjectThroughCopiesAndFailures) {
  host::Session session;
  test_support::expectEachAllocationFailureThrows<std::bad_alloc>(session, [] {
    UI_EventRecord event;
    event.initializeCellEditString(1, 2, "the first");
    // The new text lies inside the old one, four characters in, so it must be copied before the
    // old one is freed.
    event.initializeCellEditString(1, 2, event.getCellEditString() + 4);
    // Writes to the bounds must not disturb the text, which the copy is later expected to hold as
    // "first".
    event.setBounds({-1, -1, -1, -1});
    event.setHitTestObject(vxCreateDoubleMatrix(1, 1, vxComplexity::Real));
    // Giving the record its own object again must not destroy it.
    event.setHitTestObject(event.getHitTestObject());
    EXPECT_EQ(vxGetArrayScope(event.getHitTestObject()), host::kPersistentScope);
    HitTestResult hit;
    hit.addHit(Cookie(9), {1, 2, 3});
    event.setHitTestResult(hit);

    UI_EventRecord copy = event;
    // Self-assignment has to leave the text and the object intact.
    copy = std::as_const(copy);
    copy = event;
    // Each record has its own array header, while both headers point to the same data.
    EXPECT_NE(copy.getHitTestObject(), event.getHitTestObject());
    EXPECT_EQ(vxGetData(copy.getHitTestObject()), vxGetData(event.getHitTestObject()));
    // Drops the event's text, and the next line its object; the copy must not notice.
    event.initializeKeyDown({}, 'a', 0);
    event.setHitTestObject(nullptr);
    EXPECT_STREQ(copy.getCellEditString(), "first");
    // There is one hit, and asking for index 5 still returns its cookie, 9.
    EXPECT_TRUE(copy.getHitTestResult().getNumHits() == 1 && copy.getHitTestResult().getHit(5) == 9);

    copy = UI_EventRecord();
    EXPECT_EQ(copy.getHitTestResult().getNumHits(), 0U);
  });
}

TEST(EventRecord, StaysAsItWasWhenAnAssignmentFails) {
  host::Session session;
  UI_EventRecord source;
  source.initializeCellEditString(1, 1, "new");
  source.setHitTestObject(vxCreateDoubleMatrix(1, 1, vxComplexity::Real));
  test_support::expectEachAllocationFailureThrows<std::bad_alloc>(session, [&] {
    UI_EventRecord target;
    target.initializeCellEditString(2, 2, "old");
    try {
      target = source;
    } catch (const std::bad_alloc&) {
      EXPECT_STREQ(target.getCellEditString(), "old");
      EXPECT_TRUE(target.getRow() == 2 && !target.getHitTestObject());
      // Rethrown so that the helper sees the failure it provoked.
      throw;
    }
  });
}

TEST(EventCodes, HaveLastingRecordsAndNames) {
  UI_EventRecord& record = UIJ_GetEvent(0x8101);
  // Looking up a hundred other codes must not move the first record, since callers keep references
  // to it.
  for (int code = 0; code < 100; ++code) EXPECT_EQ(UIJ_GetEvent(code).getType(), Type::None);
  EXPECT_EQ(&UIJ_GetEvent(0x8101), &record);
  EXPECT_STREQ(UIJ_GetEventName(0x8105), "UIJ_BUTTONDRAG");
  EXPECT_STREQ(UIJ_GetEventName(1), "");

  for (const bool down : {true, false}) {
    // The two flags get opposite values, so sharing one variable would be noticed.
    event_setMouseIsDown(down);
    event_setMouseWasDown(!down);
    EXPECT_TRUE(event_getMouseIsDown() == down && event_getMouseWasDown() != down);
  }
}

}  // namespace
}  // namespace gui_objects
