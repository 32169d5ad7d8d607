#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "gui/export.hpp"
#include "gui/g_obj/window/HitTestResult.hpp"
#include "gui/geometry/base/legacy_records.hpp"
#include "gui/hostarray/AutoPtr.hpp"

struct WinRec_tag;

/// A mouse, keyboard, paint or table event of a window.
///
/// The kinds of event share their storage. An initialiser sets the type and what it is given, and leaves the rest as it
/// was; an accessor reads its place whatever the type. Coordinates are cut to 16 bits.
class GUI_API UI_EventRecord {
 public:
  enum class EventType : std::int32_t {
    None,
    ButtonDown,
    ButtonMotion,
    ButtonUp,
    ButtonExited,
    ScrollWheel,
    KeyDown,
    KeyUp,
    Paint,
    CellEditNumeric,
    CellEditBoolean,
    CellEditString,
    CellSelection,
    Action,
  };

  /// A double click opens. Otherwise Shift without Control extends and Control without Shift is the alternative;
  /// failing that, the third button extends and the second is the alternative.
  enum class SelectionType : std::int32_t { Normal = 1, Open, Alternative, Extend };

  /// The back ends define the other values of these three. Modifiers are bits, which combine into an int.
  enum class Button : std::int32_t { None, First, Second, Third };
  enum Modifier : std::int32_t { Shift = 1, Control = 2 };
  enum class KeyCode : std::int32_t {};

  UI_EventRecord() = default;
  /// A copy has a cell text of its own and a shared copy of the hit-test object. When memory is exhausted these two
  /// throw the host's `bad_alloc`, and an assignment changes nothing.
  UI_EventRecord(const UI_EventRecord& other);
  UI_EventRecord& operator=(const UI_EventRecord& other);
  ~UI_EventRecord();

  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void* operator new(std::size_t, void* place) noexcept { return place; }
  static void operator delete(void* block) noexcept { ::operator delete(block); }
  static void operator delete(void*, void* /*place*/) noexcept {}

  /// (x, y) is the screen point and (gx, gy) the global one. The shorter forms stand for no popup trigger, the left
  /// button, no drag, and the time stamp -1.
  void initializeButtonDown(Button button, int x, int y, int modifiers, bool doubleClick, bool popupTrigger,
                            bool leftButton, int gx, int gy) noexcept;
  void initializeButtonDown(Button button, int x, int y, int modifiers, bool doubleClick, bool popupTrigger, int gx,
                            int gy) noexcept;
  void initializeButtonDown(Button button, int x, int y, int modifiers, bool doubleClick, int gx, int gy) noexcept;
  void initializeButtonMotion(Button button, int x, int y, int modifiers, bool dragged, int gx, int gy,
                              double timeStamp) noexcept;
  void initializeButtonMotion(Button button, int x, int y, int modifiers, bool dragged, int gx, int gy) noexcept;
  void initializeButtonMotion(Button button, int x, int y, int modifiers, int gx, int gy) noexcept;
  void initializeButtonUp(Button button, int x, int y, int modifiers, bool popupTrigger, bool leftButton, int gx,
                          int gy) noexcept;
  void initializeButtonUp(Button button, int x, int y, int modifiers, bool popupTrigger, int gx, int gy) noexcept;
  void initializeButtonUp(Button button, int x, int y, int modifiers, int gx, int gy) noexcept;

  /// These four leave the selection type.
  void initializeButtonMotionForVQ2DynamicMode(WinRec_tag* window, int x, int y, int gx, int gy) noexcept;
  void initializeButtonUpForVQ2DynamicMode(WinRec_tag* window, int x, int y, int gx, int gy) noexcept;
  void initializeButtonExited(Button button, int x, int y, int modifiers, int gx, int gy) noexcept;
  void initializeScrollWheel(int x, int y, int modifiers, int count, int amount) noexcept;

  void initializeKeyDown(KeyCode key, int character, int modifiers) noexcept;
  void initializeKeyUp(KeyCode key, int character, int modifiers) noexcept;
  void initializePaint(const zqrect& bounds, bool valid) noexcept;
  void initializeCellEditNumeric(int row, int column, double value) noexcept;
  void initializeCellEditBoolean(int row, int column, bool value) noexcept;
  /// Copies `text`, which may be null. When memory is exhausted it throws the host's `bad_alloc` and changes nothing.
  void initializeCellEditString(int row, int column, const char* text);
  /// The indices are not owned.
  void initializeCellSelection(vxArray_tag* indices) noexcept;
  void initializeAction(SelectionType selectionType) noexcept;

  EventType getType() const noexcept { return type_; }

