#pragma once

#include <algorithm>
#include <cstddef>

namespace host::detail {

/// `text` and a closing NUL in a block from `allocate`, or null when that answers null.
template <class Text>
typename Text::value_type* terminatedCopy(const Text& text, void* (*allocate)(std::size_t)) {
  using Char = typename Text::value_type;
  auto* const copy = static_cast<Char*>(allocate((text.size() + 1) * sizeof(Char)));
  if (copy) *std::copy(text.begin(), text.end(), copy) = Char();
  return copy;
}

}  // namespace host::detail
