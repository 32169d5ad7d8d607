/*
 * Looks up colour names in a fixed table by linear search. The table lives as long as the program,
 * so the pointers and spans handed out stay valid.
 */
#include "host/typeset/colors.hpp"

#include "host/typeset/Scanner.hpp"

namespace host::typeset {
namespace {

/// The base colours of LaTeX's xcolor package, and two more that plot labels use.
constexpr NamedColor kNamedColors[] = {
    {u"black", {0, 0, 0}},
    {u"white", {1, 1, 1}},
    {u"red", {1, 0, 0}},
    {u"green", {0, 1, 0}},
    {u"blue", {0, 0, 1}},
    {u"cyan", {0, 1, 1}},
    {u"magenta", {1, 0, 1}},
    {u"yellow", {1, 1, 0}},
    {u"gray", {0.5, 0.5, 0.5}},
    {u"darkgray", {.25, .25, .25}},
    {u"lightgray", {.75, .75, .75}},
    {u"brown", {.75, .5, .25}},
    {u"lime", {.75, 1, 0}},
    {u"olive", {.5, .5, 0}},
    {u"orange", {1, .5, 0}},
    {u"pink", {1, .75, .75}},
    {u"purple", {.75, 0, .25}},
    {u"teal", {0, .5, .5}},
    {u"violet", {.5, 0, .5}},
    {u"darkGreen", {0, .5, 0}},
    {u"lightBlue", {.68, .85, .9}},
};

}  // namespace

const Rgb* findNamedColor(std::u16string_view name) noexcept {
  // The match is exact, case included: `darkGreen` is found, `darkgreen` is not, and an empty name
  // gives null.
  const NamedColor* const color = findByName(kNamedColors, name);
  return color ? &color->rgb : nullptr;
}

std::span<const NamedColor> allNamedColors() noexcept { return kNamedColors; }

}  // namespace host::typeset
