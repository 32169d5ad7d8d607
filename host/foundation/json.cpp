#include "host/foundation/json.hpp"

#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

namespace foundation::json {

std::string serialize(const Object& object) {
  boost::json::object members(object.size());
  for (const auto& [name, text] : object) members.emplace(name, text);
  return boost::json::serialize(members);
}

}  // namespace foundation::json