  /// The target, the window and the platform's own event are not owned.
  void* getTarget() const noexcept { return target_; }
  void setTarget(void* target) noexcept { target_ = target; }
  WinRec_tag* getWinRec() const noexcept { return window_; }
  void setWinRec(WinRec_tag* window) noexcept { window_ = window; }
  void* getSourceEvent() const noexcept { return sourceEvent_; }
  void setSourceEvent(void* event) noexcept { sourceEvent_ = event; }

  gui_objects::HitTestResult getHitTestResult() const noexcept { return hitTestResult_; }
  void setHitTestResult(gui_objects::HitTestResult result) noexcept { hitTestResult_ = result; }
  vxArray_tag* getHitTestObject() const noexcept { return hitTestObject_.get(); }
  /// Takes over `object`, which may be null, and destroys the one held before, unless it is the same.
  void setHitTestObject(vxArray_tag* object) noexcept;

  int getModifiers() const noexcept { return data_.input.modifiers; }
  bool isModifierSet(Modifier modifier) const noexcept { return (getModifiers() & modifier) != 0; }
  SelectionType getSelectionType() const noexcept { return data_.input.selectionType; }
  bool isPopupTrigger() const noexcept { return data_.input.popupTrigger != 0; }
  bool isLeftButton() const noexcept { return data_.input.leftButton != 0; }
  void setIsLeftButton(bool left) noexcept { data_.input.leftButton = left; }
  bool isDragged() const noexcept { return data_.input.dragged != 0; }
  double getTimeStamp() const noexcept { return data_.input.timeStamp; }
  Button getButton() const noexcept { return data_.input.button; }
  int getCharacter() const noexcept { return data_.input.character; }
  KeyCode getKey() const noexcept { return data_.input.key; }
  int getScrollCount() const noexcept { return data_.input.scrollCount; }
  int getScrollAmount() const noexcept { return data_.input.scrollAmount; }
  zqpoint getGlobalScreenPoint() const noexcept { return data_.input.globalPoint; }
  zqpoint getScreenPoint() const noexcept {
    return type_ == EventType::ScrollWheel ? data_.input.globalPoint : data_.input.screenPoint;
  }

  zqrect getBounds() const noexcept { return data_.paint.bounds; }
  bool getBoundsValid() const noexcept { return data_.paint.boundsValid != 0; }
  /// Also makes them valid.
  void setBounds(const zqrect& bounds) noexcept;

  int getRow() const noexcept { return data_.cell.row; }
  int getColumn() const noexcept { return data_.cell.column; }
  double getCellEditDouble() const noexcept { return data_.cell.number; }
  bool getCellEditBoolean() const noexcept { return data_.cell.boolean != 0; }
  /// The record's own. Null for every other type of event.
  const char* getCellEditString() const noexcept {
    return type_ == EventType::CellEditString ? data_.cell.text : nullptr;
  }
  vxArray_tag* getCellSelectionIndices() const noexcept { return data_.indices; }

 private:
  /// A bool that may be read after another kind of event has left any byte in its place.
  using Flag = std::uint8_t;

  struct Input {
    std::int32_t modifiers;
    SelectionType selectionType;
    Flag popupTrigger;
    Flag leftButton;
    Flag dragged;
    double timeStamp;
    union {
      Button button;
      std::int32_t character;
      std::int32_t scrollCount;
    };
    union {
      zqpoint screenPoint;
      KeyCode key;
      std::int32_t scrollAmount;
    };
    zqpoint globalPoint;  ///< The screen point of a scroll.
  };

  struct Paint {
    Flag boundsValid;
    zqrect bounds;
  };

  struct CellEdit {
    std::int32_t row;
    std::int32_t column;
    double number;
    Flag boolean;
    char* text;  ///< Owned while the type is `CellEditString`. It lies beyond all that the setters write.
  };

  union Data {
    std::byte bytes[sizeof(Input)];
    Input input;
    Paint paint;
    CellEdit cell;
    vxArray_tag* indices;
  };

  /// Frees the cell text, if there is one.
  void changeType(EventType type) noexcept;
  void initializePoints(EventType type, int x, int y, int gx, int gy) noexcept;
  void initializeButton(EventType type, Button button, int x, int y, int modifiers, int gx, int gy) noexcept;
  void initializeKey(EventType type, KeyCode key, int character, int modifiers) noexcept;
  void initializeCellEdit(EventType type, int row, int column) noexcept;

  EventType type_ = EventType::None;
  void* target_ = nullptr;
  WinRec_tag* window_ = nullptr;
  void* sourceEvent_ = nullptr;
  gui_objects::HitTestResult hitTestResult_;
  gui_objects::ArrayPtr hitTestObject_;
  Data data_{};
};
