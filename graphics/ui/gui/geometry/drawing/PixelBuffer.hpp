#pragma once

#include <cstddef>
#include <vector>

#include "gui/export.hpp"
#include "gui/geometry/drawing/Color.hpp"
#include "gui/geometry/drawing/renderer.hpp"

namespace gui_objects {

/// An image in memory: red, green, blue and alpha bytes for each pixel, row after row.
class GUI_API PixelBuffer : public renderer::Texture {
 public:
  PixelBuffer() = default;

  /// Transparent black, or `color`. Both throw std::length_error when the bytes cannot be counted.
  PixelBuffer(std::size_t width, std::size_t height, InterpolationMode mode);
  PixelBuffer(std::size_t width, std::size_t height, const Color4b& color, InterpolationMode mode);

  /// The source keeps its size but loses its bytes, so it may only be assigned to or destroyed.
  PixelBuffer(PixelBuffer&&) = default;
  PixelBuffer& operator=(PixelBuffer&&) = default;

  std::size_t width() const noexcept { return width_; }
  std::size_t height() const noexcept { return height_; }
  /// In pixels.
  std::size_t size() const noexcept { return width_ * height_; }
  bool empty() const noexcept { return size() == 0; }
  InterpolationMode interpolationMode() const noexcept { return mode_; }

  const unsigned char* data() const noexcept { return bytes_.data(); }
  unsigned char* data() noexcept { return bytes_.data(); }

  /// These two do not check the coordinates.
  Color4b pixel(std::size_t x, std::size_t y) const noexcept {
    const unsigned char* const bytes = &bytes_[toIndex(x, y)];
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
  }

  void setPixel(std::size_t x, std::size_t y, const Color4b& color) noexcept { store(toIndex(x, y), color); }

  bool operator==(const PixelBuffer& other) const noexcept;

 private:
  static constexpr std::size_t kBytesPerPixel = 4;

  static std::size_t byteCount(std::size_t width, std::size_t height);

  std::size_t toIndex(std::size_t x, std::size_t y) const noexcept { return (x + y * width_) * kBytesPerPixel; }

  void store(std::size_t index, Color4b color) noexcept {
    unsigned char* const bytes = &bytes_[index];
    bytes[0] = color.getRed();
    bytes[1] = color.getGreen();
    bytes[2] = color.getBlue();
    bytes[3] = color.getAlpha();
  }

  std::vector<unsigned char> bytes_;
  std::size_t width_ = 0;
  std::size_t height_ = 0;
  InterpolationMode mode_ = InterpolationMode::Nearest;
};

}  // namespace gui_objects
