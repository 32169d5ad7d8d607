#include "gui/g_obj/window/Cookie.hpp"

#include <limits>
#include <ostream>

namespace gui_objects {

Cookie CookieFactory::create() {
  if (next_ < 1) throw CookieFactoryOverflow();
  const Cookie cookie(next_);
  next_ = next_ == std::numeric_limits<std::int64_t>::max() ? 0 : next_ + 1;
  return cookie;
}

std::ostream& io_utils::operator<<(std::ostream& out, const Cookie& cookie) { return out << std::int64_t{cookie}; }

}  // namespace gui_objects
