#include "gui/g_obj/window/color_record.hpp"

#include <new>

#include "gui/geometry/drawing/Color.hpp"
#include "host/utility/memory.hpp"
#include "host/utility/tolerance.hpp"

Color_tag* create_ColorPtr() { return create_ColorPtrFromRGB(0, 0, 0); }

Color_tag* create_ColorPtrFromRGB(double red, double green, double blue) {
  return new (utMallocWithCheck(sizeof(Color_tag))) Color_tag{red, green, blue};
}

Color_tag* copy_ColorPtr(const Color_tag* source) {
  if (!source) return nullptr;
  Color_tag* const copy = create_ColorPtr();
  duplicate_ColorPtr(source, copy);
  return copy;
}

void duplicate_ColorPtr(const Color_tag* source, Color_tag* target) noexcept {
  *target = {source->red, source->green, source->blue, source->pixel, target->gotten};
}

void destroy_ColorPtr(Color_tag* color) noexcept {
  if (color && !color->gotten) utFree(color);
}

double get_ColorPtr_red(const Color_tag* color) noexcept { return color->red; }
double get_ColorPtr_green(const Color_tag* color) noexcept { return color->green; }
double get_ColorPtr_blue(const Color_tag* color) noexcept { return color->blue; }
int get_ColorPtr_pixel(const Color_tag* color) noexcept { return color->pixel; }
bool gotten(const Color_tag* color) noexcept { return color->gotten; }

void set_ColorPtr_red(Color_tag* color, double red) noexcept { color->red = red; }
void set_ColorPtr_green(Color_tag* color, double green) noexcept { color->green = green; }
void set_ColorPtr_blue(Color_tag* color, double blue) noexcept { color->blue = blue; }
void set_ColorPtr_pixel(Color_tag* color, int pixel) noexcept { color->pixel = pixel; }

bool Is_ColorPtrColor_Equal(const Color_tag* a, const Color_tag* b) noexcept {
  return Is_ColorPtrRGB_Equal(a, b->red, b->green, b->blue);
}

bool Is_ColorPtrRGB_Equal(const Color_tag* color, double red, double green, double blue) noexcept {
  return color->red == red && color->green == green && color->blue == blue;
}

int suIsSameColor(const Color_tag* a, const Color_tag* b) noexcept {
  if (a == b) return 1;
  if (!a || !b) return 0;
  return utEqualWithinEps(a->red, b->red) && utEqualWithinEps(a->green, b->green) && utEqualWithinEps(a->blue, b->blue);
}

namespace gui_objects {

Color3d::Color3d(Color_tag* record) noexcept
    : Color3d(record ? Color3d(record->red, record->green, record->blue) : Color3d()) {}

Color4d::Color4d(Color_tag* record) noexcept : Color4d(Color3d(record).asColor4d()) {}

Color_tag* Color3d::asColorPtr() const { return create_ColorPtrFromRGB(getRed(), getGreen(), getBlue()); }

}  // namespace gui_objects
