#pragma once

#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "gui/geometry/io_utils.hpp"
#include "host/foundation/exceptions.hpp"

/// Expects two values of any type that has a `nearlyEqual` to be so.
#define EXPECT_NEARLY_EQ(a, b) EXPECT_PRED2(::gui_objects::NearlyEqual(), a, b)

namespace gui_objects {

// Lets GoogleTest print the value types in its failure messages.
using io_utils::operator<<;

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr int kIntMax = std::numeric_limits<int>::max();
inline constexpr int kIntMin = std::numeric_limits<int>::min();

struct NearlyEqual {
  template <class T>
  bool operator()(const T& a, const T& b) const {
    return nearlyEqual(a, b);
  }
};

/// The identifier of the user error that `action` throws; empty when it throws nothing.
template <class Action>
std::string errorIdOf(Action action) {
  try {
    action();
  } catch (const foundation::core::except::IUserException& error) {
    return error.GetID();
  }
  return {};
}

}  // namespace gui_objects
