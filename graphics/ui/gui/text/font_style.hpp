/*
 * Weight and slant values that a font record stores and compares.
 */
#pragma once

#include <cstdint>

enum class FontWeightType : std::int32_t { Light, Normal, Demi, Bold };

enum class FontAngleType : std::int32_t { Normal, Italic, Oblique };
