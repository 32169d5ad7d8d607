#include "gui/g_obj/window/UI_EventRecord.hpp"

#include <cstring>

#include "host/utility/memory.hpp"

namespace {

using Button = UI_EventRecord::Button;
using SelectionType = UI_EventRecord::SelectionType;

SelectionType selectionTypeOf(int modifiers, Button button = Button::None) {
  const int held = modifiers & (UI_EventRecord::Shift | UI_EventRecord::Control);
  if (held == UI_EventRecord::Shift) return SelectionType::Extend;
  if (held == UI_EventRecord::Control) return SelectionType::Alternative;
  if (button == Button::Third) return SelectionType::Extend;
  return button == Button::Second ? SelectionType::Alternative : SelectionType::Normal;
}

zqpoint pointAt(int x, int y) { return {.v = static_cast<std::int16_t>(y), .h = static_cast<std::int16_t>(x)}; }

host::UtPtr<char[]> copyOf(const char* text) {
  if (!text) return nullptr;
  const std::size_t size = std::strlen(text) + 1;
  auto copy = host::allocateArray<char>(size);
  std::memcpy(copy.get(), text, size);
  return copy;
}

}  // namespace

UI_EventRecord::UI_EventRecord(const UI_EventRecord& other) { *this = other; }

UI_EventRecord& UI_EventRecord::operator=(const UI_EventRecord& other) {
  if (this == &other) return *this;
  auto text = copyOf(other.getCellEditString());
  hitTestObject_.reset(vxCreateSharedCopyNotOnArrayList(other.getHitTestObject()));

  changeType(other.type_);
  target_ = other.target_;
  window_ = other.window_;
  sourceEvent_ = other.sourceEvent_;
  hitTestResult_ = other.hitTestResult_;
  data_ = other.data_;
  if (text) data_.cell.text = text.release();
  return *this;
}

UI_EventRecord::~UI_EventRecord() { changeType(EventType::None); }

void UI_EventRecord::changeType(EventType type) noexcept {
  if (type_ == EventType::CellEditString) {
    utFree(data_.cell.text);
    data_.cell.text = nullptr;
  }
  type_ = type;
}

void UI_EventRecord::initializePoints(EventType type, int x, int y, int gx, int gy) noexcept {
  changeType(type);
  data_.input.screenPoint = pointAt(x, y);
  data_.input.globalPoint = pointAt(gx, gy);
}

void UI_EventRecord::initializeButton(EventType type, Button button, int x, int y, int modifiers, int gx,
                                      int gy) noexcept {
  initializePoints(type, x, y, gx, gy);
  data_.input.modifiers = modifiers;
  data_.input.button = button;
}

void UI_EventRecord::initializeButtonDown(Button button, int x, int y, int modifiers, bool doubleClick,
                                          bool popupTrigger, bool leftButton, int gx, int gy) noexcept {
  initializeButton(EventType::ButtonDown, button, x, y, modifiers, gx, gy);
  data_.input.selectionType = doubleClick ? SelectionType::Open : selectionTypeOf(modifiers, button);
  data_.input.popupTrigger = popupTrigger;
  data_.input.leftButton = leftButton;
}

void UI_EventRecord::initializeButtonDown(Button button, int x, int y, int modifiers, bool doubleClick,
                                          bool popupTrigger, int gx, int gy) noexcept {
  initializeButtonDown(button, x, y, modifiers, doubleClick, popupTrigger, /*leftButton=*/true, gx, gy);
}

void UI_EventRecord::initializeButtonDown(Button button, int x, int y, int modifiers, bool doubleClick, int gx,
                                          int gy) noexcept {
  initializeButtonDown(button, x, y, modifiers, doubleClick, /*popupTrigger=*/false, gx, gy);
}

void UI_EventRecord::initializeButtonMotion(Button button, int x, int y, int modifiers, bool dragged, int gx, int gy,
                                            double timeStamp) noexcept {
  initializeButton(EventType::ButtonMotion, button, x, y, modifiers, gx, gy);
  data_.input.selectionType = selectionTypeOf(modifiers, button);
  data_.input.popupTrigger = false;
  data_.input.dragged = dragged;
  data_.input.timeStamp = timeStamp;
}

void UI_EventRecord::initializeButtonMotion(Button button, int x, int y, int modifiers, bool dragged, int gx,
                                            int gy) noexcept {
  initializeButtonMotion(button, x, y, modifiers, dragged, gx, gy, /*timeStamp=*/-1);
}

