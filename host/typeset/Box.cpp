#include "host/typeset/Box.hpp"

#include <algorithm>

#include "host/typeset/Scanner.hpp"

namespace host::typeset {

Box Box::of(Glyph glyph, Length size) {
  const GlyphMetrics& metrics = metricsOf(glyph);
  return {.width = scaled(metrics.width, size),
          .height = scaled(std::max(metrics.height, 0), size),
          .depth = scaled(std::max(metrics.depth, 0), size),
          .marks = {{0, 0, SizedGlyph{glyph, size}}}};
}

Box Box::of(const Rule& rule) {
  if (rule.width <= 0) return {.height = rule.height};
  return {.width = rule.width, .height = rule.height, .marks = {{0, 0, rule}}};
}

void Box::place(const Box& other, Length x, Length rise) {
  // Delimiters grow with what they enclose, so a short formula can double its size at every level.
  constexpr Length kLimit = 16'384 * kPoint;
  width = std::max(width, x + other.width);
  height = std::max(height, other.height + rise);
  depth = std::max(depth, other.depth - rise);
  if (width >= kLimit || x <= -kLimit || height + depth >= kLimit) throw Fault::TooLarge;

  for (const Mark& mark : other.marks) marks.push_back({mark.x + x, mark.rise + rise, mark.shape});
}

void Box::append(const Box& other, Length rise) {
  const Length x = width;
  place(other, x, rise);
  width = x + other.width;
}

}  // namespace host::typeset
