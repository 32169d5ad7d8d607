// Reads the input as the text form of an image, and also uses it as the pixels of one.

#include <algorithm>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>

#include "fuzz/require.hpp"
#include "gui/g_util/CData.hpp"

namespace {

using gui_objects::CData;

bool areEqual(const CData& a, const CData& b) {
  // The dimensions are compared too, since 2 by 3 and 3 by 2 images can hold the same bytes.
  return a.getWidth() == b.getWidth() && a.getHeight() == b.getHeight() &&
         std::ranges::equal(std::span(a.getData(), a.getBufferSize()), std::span(b.getData(), b.getBufferSize()));
}

void requireRoundTrip(const CData& image) {
  std::stringstream stream;
  CData copy;
  fuzz::require(stream << image && stream >> copy && areEqual(copy, image));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A pixel takes three bytes: 8 bytes of input make an image 2 wide, and the last two are left
  // over.
  const CData original(size / 3, 1, data);
  requireRoundTrip(original);

  CData image = original;
  if (std::istringstream(std::string(data, data + size)) >> image) {
    fuzz::require(image.getBufferSize() == 3 * image.getWidth() * image.getHeight());
    // Ties the size of an accepted image to the text that was really there.
    fuzz::require(2 * image.getBufferSize() < size);
    requireRoundTrip(image);
  } else {
    // A refused text must leave the target unchanged.
    fuzz::require(areEqual(image, original));
  }
  return 0;
}