void UI_EventRecord::initializeButtonMotion(Button button, int x, int y, int modifiers, int gx, int gy) noexcept {
  initializeButtonMotion(button, x, y, modifiers, /*dragged=*/false, gx, gy);
}

void UI_EventRecord::initializeButtonUp(Button button, int x, int y, int modifiers, bool popupTrigger, bool leftButton,
                                        int gx, int gy) noexcept {
  initializeButton(EventType::ButtonUp, button, x, y, modifiers, gx, gy);
  data_.input.selectionType = selectionTypeOf(modifiers, button);
  data_.input.popupTrigger = popupTrigger;
  data_.input.leftButton = leftButton;
}

void UI_EventRecord::initializeButtonUp(Button button, int x, int y, int modifiers, bool popupTrigger, int gx,
                                        int gy) noexcept {
  initializeButtonUp(button, x, y, modifiers, popupTrigger, /*leftButton=*/true, gx, gy);
}

void UI_EventRecord::initializeButtonUp(Button button, int x, int y, int modifiers, int gx, int gy) noexcept {
  initializeButtonUp(button, x, y, modifiers, /*popupTrigger=*/false, gx, gy);
}

void UI_EventRecord::initializeButtonMotionForVQ2DynamicMode(WinRec_tag* window, int x, int y, int gx,
                                                             int gy) noexcept {
  initializePoints(EventType::ButtonMotion, x, y, gx, gy);
  window_ = window;
}

void UI_EventRecord::initializeButtonUpForVQ2DynamicMode(WinRec_tag* window, int x, int y, int gx, int gy) noexcept {
  initializePoints(EventType::ButtonUp, x, y, gx, gy);
  window_ = window;
}

void UI_EventRecord::initializeButtonExited(Button button, int x, int y, int modifiers, int gx, int gy) noexcept {
  initializeButton(EventType::ButtonExited, button, x, y, modifiers, gx, gy);
}

void UI_EventRecord::initializeScrollWheel(int x, int y, int modifiers, int count, int amount) noexcept {
  changeType(EventType::ScrollWheel);
  data_.input.modifiers = modifiers;
  data_.input.scrollCount = count;
  data_.input.scrollAmount = amount;
  data_.input.globalPoint = pointAt(x, y);
}

void UI_EventRecord::initializeKey(EventType type, KeyCode key, int character, int modifiers) noexcept {
  changeType(type);
  data_.input.modifiers = modifiers;
  data_.input.selectionType = selectionTypeOf(modifiers);
  data_.input.character = character;
  data_.input.key = key;
}

void UI_EventRecord::initializeKeyDown(KeyCode key, int character, int modifiers) noexcept {
  initializeKey(EventType::KeyDown, key, character, modifiers);
}

void UI_EventRecord::initializeKeyUp(KeyCode key, int character, int modifiers) noexcept {
  initializeKey(EventType::KeyUp, key, character, modifiers);
}

void UI_EventRecord::initializePaint(const zqrect& bounds, bool valid) noexcept {
  changeType(EventType::Paint);
  data_.paint.boundsValid = valid;
  data_.paint.bounds = bounds;
}

void UI_EventRecord::initializeCellEdit(EventType type, int row, int column) noexcept {
  changeType(type);
  data_.cell.row = row;
  data_.cell.column = column;
}

void UI_EventRecord::initializeCellEditNumeric(int row, int column, double value) noexcept {
  initializeCellEdit(EventType::CellEditNumeric, row, column);
  data_.cell.number = value;
}

void UI_EventRecord::initializeCellEditBoolean(int row, int column, bool value) noexcept {
  initializeCellEdit(EventType::CellEditBoolean, row, column);
  data_.cell.boolean = value;
}

void UI_EventRecord::initializeCellEditString(int row, int column, const char* text) {
  auto copy = copyOf(text);  // `text` may be the one that is about to be freed.
  initializeCellEdit(EventType::CellEditString, row, column);
  data_.cell.text = copy.release();
}

void UI_EventRecord::initializeCellSelection(vxArray_tag* indices) noexcept {
  changeType(EventType::CellSelection);
  data_.indices = indices;
}

void UI_EventRecord::initializeAction(SelectionType selectionType) noexcept {
  changeType(EventType::Action);
  data_.input.selectionType = selectionType;
}

void UI_EventRecord::setHitTestObject(vxArray_tag* object) noexcept {
  hitTestObject_.reset(object);
  if (object) vxSetArrayScope(object, host::kPersistentScope);
}

void UI_EventRecord::setBounds(const zqrect& bounds) noexcept {
  data_.paint.boundsValid = true;
  data_.paint.bounds = bounds;
}
