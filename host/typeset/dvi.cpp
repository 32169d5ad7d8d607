/*
 * Replays a stored page into callbacks, each operation going to the overload for its type, with
 * positions shifted by the origin that `beginPage` leaves.
 */
#include "host/typeset/dvi.hpp"

#include "host/typeset/coordinates.hpp"

namespace zqlatex {
namespace {

using host::typeset::toCoordinate;

struct Replay {
  void operator()(const DVI::DefineFont& font) const {
    callbacks.defineFont(font.name.c_str(), font.number, font.size);
  }
  void operator()(const DVI::SetFont& font) const { callbacks.setFont(font.number); }

  void operator()(const DVI::Character& character) const {
    callbacks.drawChar(toCoordinate(left + character.h), toCoordinate(top + character.v), character.code);
  }

  void operator()(const DVI::Rule& rule) const {
    callbacks.drawRule(toCoordinate(left + rule.h), toCoordinate(top + rule.v), rule.height, rule.width);
  }

  void operator()(const DVI::Special& special) const {
    callbacks.doSpecial(reinterpret_cast<const unsigned char*>(special.text.data()),
                        static_cast<int>(special.text.size()));
  }

  DVICallbacks& callbacks;
  // Doubles, so that adding two 32-bit values cannot overflow: 2147483647 + 10 stays exact until
  // `toCoordinate` clamps it to 2147483647.
  double left;
  double top;
};

}  // namespace

void DVIParser::process(const DVI& page) {
  int h = 0;
  int v = 0;
  callbacks_.beginPage(h, v);
  // Built only after `beginPage`, because it copies the origin, which stays (0, 0) if the callback
  // leaves it alone.
  const Replay replay{callbacks_, static_cast<double>(h), static_cast<double>(v)};
  for (const auto& operation : page.operations) std::visit(replay, operation);
}

}  // namespace zqlatex
