#pragma once

#include <span>
#include <variant>

#include "host/typeset/tex_markup.hpp"
#include "host/typeset/tex_parser.hpp"

namespace host::typeset {

/// In pixels from the anchor, with y growing downward.
struct BlockBounds {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

struct TexLayout {
  zqtex::AbstractFontMetricsTemplate& metrics;
  const zqtex::FontInfoTemplate& font;
  bool wholeWords;
  zqtex::TexTextHorzAlign horizontal;
  zqtex::TexTextVertAlign vertical;
};

/// Measures the runs and gives each its place about the anchor, on whole pixels and before any rotation.
BlockBounds layOut(std::span<RunList> lines, const TexLayout& layout);

template <class Action>
void forEachRun(RunList& line, Action action) {
  for (auto& item : line) {
    if (Run* const run = std::get_if<Run>(&item)) action(*run);
  }
}

}  // namespace host::typeset
