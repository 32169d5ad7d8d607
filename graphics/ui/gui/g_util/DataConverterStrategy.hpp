#pragma once

#include <cstdint>

#include "gui/export.hpp"
#include "host/array/class_id.hpp"

struct vxArray_tag;

namespace gui_objects {

/// Carries the first and the last value of a data vector into the space in which an axis is laid out, and single
/// values back. `getImageXExtents` and `getImageYExtents` fill it, so it serves one call at a time.
class GUI_API DataConverterStrategy {
 public:
  virtual ~DataConverterStrategy() = default;

  /// Maps a converted value back to data space, whatever the stored values are.
  virtual double untransformValue(double value) = 0;

  /// The converted first value for the index 0, and the last for 1. The index is not checked.
  double getData(int index) const noexcept { return data[index]; }

  /// Raises "UnsupportedClass".
  [[noreturn]] void onError(vxClassID classID) const;

 protected:
  /// Converts `data` in place.
  virtual void transformData() = 0;

  /// The second is in use only when `dataCount` is above 1.
  double data[2] = {};
  /// How many values the vector had.
  std::int32_t dataCount = 0;

 private:
  friend void fillStrategyFromArray(const vxArray_tag* array, DataConverterStrategy& strategy);
};

class GUI_API LinearDataConverterStrategy : public DataConverterStrategy {
 public:
  double untransformValue(double value) override { return value; }

 protected:
  void transformData() override {}
};

/// Converts a positive value v to log₁₀ v and a negative one to -log₁₀ -v. A pair is converted only when both are
/// positive or both negative.
class GUI_API LogDataConverterStrategy : public DataConverterStrategy {
 public:
  /// 10 to the power `value`. This does not undo the conversion of negative data, so that -100 comes back as 0.01;
  /// it stays so because callers may rely on it.
  double untransformValue(double value) override;

 protected:
  void transformData() override;
};

}  // namespace gui_objects
