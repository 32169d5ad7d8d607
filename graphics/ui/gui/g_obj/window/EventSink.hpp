#pragma once

#include "gui/export.hpp"

class UI_EventRecord;

namespace gui_objects {

/// What receives a window's events. When each is sent is between the host and the back end: this library sends none.
class GUI_API EventSink {
 public:
  virtual ~EventSink() = default;

  virtual void buttonDown(UI_EventRecord& event) = 0;
  virtual void buttonMotion(UI_EventRecord& event) = 0;
  virtual void buttonUp(UI_EventRecord& event) = 0;
  virtual void buttonExited(UI_EventRecord& event) = 0;
  virtual void scrollWheel(UI_EventRecord& event) = 0;
  virtual void keyDown(UI_EventRecord& event) = 0;
  virtual void keyUp(UI_EventRecord& event) = 0;
  virtual void paint(UI_EventRecord& event) = 0;
  virtual void action(UI_EventRecord& event) = 0;

 protected:
  EventSink() = default;
};

}  // namespace gui_objects
