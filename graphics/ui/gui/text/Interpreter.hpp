#pragma once

#include <cstdint>

namespace gui_objects::font {

/// The markup that a set of strings is written in.
class Interpreter {
 public:
  enum value : std::int32_t { None, TeX, LaTeX };

  constexpr Interpreter() = default;
  constexpr Interpreter(value markup) noexcept : value_(markup) {}

  constexpr value get() const noexcept { return value_; }

 private:
  value value_ = None;
};

}  // namespace gui_objects::font
