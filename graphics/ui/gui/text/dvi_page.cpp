/*
 * Places a typeset page in pixels and paints it. Bounds are worked out in page units, aligned
 * about the anchor and then turned, and only the results are converted to pixels. For painting,
 * font definitions fill a map, selecting a number points current_ at its record, and characters
 * and rules are converted and passed to the back end. A font must therefore be defined before it
 * is selected.
 */
#include "gui/text/dvi_page.hpp"

#include <algorithm>
#include <iterator>

#include "gui/geometry/base/elementary_math.hpp"
#include "gui/geometry/base/narrowing.hpp"
#include "gui/geometry/base/numeric.hpp"
#include "host/utility/memory.hpp"
#include "host/utility/strings.hpp"

namespace gui_objects::font {
namespace {

constexpr int kFractionBits = 16;

constexpr unsigned char kFirstPrintable = 33;
constexpr unsigned char kDelete = 127;
constexpr unsigned char kMovedDelete = 66;

/// A page's length in points, times `factor`.
float toDevice(double length, float factor) noexcept {
  // With a factor of 1.5, a length of 655360 is 10 points and gives 15 pixels.
  return fdlibmScalbnf(static_cast<float>(length) * factor, -kFractionBits);
}

int fromDevice(float length, float factor) noexcept {
  return saturatingCast<int>(roundHalfAwayF(fdlibmScalbnf(length / factor, kFractionBits)));
}

/// Whole page units. Doubles hold them exactly, also where a size or a turned corner goes beyond 32 bits.
struct Edges {
  double left;
  double top;
  double right;
  double bottom;
};

Edges aligned(const zqlatex::TexRect& extents, const StringProps& props) noexcept {
  double left = extents.left;
  double top = extents.top;
  const double width = extents.right - left;
  const double height = extents.bottom - top;

  // Subtracted from 0 and not negated, so that no edge becomes -0.
  if (props.horizontal == TextHorzAlign::Left) left = 0;
  // Truncation keeps whole units: a width of 5 gives edges at -2 and 3.
  if (props.horizontal == TextHorzAlign::Center) left = 0 - truncTowardZero(width / 2);
  if (props.horizontal == TextHorzAlign::Right) left = 0 - width;

  if (props.vertical == TextVertAlign::Top || props.vertical == TextVertAlign::Cap) top = 0;
  if (props.vertical == TextVertAlign::Middle) top = 0 - truncTowardZero(height / 2);
  if (props.vertical == TextVertAlign::Bottom) top = 0 - height;
  return {left, top, left + width, top + height};
}

Edges rotated(const Edges& e, double radians) noexcept {
  const double sin = static_cast<float>(fdlibm::sin(radians));
  const double cos = static_cast<float>(fdlibm::cos(radians));
  // With y growing downward, these signs turn counterclockwise: a quarter turn takes (10, 0) to
  // (0, -10), which is above the anchor.
  const auto turnedX = [=](double x, double y) { return roundHalfAway(x * cos + y * sin); };
  const auto turnedY = [=](double x, double y) { return roundHalfAway(y * cos - x * sin); };
  const auto rangeOf = [&e](auto turned) {
    return std::minmax(
        {turned(e.left, e.top), turned(e.right, e.top), turned(e.left, e.bottom), turned(e.right, e.bottom)});
  };
  const auto [left, right] = rangeOf(turnedX);
  const auto [top, bottom] = rangeOf(turnedY);
  return {left, top, right, bottom};
}

Rectangle2d toDevice(const Edges& e, float factor) {
  return {toDevice(e.left, factor), toDevice(e.top, factor), toDevice(e.right, factor), toDevice(e.bottom, factor)};
}

/// The name up to its first digit.
std::string_view familyOf(std::string_view name) noexcept { return name.substr(0, name.find_first_of("0123456789")); }

std::u16string toUtf16(const std::string& text) { return host::UtPtr<char16_t>(utf8_to_utf16(text.c_str())).get(); }

}  // namespace

PageBounds boundsOfPage(const zqlatex::TexRect& extents, const StringProps& props, float pixelsPerPagePoint) {
  const Edges edges = aligned(extents, props);
  return {toDevice(edges, pixelsPerPagePoint),
          toDevice(rotated(edges, props.rotation), pixelsPerPagePoint).asRectangle2i()};
}

bool isComputerModernFont(std::string_view name) noexcept {
  constexpr std::string_view kFamilies[] = {"cmmi", "cmmib", "cmsy",   "cmex",   "cmr",  "cmti",  "cmsl",  "cmbx",
                                            "cmb",  "cmbsy", "cmbxti", "cmbxsl", "cmtt", "cmitt", "cmsltt"};
  const std::string_view family = familyOf(name);
  return family.size() < name.size() && std::ranges::find(kFamilies, family) != std::end(kFamilies);
}

void MyDVICallbacks::drawChar(int h, int v, unsigned char code) {
  // Codes 0 to 32 move to 33 to 65, and 127 moves to 66, so the second font is addressed by
  // printable codes alone.
  const bool isMoved = current_ && (code < kFirstPrintable || code == kDelete);
  if (isMoved) {
    select(current_->secondName, current_->size);
    code = code == kDelete ? kMovedDelete : code + kFirstPrintable;
  }
  const char16_t text[] = {code, u'\0'};
  backEnd_.doDrawString(text, toDevice(h, factor_), toDevice(v, factor_));
  // Between calls the back end keeps the first font, which the unmoved codes rely on.
  if (isMoved) select(current_->firstName, current_->size);
}

void MyDVICallbacks::setFont(int fontNumber) {
  const auto found = fonts_.find(fontNumber);
  if (found == fonts_.end()) return;
  // Map nodes stay put, so this pointer survives later definitions; redefining the same number
  // changes the record in place.
  current_ = &found->second;
  select(current_->firstName, current_->size);
}

void MyDVICallbacks::drawRule(int h, int v, int height, int width) {
  // A rule's v is its bottom edge, but the back end wants the top: a bottom at pixel 20 with a
  // height of 3 starts at 17.
  const float ruleHeight = toDevice(height, factor_);
  backEnd_.doDrawFilledRectangle(toDevice(h, factor_), toDevice(v, factor_) - ruleHeight, toDevice(width, factor_),
                                 ruleHeight);
}

void MyDVICallbacks::beginPage(int& h, int& v) {
  // This inverts toDevice, so that converting the start position gives the corner back, to within
  // rounding.
  h = fromDevice(corner_.getX(), factor_);
  v = fromDevice(corner_.getY(), factor_);
}

void MyDVICallbacks::defineFont(const char* name, int fontNumber, int size) {
  if (isComputerModernFont(name)) {
    // The number in the name is replaced by 10: cmbx12 becomes zqa_cmbx10 and zqb_cmbx10, and the
    // recorded size alone decides how large it is drawn.
    const std::u16string design = toUtf16(std::string(familyOf(name)) + "10");
    fonts_.insert_or_assign(fontNumber, FontRecord{u"zqa_" + design, u"zqb_" + design, size});
  } else {
    const std::u16string own = toUtf16(name);
    fonts_.insert_or_assign(fontNumber, FontRecord{own, own, size});
  }
}

void MyDVICallbacks::select(const std::u16string& name, int size) {
  // Back ends take font sizes in points, so this leaves out the pixels per point: 655360 at a
  // scale of 2 gives 20.
  backEnd_.doCreateFont(name, FontWeightType::Normal, FontAngleType::Normal, toDevice(size, scale_));
}

}  // namespace gui_objects::font
