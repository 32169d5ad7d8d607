#pragma once

#include <cstdint>

#include "gui/export.hpp"

/// A colour as windows and the platform back end share it. The channels are 0 to 1 by convention only.
struct Color_tag {
  double red = 0;
  double green = 0;
  double blue = 0;
  std::int32_t pixel = -1;  ///< The back end's value for the colour, once it has assigned one.
  bool gotten = false;      ///< A colour table holds it as one of its fixed colours.
};

/// These three make a record that the caller releases with `destroy_ColorPtr`, or throw the host's `bad_alloc`.
[[nodiscard]] GUI_API Color_tag* create_ColorPtr();
[[nodiscard]] GUI_API Color_tag* create_ColorPtrFromRGB(double red, double green, double blue);
/// Null for null. The copy is not gotten.
[[nodiscard]] GUI_API Color_tag* copy_ColorPtr(const Color_tag* source);

/// Copies everything but the gotten flag.
GUI_API void duplicate_ColorPtr(const Color_tag* source, Color_tag* target) noexcept;

/// Ignores null, and leaves a gotten colour alive for the table that holds it.
GUI_API void destroy_ColorPtr(Color_tag* color) noexcept;

GUI_API double get_ColorPtr_red(const Color_tag* color) noexcept;
GUI_API double get_ColorPtr_green(const Color_tag* color) noexcept;
GUI_API double get_ColorPtr_blue(const Color_tag* color) noexcept;
GUI_API int get_ColorPtr_pixel(const Color_tag* color) noexcept;
GUI_API bool gotten(const Color_tag* color) noexcept;

GUI_API void set_ColorPtr_red(Color_tag* color, double red) noexcept;
GUI_API void set_ColorPtr_green(Color_tag* color, double green) noexcept;
GUI_API void set_ColorPtr_blue(Color_tag* color, double blue) noexcept;
GUI_API void set_ColorPtr_pixel(Color_tag* color, int pixel) noexcept;

/// These two compare the channels exactly.
GUI_API bool Is_ColorPtrColor_Equal(const Color_tag* a, const Color_tag* b) noexcept;
GUI_API bool Is_ColorPtrRGB_Equal(const Color_tag* color, double red, double green, double blue) noexcept;

/// 1 when the channels are equal within the host's tolerance, else 0. Null is the same only as null.
GUI_API int suIsSameColor(const Color_tag* a, const Color_tag* b) noexcept;
