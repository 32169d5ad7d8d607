#include "gui/g_util/CData.hpp"

#include <algorithm>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>
#include <utility>

#include "gui/geometry/base/exceptions.hpp"
#include "gui/hostarray/array_access.hpp"
#include "host/utility/console.hpp"

namespace gui_objects {
namespace {

using Bytes = host::UtPtr<std::uint8_t[]>;

constexpr std::size_t kPlaneCount = 3;
constexpr std::size_t kPixelSize = 4;
constexpr std::size_t kOverflowedSize = std::numeric_limits<std::size_t>::max();

/// `kOverflowedSize`, which no allocator grants, when the product does not fit.
constexpr std::size_t bufferSizeOf(std::size_t width, std::size_t height) noexcept {
  return host::saturatingProduct(host::saturatingProduct(width, height), kPlaneCount);
}

/// A copy of `source`, or zeros when that is null. No bytes need no buffer.
Bytes makeBuffer(std::size_t size, const std::uint8_t* source) {
  if (size == 0) return nullptr;
  if (!source) return host::allocateZeroedArray<std::uint8_t>(size);
  Bytes buffer = host::allocateArray<std::uint8_t>(size);
  std::copy_n(source, size, buffer.get());
  return buffer;
}

/// Pixels come in rows and leave in columns. Turning them a tile at a time, in the cache, lets both the reads and the
/// writes use whole cache lines. A tile of 128 rows of 64 pixels, 36 KiB, reads four cache lines of each row. Taller
/// tiles touch more pages of the image at once and narrower ones read fewer lines of a row, and both are slower;
/// smaller tiles are no faster.
class Tile {
 public:
  static constexpr std::size_t kRows = 128;
  static constexpr std::size_t kColumns = 64;

  Tile(std::size_t rows, std::size_t columns) noexcept : rows_(rows), columns_(columns) {}

  void readRows(const std::uint8_t* rgba, std::size_t imageWidth) noexcept {
    for (std::size_t row = 0; row < rows_; ++row) {
      const std::uint8_t* const source = rgba + row * imageWidth * kPixelSize;
      for (std::size_t column = 0; column < columns_; ++column) {
        std::memcpy(pixels_[column][row], source + column * kPixelSize, kPixelSize);
      }
    }
  }

  void writeColumns(std::uint8_t* planes, std::size_t imageHeight, std::size_t planeSize) const noexcept {
    for (std::size_t column = 0; column < columns_; ++column) {
      std::uint8_t* const red = planes + column * imageHeight;
      for (std::size_t row = 0; row < rows_; ++row) {
        for (std::size_t plane = 0; plane < kPlaneCount; ++plane) {
          red[plane * planeSize + row] = pixels_[column][row][plane];
        }
      }
    }
  }

 private:
  /// Keeps the columns from being a power of two apart, where they would compete for the same few cache sets.
  static constexpr std::size_t kPadding = 16;

