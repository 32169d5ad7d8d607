/*
 * Sizes, fills and compares the pixel bytes; both constructors here go through the checked byte
 * count before allocating.
 */
#include "gui/geometry/drawing/PixelBuffer.hpp"

#include <limits>
#include <stdexcept>

namespace gui_objects {

std::size_t PixelBuffer::byteCount(std::size_t width, std::size_t height) {
  constexpr std::size_t kMostPixels = std::numeric_limits<std::size_t>::max() / kBytesPerPixel;
  // Dividing keeps the test itself from overflowing: with a 32-bit size_t, 65536 by 65536 pixels
  // would wrap to 0, but 65536 exceeds the limit of 16383 and throws. A zero height must be ruled
  // out before the division.
  if (height != 0 && width > kMostPixels / height) throw std::length_error("PixelBuffer is too large");
  return width * height * kBytesPerPixel;
}

PixelBuffer::PixelBuffer(std::size_t width, std::size_t height, InterpolationMode mode)
    : bytes_(byteCount(width, height)), width_(width), height_(height), mode_(mode) {}

PixelBuffer::PixelBuffer(std::size_t width, std::size_t height, const Color4b& color, InterpolationMode mode)
    : PixelBuffer(width, height, mode) {
  for (std::size_t index = 0; index < bytes_.size(); index += kBytesPerPixel) store(index, color);
}

bool PixelBuffer::operator==(const PixelBuffer& other) const noexcept {
  return this == &other ||
         (width_ == other.width_ && height_ == other.height_ && mode_ == other.mode_ && bytes_ == other.bytes_);
}

}  // namespace gui_objects
