/*
 * Supplies a font and a back end that need no renderer, so that text handlers can be run with
 * known numbers. The drawing and setup calls do nothing, and the measuring calls return constants
 * whatever the text is. The font makes a new back end for each handler and ignores the paint
 * context.
 */
#pragma once

#include <memory>
#include <string>

#include "gui/export.hpp"
#include "gui/hostarray/string_arrays.hpp"
#include "gui/text/Font.hpp"
#include "gui/text/TextHandlerBackEnd.hpp"

namespace gui_objects::font::test {

/// Draws nothing and measures every string alike. A test derives from it and overrides what it wants to watch.
class GUI_API NullTextHandlerBackEnd : public TextHandlerBackEnd {
 public:
  explicit NullTextHandlerBackEnd(TextHandler* handler) noexcept : TextHandlerBackEnd(handler) {}

  void doSaveTransform() override {}
  void doRestoreTransform() override {}
  void doApplyTransform(float, float, float) override {}
  void doDrawString(const std::u16string&, float, float) override {}
  void doDrawFilledRectangle(float, float, float, float) override {}
  void doSetupToDrawIntoImage(int, int) override {}
  void doTearDownDrawIntoImage() override {}
  void doSetupForLogicalBounds() override {}
  void doSetupForPixelBounds() override {}
  Rectangle2d doGetStringLogicalBounds(const std::u16string&) override { return {0, 0, 1, 1}; }
  // Passing the bounds through lets a test see exactly what the handler worked out.
  Rectangle2d doAdjustLogicalBounds(const Rectangle2d& bounds, const Point2f&) override { return bounds; }
  // The position is ignored, so the union over several lines is still this one box.
  Rectangle2i doGetStringPixelBounds(const std::u16string&, float, float) override { return {0, 0, 10, 10}; }
  void doGetImage(ImageProxy&, const Rectangle2i&) override {}
  double doGetCapHeight() override { return 10; }
  int doGetHeight() override { return 12; }
  int doGetAscent() override { return 12; }
  int doGetDescent() override { return 5; }
  // This equals ascent plus descent, 12 + 5, so the plain handler finds no gap between lines: two
  // lines reach 2 * 5 + 12 = 22 below the first baseline.
  int doGetLineSpacing() override { return 17; }
  void doSetColor(const Color4b&) override {}
  void doCreateFont(const std::u16string&, FontWeightType, FontAngleType, float) override {}
};

/// A font whose back ends are `NullTextHandlerBackEnd`s.
class GUI_API NullFont : public Font {
 public:
  // The size of 15 points makes the LaTeX handler's scale 1.5.
  NullFont()
      : Font(gui_objects::test::makeUTF16StringFromCharPtr("MyFont").to_ustring(), FontWeightType::Normal,
             FontAngleType::Normal, 15) {}

  void init(float) const override {}

 protected:
  std::unique_ptr<TextHandlerBackEnd> createTextHandlerBackEnd(TextHandler* handler, PaintText*) const override {
    return std::make_unique<NullTextHandlerBackEnd>(handler);
  }
};

}  // namespace gui_objects::font::test
