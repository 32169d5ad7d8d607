#pragma once

#include <map>
#include <string>

#include "host/export.hpp"

namespace foundation::json {

/// A JSON object whose members are all strings.
using Object = std::map<std::string, std::string>;

/// The object on one line, without blanks, its members in the order of their names.
GUI_HOST_API std::string serialize(const Object& object);

}  // namespace foundation::json
