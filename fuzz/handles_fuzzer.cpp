// Reads its input as a script of operations on handles, whose results must be those of a plain map.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "tests/support/HandleModel.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Two bytes can make hundreds of handles, so a longer script only takes more time.
  constexpr std::size_t kLongestScript = 128;
  test_support::HandleModel({data, std::min(size, kLongestScript)}).play();
  return 0;
}
