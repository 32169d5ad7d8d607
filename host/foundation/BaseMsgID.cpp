#include "host/foundation/BaseMsgID.hpp"

namespace resource_core {

std::string stripLegacyTwoPart(std::string_view component) {
  return std::string(component == "VORLAN:legacy_two_part" ? "VORLAN" : component);
}

std::string buildErrorId(const BaseMsgID& id) { return stripLegacyTwoPart(id.getComponent()) + ':' + id.getKey(); }

}  // namespace resource_core
