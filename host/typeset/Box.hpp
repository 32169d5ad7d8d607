#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "host/typeset/colors.hpp"
#include "host/typeset/computer_modern.hpp"

namespace host::typeset {

/// A glyph of its face's font at `size`, as `fontOf` chooses it.
struct SizedGlyph {
  Font font() const noexcept { return fontOf(glyph.face, size); }
  const GlyphMetrics& metrics() const noexcept { return font()[glyph.code]; }

  Glyph glyph;
  Length size;
};

struct Rule {
  Length width;
  Length height;
};

/// What follows is drawn in `rgb`, up to the change without one, which gives back the colour before.
struct ColorChange {
  std::optional<Rgb> rgb;
};

using Shape = std::variant<SizedGlyph, Rule, ColorChange>;

/// Ink, or a change of colour, with the left end of its baseline relative to that of its box. A rule stands on its
/// baseline.
struct Mark {
  Length x;
  Length rise;
  Shape shape;
};

/// The marks of a box, in the order in which they are drawn. Marks placed from another box share that box's marks
/// rather than copy them, so that setting costs time in proportion to the marks however deeply boxes nest; copying a
/// `Marks` costs no more than placing it.
class Marks {
 public:
  Marks() = default;
  Marks(const Marks&) = default;
  Marks& operator=(const Marks&) = default;

  /// These leave `other` empty. A moved node pointer would be null, which no member expects.
  Marks(Marks&& other) noexcept : content_(std::exchange(other.content_, {})) {}
  Marks& operator=(Marks&& other) noexcept {
    content_ = std::exchange(other.content_, {});
    return *this;
  }
  ~Marks() = default;

  void add(const Mark& mark);

  /// Adds all of `other`'s, moved by (x, rise).
  void add(const Marks& other, Length x, Length rise);

  /// How many marks there are, those of every box placed within counted as often as they are placed.
  std::size_t size() const noexcept;
  bool empty() const noexcept { return std::holds_alternative<std::monostate>(content_); }

  /// Whether there is a glyph or a rule. A change of colour is no ink.
  bool hasInk() const noexcept;

  /// The glyph that is the last ink, or null where that is a rule or there is none.
  const SizedGlyph* lastGlyph() const noexcept;

  /// Calls `visit(const Mark&)` for each mark in order, with its position relative to this box.
  template <class Visit>
  void forEach(Visit visit) const;

 private:
  struct Node;

  /// The marks of another box, shared with it and with every other box that placed them.
  struct Placed {
    std::shared_ptr<const Node> node;
  };

  struct Part {
    Length x;
    Length rise;
    std::variant<Shape, Placed> content;
  };

  /// A short word, or another box of few parts, needs no memory beyond its node; a node of more would slow long
  /// formulas, which hold many nodes. A line grows by doubling, as a `std::vector` does, rather than by boost's
  /// default of 60%, which reallocates a long line half again as often.
  using Parts = boost::container::small_vector<
      Part, 4, void,
      boost::container::small_vector_options_t<boost::container::growth_factor<boost::container::growth_factor_100>>>;

  struct Node {
    Parts parts;
    std::size_t count = 0;
    bool hasInk = false;
    std::optional<SizedGlyph> lastGlyph;
  };

  /// The node to add to, once it is this box's own: no other box shares it.
  Node& ownNode();

  /// A glyph on the box's own baseline at its left end, as `Box::of` makes it, takes no node.
  std::variant<std::monostate, SizedGlyph, std::shared_ptr<Node>> content_;
};

/// Typeset material. It reaches `height` above its baseline and `depth` below; neither is negative.
struct Box {
  /// The glyph of the font that sets its face at `size`, at the size of that font.
  static Box of(Glyph glyph, Length size);
  static Box of(const Rule& rule);
  static Box of(const ColorChange& change);
  static Box space(Length width) { return {.width = width}; }

  /// Adds the marks of `other` and grows to hold it. This and `append` throw Fault::TooLarge at 16,384 points and at
  /// 100,000 marks.
  void place(const Box& other, Length x, Length rise);

  /// Adds `other` at the right end, which moves by its width even when that is negative.
  void append(const Box& other, Length rise = 0);

  Length width = 0;
  Length height = 0;
  Length depth = 0;
  Marks marks = {};
};

template <class Visit>
void Marks::forEach(Visit visit) const {
  if (const auto* const glyph = std::get_if<SizedGlyph>(&content_)) visit(Mark{0, 0, *glyph});
  const auto* const node = std::get_if<std::shared_ptr<Node>>(&content_);
  if (!node) return;

  // Boxes may nest as deeply as they were built, so the walk keeps its own stack.
  struct Level {
    const Part* next;
    const Part* end;
    Length x;
    Length rise;
  };
  const auto levelOf = [](const Node& inner, Length x, Length rise) {
    return Level{inner.parts.data(), inner.parts.data() + inner.parts.size(), x, rise};
  };
  std::vector<Level> levels{levelOf(**node, 0, 0)};
  while (!levels.empty()) {
    Level& level = levels.back();
    if (level.next == level.end) {
      levels.pop_back();
      continue;
    }
    const Part& part = *level.next++;
    const Length x = level.x + part.x;
    const Length rise = level.rise + part.rise;
    if (const auto* const shape = std::get_if<Shape>(&part.content)) {
      visit(Mark{x, rise, *shape});
    } else {
      levels.push_back(levelOf(*std::get<Placed>(part.content).node, x, rise));
    }
  }
}

}  // namespace host::typeset
