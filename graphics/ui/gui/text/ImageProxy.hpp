#pragma once

#include <cstdint>

#include "gui/export.hpp"

namespace gui_objects::font {

/// The pixels that a caller wants of rendered text. Only back ends act on it.
enum class ImageType : std::int32_t { Alpha, Rgb, Rgba };

/// Receives the image of a set of strings. The library only carries it to the back end, which fills it.
class GUI_API ImageProxy {
 public:
  virtual ~ImageProxy() = default;

  virtual void resize(int width, int height) = 0;

  /// The rows from the top down, with the channels of the handler's image type.
  virtual std::uint8_t* getPixels() = 0;

 protected:
  ImageProxy() = default;
};

}  // namespace gui_objects::font
