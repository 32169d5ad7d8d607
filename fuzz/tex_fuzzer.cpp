// Any TeX text is drawn within its bounds, in fonts of a usable size, and a malformed line as it is written.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "fuzz/require.hpp"
#include "gui/text/NullFont.hpp"
#include "gui/text/TeXTextHandler.hpp"
#include "host/foundation/i18n.hpp"

namespace {

using namespace gui_objects;
using namespace gui_objects::font;
using fuzz::require;

// Checks each call as the handler draws and gathers the text in `drawn`. `bounds` must be set
// before drawing starts, or the positions would be held against an empty rectangle.
struct CheckingBackEnd final : font::test::NullTextHandlerBackEnd {
  using NullTextHandlerBackEnd::NullTextHandlerBackEnd;

  void doCreateFont(const std::u16string&, FontWeightType, FontAngleType, float size) override { require(size > 0); }
  void doApplyTransform(float, float x, float y) override { require(bounds.isInside({x, y})); }

  void doDrawString(const std::u16string& text, float, float) override {
    require(!text.empty());
    drawn += text;
  }

  Rectangle2d bounds;
  std::u16string drawn;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = fl::i18n::to_ustring({reinterpret_cast<const char*>(data), size});
  const std::vector<UTF16String> lines(2, UTF16String(text.c_str()));
  // The input's length picks the angle, in steps of 45 degrees, and the alignments. Length 10
  // gives 90 degrees, horizontal value 1 and vertical value 0.
  const StringProps props(static_cast<double>(size % 8) * std::numbers::pi / 4, static_cast<TextHorzAlign>(size % 3),
                          static_cast<TextVertAlign>(size % 5));

  const font::test::NullFont font;
  TeXTextHandler handler(&font, props, ImageType::Rgba, false, 1, {}, lines);
  handler.setBackEnd(std::make_unique<CheckingBackEnd>(&handler));
  auto& backEnd = static_cast<CheckingBackEnd&>(*handler.getBackEnd());
  backEnd.bounds = handler.getPixelBounds().asRectangle2d();
  handler.drawStrings(0, 0);

  // Built from `lines` and not from `text`, since a line made from a C string ends at the first
  // zero unit.
  const std::u16string written = lines[0].to_ustring() + lines[1].to_ustring();
  const bool isLiteral = !hasTeXCharacters(lines) || TeXTextHandler::ValidateStrings(lines) != 0;
  // Markup takes up characters that are not drawn, so a well-formed text with TeX characters must
  // come out strictly shorter. Otherwise every character is drawn, in order.
  require(isLiteral ? backEnd.drawn == written : backEnd.drawn.size() < written.size());
  return 0;
}
