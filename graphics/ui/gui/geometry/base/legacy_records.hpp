#pragma once

#include <cstdint>

// The plain records of the host's older graphics code. Callers depend on the order of their fields.

struct zqrect {
  std::int32_t top;
  std::int32_t left;
  std::int32_t bottom;
  std::int32_t right;
};

struct zqpoint {
  std::int16_t v;  ///< y
  std::int16_t h;  ///< x
};

struct Spoint2 {
  std::int32_t x;
  std::int32_t y;
};

struct Real_point {
  double x;
  double y;
};

struct Real_point3 {
  double x;
  double y;
  double z;
};

struct Real_rect {
  double xMin;
  double yMin;
  double xMax;
  double yMax;
};

/// A list of doubles. The record and its values are two blocks of the host's utility allocator.
struct NReals {
  std::int32_t count;
  double* values;
};

enum class TextHorzAlign : std::int32_t { Left, Center, Right };

enum class TextVertAlign : std::int32_t { Top, Cap, Middle, Baseline, Bottom };
