#pragma once

#include <cstdint>

#include "gui/export.hpp"

/// What passes between the graphics objects and a renderer.
namespace gui_objects::renderer {

// The renderers define these. The library only hands them on.
struct ColorIndexData;
struct MarkerSizeData;
struct RGBAData;
struct SecondaryColorData;
struct SurfaceAttributes;
struct TextAttributes;
struct TextureIndexData;
enum class MarkerClippingType : std::int32_t;
enum class MarkerStyle : std::int32_t;

/// A one-bit image. The data is not owned, and its layout is the renderer's.
struct Bitmap {
  std::int32_t width;
  std::int32_t height;
  const void* data;
};

/// An image of 32 bits a pixel. The data is not owned, and its layout is the renderer's.
struct TruecolorImage {
  std::int32_t width;
  std::int32_t height;
  const void* data;
};

/// The base of a renderer's own form of a colour list.
class GUI_API Colormap {
 public:
  virtual ~Colormap() = default;

 protected:
  Colormap() = default;
};

/// The base of a renderer's own form of an image.
class GUI_API Texture {
 public:
  enum class InterpolationMode : std::int32_t { Nearest, Bilinear };

  virtual ~Texture() = default;

 protected:
  Texture() = default;
  Texture(Texture&&) = default;
  Texture& operator=(Texture&&) = default;
};

}  // namespace gui_objects::renderer
