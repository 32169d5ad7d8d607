#pragma once

#include "gui/export.hpp"

namespace gui_objects {

/// A renderer's paint context. The library only carries it from the caller of `Font::createTextHandler` to the
/// font's new back end.
class GUI_API PaintText {
 public:
  PaintText() = default;
  PaintText(const PaintText&) = default;
  PaintText& operator=(const PaintText&) = default;
  virtual ~PaintText() = default;

  virtual void beginText() = 0;
  virtual void endText() = 0;
};

}  // namespace gui_objects
