#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "gui/export.hpp"
#include "host/utility/memory.hpp"

struct vxArray_tag;

namespace gui_objects {

namespace cdata {

class GUI_API InvalidRGBADataException {
 public:
  virtual ~InvalidRGBADataException() = default;
};

}  // namespace cdata

/// The colours of an image, laid out as the host's height × width × 3 array of bytes: the red, green and blue planes
/// one after the other, each column by column.
///
/// Whatever allocates throws `foundation::core::except::bad_alloc` when memory is exhausted or the size overflows, and
/// leaves the image as it was.
class GUI_API CData {
 public:
  CData() = default;
  /// Copies width × height × 3 bytes from `data`. Without them the image is black.
  CData(std::size_t width, std::size_t height, const std::uint8_t* data = nullptr);
  CData(const CData& other);
  CData& operator=(const CData& other);
  virtual ~CData();

  /// An image on the heap lives in the host's memory, as its buffer does.
  static void* operator new(std::size_t size);
  static void operator delete(void* block) noexcept;

  std::size_t getWidth() const noexcept { return width_; }
  std::size_t getHeight() const noexcept { return height_; }
  std::size_t getBufferSize() const noexcept { return bufferSize_; }
  /// Null when there are no pixels.
  std::uint8_t* getData() const noexcept { return data_.get(); }

  /// Takes pixels of four bytes, row by row, and drops their alpha.
  /// Throws `cdata::InvalidRGBADataException` for a size of 0 or a null pointer.
  void setDataFromRGBA(std::size_t width, std::size_t height, const std::uint8_t* rgba);

  /// A new uint8 array that the caller owns. An image without pixels gives an int32 scalar holding 1, not an empty
  /// array, because callers may tell it by that.
  [[nodiscard]] vxArray_tag* convertToVxArray() const;

  /// Prints a one-line description on the host's console.
  void toString() const;

  /// The text form: the width, the height and then each byte of the buffer as a raw character, each on its own line.
  friend std::ostream& operator<<(std::ostream& stream, const CData& image) { return image.serialize(stream); }

  /// Text that is malformed or ends early fails the stream and leaves the image as it was.
  friend std::istream& operator>>(std::istream& stream, CData& image) { return image.unserialize(stream); }

 private:
  using Buffer = host::UtPtr<std::uint8_t[]>;

  /// Replaces the buffer with one of `size` bytes, copied from `source` or else zero; none for a size of 0. The old
  /// buffer is freed only once the new one is there.
  void allocAndSetFData(std::size_t size, const std::uint8_t* source);
  /// Takes over the buffer of an image of that size, already filled.
  void adopt(std::size_t width, std::size_t height, Buffer buffer) noexcept;
  std::ostream& serialize(std::ostream& stream) const;
  std::istream& unserialize(std::istream& stream);

  std::size_t width_ = 0;
  std::size_t height_ = 0;
  std::size_t bufferSize_ = 0;
  Buffer data_;
};

}  // namespace gui_objects
