#include "host/typeset/Box.hpp"

#include <algorithm>

#include "host/typeset/Scanner.hpp"

namespace host::typeset {
namespace {

/// Boxes of so few parts are copied into the box that places them rather than shared, which costs more than copying.
constexpr std::size_t kMostCopiedParts = 4;

}  // namespace

std::size_t Marks::size() const noexcept {
  if (const auto* const node = std::get_if<std::shared_ptr<Node>>(&content_)) return (*node)->count;
  return std::holds_alternative<SizedGlyph>(content_) ? 1 : 0;
}

bool Marks::hasInk() const noexcept {
  if (const auto* const node = std::get_if<std::shared_ptr<Node>>(&content_)) return (*node)->hasInk;
  return std::holds_alternative<SizedGlyph>(content_);
}

const SizedGlyph* Marks::lastGlyph() const noexcept {
  if (const auto* const node = std::get_if<std::shared_ptr<Node>>(&content_)) {
    const std::optional<SizedGlyph>& last = (*node)->lastGlyph;
    return last ? &*last : nullptr;
  }
  return std::get_if<SizedGlyph>(&content_);
}

Marks::Node& Marks::ownNode() {
  auto* const node = std::get_if<std::shared_ptr<Node>>(&content_);
  if (node && node->use_count() == 1) return **node;

  auto own = std::make_shared<Node>();
  if (node) {
    // Another box holds that node, so it stays as it is, and this box goes on after it.
    own->count = (*node)->count;
    own->hasInk = (*node)->hasInk;
    own->lastGlyph = (*node)->lastGlyph;
    own->parts.push_back({0, 0, Placed{*node}});
  } else if (const auto* const glyph = std::get_if<SizedGlyph>(&content_)) {
    own->count = 1;
    own->hasInk = true;
    own->lastGlyph = *glyph;
    own->parts.push_back({0, 0, *glyph});
  }
  Node& result = *own;
  content_ = std::move(own);
  return result;
}

void Marks::add(const Mark& mark) {
  const auto* const glyph = std::get_if<SizedGlyph>(&mark.shape);
  if (glyph && empty() && mark.x == 0 && mark.rise == 0) {
    content_ = *glyph;
    return;
  }
  Node& node = ownNode();
  node.parts.emplace_back(mark.x, mark.rise, mark.shape);
  ++node.count;
  if (std::holds_alternative<ColorChange>(mark.shape)) return;
  node.hasInk = true;
  node.lastGlyph = glyph ? std::optional(*glyph) : std::nullopt;
}

void Marks::add(const Marks& other, Length x, Length rise) {
  if (const auto* const glyph = std::get_if<SizedGlyph>(&other.content_)) {
    add({x, rise, *glyph});
    return;
  }
  const auto* const shared = std::get_if<std::shared_ptr<Node>>(&other.content_);
  if (!shared) return;
  // Held here, it stays as it is even where `other` is this.
  const std::shared_ptr<const Node> source = *shared;
  Node& node = ownNode();
  if (source->parts.size() <= kMostCopiedParts) {
    for (const Part& part : source->parts) node.parts.emplace_back(part.x + x, part.rise + rise, part.content);
  } else {
    node.parts.emplace_back(x, rise, Placed{source});
  }
  node.count += source->count;
  if (!source->hasInk) return;
  node.hasInk = true;
  node.lastGlyph = source->lastGlyph;
}

Box Box::of(Glyph glyph, Length size) {
  const Font font = fontOf(glyph.face, size);
  const GlyphMetrics& metrics = font[glyph.code];
  Box box{.width = font(metrics.width),
          .height = font(std::max(metrics.height, 0)),
          .depth = font(std::max(metrics.depth, 0))};
  box.marks.add({0, 0, SizedGlyph{glyph, font.size}});
  return box;
}

Box Box::of(const Rule& rule) {
  if (rule.width <= 0) return {.height = rule.height};
  Box box{.width = rule.width, .height = rule.height};
  box.marks.add({0, 0, rule});
  return box;
}

Box Box::of(const ColorChange& change) {
  Box box;
  box.marks.add({0, 0, change});
  return box;
}

void Box::place(const Box& other, Length x, Length rise) {
  // Delimiters grow with what they enclose, so a short formula can double its size at every level.
  constexpr Length kLimit = 16'384 * kPoint;
  // A thousand lines of a hundred letters, where a plot label holds tens or hundreds of marks. It bounds the time and
  // the memory of a page, which holds the marks of a box as often as the box is placed.
  constexpr std::size_t kMostMarks = 100'000;
  width = std::max(width, x + other.width);
  height = std::max(height, other.height + rise);
  depth = std::max(depth, other.depth - rise);
  if (width >= kLimit || x <= -kLimit || height + depth >= kLimit) throw Fault::TooLarge;
  if (marks.size() + other.marks.size() > kMostMarks) throw Fault::TooLarge;

  marks.add(other.marks, x, rise);
}

void Box::append(const Box& other, Length rise) {
  // Read first, since `other` may be this box, which `place` widens.
  const Length x = width;
  const Length otherWidth = other.width;
  place(other, x, rise);
  width = x + otherWidth;
}

}  // namespace host::typeset
