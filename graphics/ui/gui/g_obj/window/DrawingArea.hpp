#pragma once

#include "gui/export.hpp"

namespace gui_objects {

/// The base of the surface that a back end draws a window on. The window record owns it.
class GUI_API DrawingArea {
 public:
  virtual ~DrawingArea() = default;

 protected:
  DrawingArea() = default;
};

}  // namespace gui_objects
