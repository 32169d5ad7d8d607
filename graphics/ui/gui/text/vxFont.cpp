/*
 * Keeps a font record's size consistent while its units change, and leaves the platform font
 * itself to the system-methods proxy. A change of units remembers the old ones and goes through
 * `update`, which either converts the number at once or leaves it pending. Until then
 * `convert_size` reads the stored number in the remembered units, so point sizes and comparisons
 * never mistake it for one in the new units.
 */
#include "gui/text/vxFont.hpp"

#include <limits>
#include <optional>

#include "gui/g_obj/window/WindowProxyRegistry.hpp"
#include "gui/geometry/base/narrowing.hpp"

namespace {

// The result is dereferenced unchecked, so a proxy has to be registered before a size in pixels is
// converted or a font is destroyed.
const gui_objects::SystemMethodsProxy& systemMethods() {
  return *gui_objects::WindowProxyRegistry::FindSystemMethodsProxy();
}

/// Nothing for units that have no fixed length.
std::optional<double> unitsPerInch(UnitTypes units) {
  constexpr double kCentimetersPerInch = 2.54;
  switch (units) {
    case UnitTypes::Inches:
      return 1;
    case UnitTypes::Centimeters:
      return kCentimetersPerInch;
    case UnitTypes::Points:
      return gui_objects::kPointsPerInch;
    case UnitTypes::Pixels:
      return systemMethods().getDefaultScreenPixelsPerInch();
    default:
      return std::nullopt;
  }
}

}  // namespace

// `systemFont_` and `invalid_` are left out so that their initializers apply: the copy starts with
// a null handle and never shares that of `other`.
vxFont::vxFont(const vxFont& other)
    : name_(other.name_),
      size_(other.size_),
      units_(other.units_),
      conversionSource_(other.conversionSource_),
      smoothing_(other.smoothing_),
      conversionPending_(other.conversionPending_),
      reserved_(other.reserved_),
      deferConversions_(other.deferConversions_),
      weight_(other.weight_),
      angle_(other.angle_),
      location_(other.location_) {}

vxFont::~vxFont() { systemMethods().freeSystemFont(this); }

int vxFont::getPointSize() const {
  // 2^31 is exact as a double. NaN fails the comparison below as well, and so also ends at the
  // minimum.
  constexpr double kBeyondInt = std::numeric_limits<int>::max() + 1.0;
  const double shifted = convert_size(UnitTypes::Points) + 0.5;
  return shifted < kBeyondInt ? gui_objects::saturatingCast<int>(shifted) : std::numeric_limits<int>::min();
}

void vxFont::setName(const char* name) {
  if (!name_.empty() && name_ == name) return;
  name_ = name;
  invalid_ = true;
}

void vxFont::setSize(double size) noexcept {
  if (change(size_, size)) conversionPending_ = false;
}

void vxFont::setUnits(UnitTypes units) {
  // During a wait the first source is kept, because the number is still in it: 72 points set to
  // Normalized and then to Inches convert straight from points and give 1.
  if (!conversionPending_) conversionSource_ = units_;
  if (!change(units_, units)) return;
  conversionPending_ = true;
  update();
}

void vxFont::setInvalid(bool invalid) {
  if (invalid_ == invalid) return;
  invalid_ = invalid;
  if (invalid) systemMethods().freeSystemFont(this);
}

bool vxFont::isEqual(const vxFont& other) const {
  // Point sizes are compared after rounding, so 10 and 10.2 points count as equal.
  return name_ == other.name_ && getPointSize() == other.getPointSize() && weight_ == other.weight_ &&
         angle_ == other.angle_;
}

/// Where either of the units has no fixed length, the number stays as it is.
double vxFont::convert_size(UnitTypes units) const {
  const UnitTypes source = conversionPending_ ? conversionSource_ : units_;
  if (source == units) return size_;
  const std::optional<double> from = unitsPerInch(source);
  const std::optional<double> to = unitsPerInch(units);
  // Multiplies before dividing: 36 points to inches is 36 * 1 / 72 = 0.5.
  return from && to ? size_ * *to / *from : size_;
}

/// Completes the pending conversion, unless it has to wait for a window.
void vxFont::update() {
  if (deferConversions_ && (units_ == UnitTypes::Normalized || conversionSource_ == UnitTypes::Normalized)) return;
  size_ = convert_size(units_);
  conversionPending_ = false;
}

const char* font_get_name(const vxFont* font) noexcept { return font->getName(); }
double font_get_size(const vxFont* font) noexcept { return font->getSize(); }
int font_get_pointsize(const vxFont* font) { return font->getPointSize(); }
FontWeightType font_get_weight(const vxFont* font) noexcept { return font->getWeight(); }
FontAngleType font_get_angle(const vxFont* font) noexcept { return font->getAngle(); }

void font_set_name(vxFont* font, const char* name) { font->setName(name); }
void font_set_size(vxFont* font, double size) noexcept { font->setSize(size); }
void font_set_weight(vxFont* font, FontWeightType weight) noexcept { font->setWeight(weight); }
void font_set_angle(vxFont* font, FontAngleType angle) noexcept { font->setAngle(angle); }
