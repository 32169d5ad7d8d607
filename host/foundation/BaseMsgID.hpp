#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/export.hpp"

namespace resource_core {

/// Names one message of the catalog and carries the arguments that fill its holes.
class BaseMsgID {
 public:
  using Argument = std::variant<std::int64_t, std::string, std::u16string>;

  /// Each of the `argumentCount` arguments starts as the number 0.
  BaseMsgID(std::string_view component, std::string_view key, std::size_t argumentCount = 0)
      : arguments_(argumentCount), component_(component), key_(key) {}

  const std::vector<Argument>& getArguments() const noexcept { return arguments_; }
  const std::string& getComponent() const noexcept { return component_; }
  const std::string& getKey() const noexcept { return key_; }

  /// Throws std::out_of_range for an index beyond the argument count.
  void setArgument(std::size_t index, Argument value) { arguments_.at(index) = std::move(value); }

 private:
  std::vector<Argument> arguments_;
  std::string component_;
  std::string key_;
};

/// "VORLAN" for the component "VORLAN:legacy_two_part", whose identifiers have two fields; any other as it is.
GUI_HOST_API std::string stripLegacyTwoPart(std::string_view component);

/// The identifier by which callers recognize an error, such as "VORLAN:gui:array:NullArray".
GUI_HOST_API std::string buildErrorId(const BaseMsgID& id);

}  // namespace resource_core
