#pragma once

#include <cstdint>
#include <string>

#include "gui/export.hpp"
#include "gui/text/font_style.hpp"

namespace gui_objects {
inline constexpr double kPointsPerInch = 72;
}

/// The units of a font size. Pixels are those of the screen, at the system-methods proxy's resolution.
/// `Normalized` is relative to a window, so only a back end can convert to it or from it.
enum class UnitTypes : std::int32_t { Inches, Centimeters, Normalized, Points, Pixels };

/// Where a font is meant to be used. The library only stores it.
enum class FontLocationType : std::int32_t { Screen, Printer };

/// A font as the window layer passes it to a back end, with the handle of the platform font that the back end made for
/// it. A change of name, size, units, weight, angle or location makes the record invalid, which tells the back end to
/// replace that font.
class GUI_API vxFont {
 public:
  /// 10-point "helvetica", and invalid.
  vxFont() = default;
  /// The copy is invalid: it needs a platform font of its own.
  vxFont(const vxFont& other);
  vxFont& operator=(const vxFont&) = delete;
  /// Has the system-methods proxy free the platform font.
  ~vxFont();

  const char* getName() const noexcept { return name_.c_str(); }
  /// The name by which the platform knows the face, which is the record's own.
  const char* getSystemName() const noexcept { return getName(); }
  /// In the current units; -1 while a conversion to or from `UnitTypes::Normalized` waits.
  double getSize() const noexcept { return conversionPending_ ? -1 : size_; }
  /// Rounded, halves upward. NaN and a size beyond 32 bits give the most negative integer.
  int getPointSize() const;
  UnitTypes getUnits() const noexcept { return units_; }
  bool getSmoothing() const noexcept { return smoothing_; }
  FontWeightType getWeight() const noexcept { return weight_; }
  FontAngleType getAngle() const noexcept { return angle_; }
  FontLocationType getLocation() const noexcept { return location_; }
  bool getInvalid() const noexcept { return invalid_; }
  void* getSystemPtr() const noexcept { return systemFont_; }

  /// `name` must not be null.
  void setName(const char* name);
  /// In the current units, so a new size ends the wait for a conversion.
  void setSize(double size) noexcept;
  /// Converts the size, unless that takes a window.
  void setUnits(UnitTypes units);
  void setWeight(FontWeightType weight) noexcept { change(weight_, weight); }
  void setAngle(FontAngleType angle) noexcept { change(angle_, angle); }
  void setLocation(FontLocationType location) noexcept { change(location_, location); }
  void setSmoothing(bool smoothing) noexcept { smoothing_ = smoothing; }
  /// The record does not own the handle.
  void setSystemPtr(void* systemFont) noexcept { systemFont_ = systemFont; }
  /// Unlike the setters above, making a valid record invalid here has the system-methods proxy free the platform font.
  void setInvalid(bool invalid);

  /// Compares the name, in the same case, the point size, the weight and the angle.
  bool isEqual(const vxFont& other) const;

 private:
  /// Returns whether `value` was new.
  template <class T>
  bool change(T& field, T value) noexcept {
    if (field == value) return false;
    field = value;
    invalid_ = true;
    return true;
  }

  double convert_size(UnitTypes units) const;
  void update();

  std::string name_ = "helvetica";
  double size_ = 10;
  UnitTypes units_ = UnitTypes::Points;
  UnitTypes conversionSource_ = UnitTypes::Points;  ///< The units that the size is still in while a conversion waits.
  bool smoothing_ = false;
  bool conversionPending_ = false;
  std::int32_t reserved_ = -1;
  bool deferConversions_ = true;
  void* systemFont_ = nullptr;
  FontWeightType weight_ = FontWeightType::Normal;
  FontAngleType angle_ = FontAngleType::Normal;
  FontLocationType location_ = FontLocationType::Screen;
  bool invalid_ = true;
};

/// The flat forms of the members of the same meaning.
GUI_API const char* font_get_name(const vxFont* font) noexcept;
GUI_API double font_get_size(const vxFont* font) noexcept;
GUI_API int font_get_pointsize(const vxFont* font);
GUI_API FontWeightType font_get_weight(const vxFont* font) noexcept;
GUI_API FontAngleType font_get_angle(const vxFont* font) noexcept;

GUI_API void font_set_name(vxFont* font, const char* name);
GUI_API void font_set_size(vxFont* font, double size) noexcept;
GUI_API void font_set_weight(vxFont* font, FontWeightType weight) noexcept;
GUI_API void font_set_angle(vxFont* font, FontAngleType angle) noexcept;
