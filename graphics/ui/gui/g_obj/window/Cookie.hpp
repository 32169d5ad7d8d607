#pragma once

#include <cstdint>
#include <iosfwd>

#include "gui/export.hpp"
#include "gui/geometry/base/exceptions.hpp"

namespace gui_objects {

/// The identity that the host gives to an object or a request, so that a later answer can be matched to it.
class Cookie {
 public:
  /// The values that no factory hands out.
  enum class SpecialValues : std::int64_t { None = 0, Invalid = -1 };

  constexpr Cookie() = default;
  constexpr explicit Cookie(std::int64_t value) noexcept : value_(value) {}
  constexpr Cookie(SpecialValues value) noexcept : value_(static_cast<std::int64_t>(value)) {}

  constexpr operator std::int64_t() const noexcept { return value_; }

 private:
  std::int64_t value_ = 0;
};

struct GUI_API CookieFactoryOverflow final : InternalError<CookieFactoryOverflow> {
  static constexpr const char* kWhat = "cookie counter overflowed";
};

/// Hands out the cookies 1, 2, 3 and so on. It is not locked.
class GUI_API CookieFactory {
 public:
  /// Throws CookieFactoryOverflow, for ever, once the positive values have run out.
  Cookie create();

  void setNextCookieForTesting(std::int64_t next) noexcept { next_ = next; }

 private:
  std::int64_t next_ = 1;
};

namespace io_utils {
GUI_API std::ostream& operator<<(std::ostream& out, const Cookie& cookie);
}

}  // namespace gui_objects
