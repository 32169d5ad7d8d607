/*
 * Replaces a real font in tests, so that they can read what a text handler asked of its back end
 * as a list of strings. RecordingFont owns one CallLog, and the back ends it makes write to that
 * log by reference, so the font must outlive its handlers. A test gets a handler from `handle`,
 * runs it and compares `log.take()` with the calls it expects. Naming a call in `log.failing`
 * makes that call throw instead.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "gui/text/NullFont.hpp"
#include "host/foundation/i18n.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects::font {

using Calls = std::vector<std::string>;

/// The calls that a back end got, each as its name and its arguments.
struct CallLog {
  template <class... Arguments>
  void add(const std::string& name, const Arguments&... arguments) {
    // Throws before the entry is made, so a failing call leaves no trace in the log. `failing`
    // stays set when the log is taken, and later calls of that name throw too.
    if (name == failing) throw std::runtime_error(name);
    std::ostringstream call;
    call << name;
    ((call << ' ' << arguments), ...);
    calls.push_back(call.str());
  }

  /// Those since the last time whose name begins with `prefix`.
  Calls take(const std::string& prefix = "") {
    // Calls without the prefix are dropped, not kept for later: after `save` and `draw 'a' 0 0`,
    // taking "draw" returns the second and leaves the log empty.
    std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(prefix); });
    return std::exchange(calls, {});
  }

  Calls calls;
  std::string failing;  ///< The call that throws.
};

/// At 10 points a character is 5 pixels wide, the ascent 10, the descent 3 and the line spacing 15.
class RecordingBackEnd : public test::NullTextHandlerBackEnd {
 public:
  RecordingBackEnd(TextHandler* handler, CallLog& log) : NullTextHandlerBackEnd(handler), log_(log) {}

  void doSaveTransform() override { log_.add("save"); }
  void doRestoreTransform() override { log_.add("restore"); }
  void doApplyTransform(float rotation, float x, float y) override { log_.add("transform", rotation, x, y); }
  void doDrawString(const std::u16string& text, float x, float y) override { log_.add("draw", quoted(text), x, y); }
  void doDrawFilledRectangle(float x, float y, float w, float h) override { log_.add("fill", x, y, w, h); }
  void doSetupToDrawIntoImage(int width, int height) override { log_.add("setupImage", width, height); }
  void doTearDownDrawIntoImage() override { log_.add("tearDownImage"); }
  void doSetupForLogicalBounds() override { log_.add("setupLogical"); }
  void doSetupForPixelBounds() override { log_.add("setupPixels"); }
  void doGetImage(ImageProxy&, const Rectangle2i& r) override { log_.add("image", r.getXMin(), r.getYMin()); }
  double doGetCapHeight() override { return metric("capHeight", 0.7); }
  int doGetAscent() override { return metric("ascent", 1); }
  int doGetDescent() override { return metric("descent", 0.3); }
  int doGetLineSpacing() override { return metric("spacing", 1.5); }

  Rectangle2d doGetStringLogicalBounds(const std::u16string& text) override {
    log_.add("measure", quoted(text));
    // Corners relative to the start of the baseline, with y growing downwards: "ab" at size 10
    // spans (0, -10) to (10, 0). The text "endless" is infinitely wide.
    return {0, -size_, text == u"endless" ? kInf : widthOf(text), 0};
  }

  Rectangle2d doAdjustLogicalBounds(const Rectangle2d& bounds, const Point2f& offset) override {
    log_.add("adjust");
    return bounds + Vector2d(offset.getX(), offset.getY());
  }

  Rectangle2i doGetStringPixelBounds(const std::u16string& text, float x, float y) override {
    log_.add("pixels", quoted(text), x, y);
    return Rectangle2d(x, y - size_, x + widthOf(text), y).asRectangle2i();
  }

  void doSetColor(const Color4b& c) override {
    // The plus signs turn byte components into ints, which the stream writes as numbers, not
    // characters.
    log_.add("color", +c.getRed(), +c.getGreen(), +c.getBlue(), +c.getAlpha());
  }

  void doCreateFont(const std::u16string& name, FontWeightType weight, FontAngleType angle, float size) override {
    log_.add("font", fl::i18n::to_string(name), static_cast<int>(weight), static_cast<int>(angle), size);
    // Later widths and metrics follow this size. A failing `font` call leaves the old one, as the
    // log throws first.
    size_ = size;
  }

 private:
  static std::string quoted(const std::u16string& text) { return "'" + fl::i18n::to_string(text) + "'"; }

  // Counts UTF-16 units, so a surrogate pair is as wide as two characters.
  double widthOf(const std::u16string& text) const { return size_ / 2 * static_cast<double>(text.size()); }

  int metric(const char* name, double share) {
    log_.add(name);
    return static_cast<int>(std::lround(size_ * share));
  }

  CallLog& log_;
  double size_ = 10;
};

class RecordingFont : public Font {
 public:
  explicit RecordingFont(float size = 10, FontWeightType weight = FontWeightType::Normal,
                         FontAngleType angle = FontAngleType::Normal)
      : Font(u"Sans", weight, angle, size) {}

  void init(float pixelsPerPoint) const override { log.add("init", pixelsPerPoint); }

  /// A handler in the colour (1, 2, 3, 4), with the log cleared of its construction.
  std::unique_ptr<TextHandler> handle(Interpreter interpreter, const std::vector<UTF16String>& strings,
                                      const StringProps& props = {}, float pixelsPerPoint = 1) const {
    auto handler =
        createTextHandler(interpreter, props, ImageType::Rgba, true, pixelsPerPoint, {1, 2, 3, 4}, strings, nullptr);
    // Creation logs `init` and `backEnd`, which would otherwise precede the calls under test.
    log.take();
    return handler;
  }

  // Mutable because the const overrides of Font write to it.
  mutable CallLog log;

 protected:
  std::unique_ptr<TextHandlerBackEnd> createTextHandlerBackEnd(TextHandler* handler, PaintText* paint) const override {
    log.add("backEnd", paint ? "painting" : "measuring");
    return std::make_unique<RecordingBackEnd>(handler, log);
  }
};

// Has no pixels, so it suits only back ends that leave the image alone, as RecordingBackEnd does.
struct UnusedImage final : ImageProxy {
  void resize(int, int) override {}
  std::uint8_t* getPixels() override { return nullptr; }
};

template <class... Lines>
std::vector<UTF16String> lines(const Lines&... texts) {
  return {UTF16String(texts)...};
}

}  // namespace gui_objects::font
