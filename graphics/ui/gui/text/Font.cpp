/*
 * Picks the text handler that suits the strings' markup and gives it a back end of this font.
 */
#include "gui/text/Font.hpp"

#include "gui/text/LaTeXTextHandler.hpp"
#include "gui/text/PlainTextHandler.hpp"
#include "gui/text/TeXTextHandler.hpp"

namespace gui_objects::font {

std::unique_ptr<TextHandler> Font::createTextHandler(const Interpreter& interpreter, const StringProps& props,
                                                     ImageType type, bool smoothing, float pixelsPerPoint,
                                                     const Color4b& color, const std::vector<UTF16String>& strings,
                                                     PaintText* paint) const {
  std::unique_ptr<TextHandler> handler;
  // The strings are scanned only for TeX: "x^2" gets the TeX handler, while "x = 2" falls through
  // to the plain one.
  if (interpreter.get() == Interpreter::TeX && hasTeXCharacters(strings)) {
    handler = std::make_unique<TeXTextHandler>(this, props, type, smoothing, pixelsPerPoint, color, strings);
  } else if (interpreter.get() == Interpreter::LaTeX) {
    handler = std::make_unique<LaTeXTextHandler>(this, props, type, smoothing, pixelsPerPoint, color, strings);
  } else {
    handler = std::make_unique<PlainTextHandler>(this, props, type, smoothing, pixelsPerPoint, color, strings);
  }
  // The back end needs the handler's address, so it can only be made after the handler. A
  // handler's constructor must therefore manage without a back end.
  handler->setBackEnd(createTextHandlerBackEnd(handler.get(), paint));
  return handler;
}

}  // namespace gui_objects::font
