#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

#include <gtest/gtest.h>

#include "host/Session.hpp"
#include "host/array/containers.hpp"
#include "host/array/vxArray.hpp"

namespace test_support {

/// A numeric array of `T` with `numbers` in storage order; complex data takes them as (real, imaginary) pairs.
template <class T = double>
host::OwnedArray makeArray(std::initializer_list<std::size_t> dimensions, std::initializer_list<T> numbers,
                           vxComplexity complexity = vxComplexity::Real) {
  host::OwnedArray array = matrix::detail::do_create_numeric(dimensions, host::kNumericClassOf<T>, complexity);
  if (numbers.size() != vxGetElementCount(array.get()) * (vxIsComplex(array.get()) ? 2 : 1)) {
    throw std::invalid_argument("The numbers do not fill the array");
  }
  std::copy(numbers.begin(), numbers.end(), static_cast<T*>(vxGetData(array.get())));
  return array;
}

/// A cell column that takes over `cells`. A null leaves its cell unset.
inline host::OwnedArray makeCells(std::initializer_list<vxArray_tag*> cells) {
  host::OwnedArray column(vxCreateCellMatrix(cells.size(), 1));
  std::size_t index = 0;
  for (vxArray_tag* cell : cells) vxSetCell(column.get(), index++, cell);
  return column;
}

/// Fails the test if its scope leaves host memory or arrays behind.
class LeakCheck {
 public:
  ~LeakCheck() {
    EXPECT_EQ(host::liveAllocationCount(), allocations_) << "host memory leaked";
    EXPECT_EQ(host::liveArrayCount(), arrays_) << "host arrays leaked";
  }

 private:
  std::size_t allocations_ = host::liveAllocationCount();
  std::size_t arrays_ = host::liveArrayCount();
};

/// Runs `action` once for each host allocation that it makes, with that one failing, and then once undisturbed.
/// A disturbed run must throw `Error`, and no run may leak.
template <class Error, class Action>
void expectEachAllocationFailureThrows(host::Session& session, Action action) {
  for (std::size_t n = 1;; ++n) {
    SCOPED_TRACE(testing::Message() << "allocation " << n);
    const LeakCheck leakCheck;
    session.failAllocation(n);
    try {
      action();
    } catch (const Error&) {
      if (!session.isAllocationFailurePending()) continue;
      throw;
    }
    EXPECT_TRUE(session.isAllocationFailurePending()) << "the failure went unreported";
    EXPECT_GT(n, 1U) << "nothing was allocated";
    session.failAllocation(0);
    return;
  }
}

}  // namespace test_support
