// Any LaTeX text is either refused and left undrawn, or drawn as printable codes of the derived Computer Modern fonts
// and of the designs of the other faces, which validation reports, with every baseline and rule between its top and
// its bottom.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/require.hpp"
#include "gui/text/LaTeXTextHandler.hpp"
#include "gui/text/NullFont.hpp"
#include "host/foundation/i18n.hpp"

namespace {

using namespace gui_objects;
using namespace gui_objects::font;
using fuzz::require;

/// The designs of the sans serif faces and of blackboard bold, which are not Computer Modern as the replay knows it.
bool isOtherFace(std::string_view name) {
  constexpr std::string_view kOtherFonts[] = {"cmss10", "cmss8",  "cmssbx10", "cmssi10",
                                              "cmssi8", "msbm10", "msbm7",    "msbm5"};
  return std::ranges::find(kOtherFonts, name) != std::end(kOtherFonts);
}

struct CheckingBackEnd final : font::test::NullTextHandlerBackEnd {
  using NullTextHandlerBackEnd::NullTextHandlerBackEnd;

  void doSaveTransform() override { hasDrawn = true; }

  void doCreateFont(const std::u16string& name, FontWeightType, FontAngleType, float size) override {
    require(size > 0 &&
            (name.starts_with(u"zqa_cm") || name.starts_with(u"zqb_cm") || isOtherFace(fl::i18n::to_string(name))));
    hasFont = true;
  }

  void doDrawString(const std::u16string& text, float, float y) override {
    require(hasFont && text.size() == 1 && text[0] > u' ' && text[0] <= u'~' && isWithin(y));
  }

  void doDrawFilledRectangle(float, float y, float width, float height) override {
    require(width > 0 && height > 0 && isWithin(y) && isWithin(y + height));
  }

  bool isWithin(float y) const {
    constexpr double kRounding = 0.01;
    return y >= bounds.getYMin() - kRounding && y <= bounds.getYMax() + kRounding;
  }

  Rectangle2d bounds;
  bool hasFont = false;
  bool hasDrawn = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<UTF16String> lines(2,
                                       UTF16String(fl::i18n::to_ustring({reinterpret_cast<const char*>(data), size})));
  const StringProps props(1, static_cast<TextHorzAlign>(size % 3), static_cast<TextVertAlign>(size % 5));

  LaTeXTextHandler handler(nullptr, props, ImageType::Rgba, false, 1, {}, lines);
  handler.setBackEnd(std::make_unique<CheckingBackEnd>(&handler));
  auto& backEnd = static_cast<CheckingBackEnd&>(*handler.getBackEnd());
  backEnd.bounds = handler.getLogicalBounds();
  handler.drawStrings(0, 0);

  std::vector<std::string> otherFonts;
  require(backEnd.hasDrawn == (LaTeXTextHandler::ValidateStrings(lines, otherFonts) == 1) &&
          std::ranges::all_of(otherFonts, isOtherFace));
  return 0;
}