  std::size_t rows_;
  std::size_t columns_;
  std::uint8_t pixels_[kColumns][kRows + kPadding][kPixelSize];
};

void splitIntoPlanes(const std::uint8_t* rgba, std::size_t width, std::size_t height, std::uint8_t* planes) noexcept {
  for (std::size_t top = 0; top < height; top += Tile::kRows) {
    for (std::size_t left = 0; left < width; left += Tile::kColumns) {
      Tile tile(std::min(Tile::kRows, height - top), std::min(Tile::kColumns, width - left));
      tile.readRows(rgba + (top * width + left) * kPixelSize, width);
      tile.writeColumns(planes + left * height + top, height, width * height);
    }
  }
}

unsigned lowHalf(std::uint64_t value) noexcept { return static_cast<std::uint32_t>(value); }
unsigned lowHalf(const void* address) noexcept { return lowHalf(reinterpret_cast<std::uintptr_t>(address)); }

template <class T>
void writeLine(std::ostream& stream, T value) {
  stream << value << '\n' << std::flush;
}

/// Fails the stream unless it is at the end of a line, which the end of the text also is.
void readLineEnd(std::istream& stream) {
  if (stream.eof() || stream.peek() == std::istream::traits_type::eof()) return;
  if (stream.get() != '\n') stream.setstate(std::ios::failbit);
}

/// The size is only a claim until the bytes have come, so the buffer grows with them.
Bytes readByteLines(std::istream& stream, std::size_t size) {
  constexpr std::size_t kFirstCapacity = 4096;
  Bytes buffer;
  std::size_t capacity = 0;
  char byte = 0;
  for (std::size_t count = 0; count < size && stream.get(byte); ++count) {
    if (count == capacity) {
      capacity = std::min(size, std::max(2 * capacity, kFirstCapacity));
      host::reallocateArray(buffer, capacity);
    }
    buffer[count] = static_cast<std::uint8_t>(byte);
    readLineEnd(stream);
  }
  return buffer;
}

}  // namespace

CData::CData(std::size_t width, std::size_t height, const std::uint8_t* data) : width_(width), height_(height) {
  allocAndSetFData(bufferSizeOf(width, height), data);
}

CData::CData(const CData& other) : CData(other.width_, other.height_, other.getData()) {}

CData& CData::operator=(const CData& other) {
  if (this == &other) return *this;
  allocAndSetFData(other.bufferSize_, other.getData());
  width_ = other.width_;
  height_ = other.height_;
  return *this;
}

CData::~CData() = default;

void* CData::operator new(std::size_t size) { return utCallocWithCheck(size, 1); }

void CData::operator delete(void* block) noexcept { utFree(block); }

void CData::setDataFromRGBA(std::size_t width, std::size_t height, const std::uint8_t* rgba) {
  if (width == 0 || height == 0 || !rgba) throwError<cdata::InvalidRGBADataException>();
  Buffer planes = host::allocateArray<std::uint8_t>(bufferSizeOf(width, height));
  splitIntoPlanes(rgba, width, height, planes.get());
  adopt(width, height, std::move(planes));
}

vxArray_tag* CData::convertToVxArray() const {
  if (!data_) {
    ArrayPtr scalar = createMatrix<std::int32_t>(1, 1);
    dataOf<std::int32_t>(scalar.get())[0] = 1;
    return scalar.release();
  }
  host::OwnedArray array =
      matrix::detail::do_create_numeric({height_, width_, kPlaneCount}, vxClassID::UInt8, vxComplexity::Real);
  std::copy_n(getData(), bufferSize_, dataOf<std::uint8_t>(array.get()).data());
  return array.release();
}

void CData::toString() const {
  utPrintf("%u - W: %u H: %u size: %u data: %u (%s)\n", lowHalf(this), lowHalf(width_), lowHalf(height_),
           lowHalf(bufferSize_), lowHalf(getData()), data_ ? "not null" : "null");
}

void CData::allocAndSetFData(std::size_t size, const std::uint8_t* source) {
  data_ = makeBuffer(size, source);
  bufferSize_ = size;
}

void CData::adopt(std::size_t width, std::size_t height, Buffer buffer) noexcept {
  width_ = width;
  height_ = height;
  bufferSize_ = bufferSizeOf(width, height);
  data_ = std::move(buffer);
}

std::ostream& CData::serialize(std::ostream& stream) const {
  writeLine(stream, width_);
  writeLine(stream, height_);
  for (std::size_t i = 0; i < bufferSize_; ++i) writeLine(stream, static_cast<char>(data_[i]));
  return stream;
}

std::istream& CData::unserialize(std::istream& stream) {
  std::size_t width = 0;
  std::size_t height = 0;
  if (stream >> width >> height) readLineEnd(stream);
  const std::size_t size = bufferSizeOf(width, height);
  if (size == kOverflowedSize) stream.setstate(std::ios::failbit);

  Buffer buffer = readByteLines(stream, size);
  if (stream) adopt(width, height, std::move(buffer));
  return stream;
}

}  // namespace gui_objects
