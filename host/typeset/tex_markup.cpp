#include "host/typeset/tex_markup.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "host/typeset/Scanner.hpp"
#include "host/typeset/colors.hpp"
#include "host/typeset/symbols.hpp"

namespace host::typeset {
namespace {

/// The size of text, of its scripts, and of all scripts of those.
constexpr double kScriptScales[] = {1, 0.7, 0.5};

/// In units of the size of the text that carries the script.
constexpr double kSuperscriptRise = 0.42;
constexpr double kSubscriptRise = -0.22;

constexpr double kMinFontSize = 0.01;
constexpr double kMaxFontSize = 10'000;

/// What a group inherits, and gives back unchanged when it ends.
struct State {
  RunStyle style;  ///< With the font's size before it is scaled for scripts.
  std::size_t scriptLevel = 0;

  RunStyle scaledStyle() const {
    RunStyle scaled = style;
    scaled.font.size *= kScriptScales[scriptLevel];
    return scaled;
  }

  State inScript(double rise) const {
    State script = *this;
    script.style.rise += rise * scaledStyle().font.size;
    script.scriptLevel = std::min(scriptLevel + 1, std::size(kScriptScales) - 1);
    return script;
  }
};

/// Close to the length of the line's list. With that much room a long line is not moved again and again as it grows.
std::size_t expectedItemCount(std::u16string_view line) {
  std::size_t count = 1;
  for (const char16_t unit : line) {
    if (unit == u'^' || unit == u'_') count += 4;  // Two marks, the script, and the text after it.
    if (unit == u'\\') ++count;
  }
  return count;
}

class MarkupReader {
 public:
  MarkupReader(std::u16string_view line, FontNames& names, zqtex::TexStrUtilTemplate& strings)
      : in_(line), names_(names), strings_(strings) {
    runs_.reserve(expectedItemCount(line));
  }

  RunList readLine(const RunFont& font) && {
    readItems({.style = {.font = font}});
    if (!in_.atEnd()) throw Fault::UnbalancedGroup;
    return std::move(runs_);
  }

 private:
  bool isMarkup(char16_t unit) { return strings_.findChar(u"\\{}^_", unit) != nullptr; }

  void skipSpaces() {
    in_.takeWhile([this](char16_t unit) { return strings_.isSpace(unit); });
  }

  /// Up to the end of the line or a closing brace.
  void readItems(State state) {
    while (!in_.atEnd() && in_.peek() != u'}') {
      if (in_.skip(u"{")) {
        readGroup(state);
      } else if (in_.skip(u"^")) {
        readScripts(state, kSuperscriptRise, u"_", kSubscriptRise);
      } else if (in_.skip(u"_")) {
        readScripts(state, kSubscriptRise, u"^", kSuperscriptRise);
      } else if (in_.skip(u"\\")) {
        readCommand(state);
      } else {
        addText(in_.takeWhile([this](char16_t unit) { return !isMarkup(unit); }), state);
      }
    }
  }

  void readGroup(const State& state) {
    const Scanner::Level level(in_);
    readItems(state);
    in_.expect(u"}", Fault::UnbalancedGroup);
  }

  void readScripts(const State& state, double rise, std::u16string_view otherSign, double otherRise) {
    runs_.emplace_back(ScriptMark::Begin);
    readScript(state.inScript(rise));
    if (in_.skip(otherSign)) {
      runs_.emplace_back(ScriptMark::Second);
      readScript(state.inScript(otherRise));
    }
    runs_.emplace_back(ScriptMark::End);
  }

  void readScript(const State& state) {
    if (in_.skip(u"{")) {
      readGroup(state);
    } else {
      addText(readSign(), state);
    }
  }

  /// One character, or the sign that a command names.
  std::u16string_view readSign() {
    if (in_.skip(u"\\")) return signNamed(in_.takeCommandName());
    if (in_.atEnd() || isMarkup(in_.peek())) throw Fault::BadArgument;
    return in_.takeCharacter();
  }

  void readCommand(State& state) {
    const std::u16string_view name = in_.takeCommandName();
    if (name == u"fontsize") {
      state.style.font.size = readFontSize();
    } else if (name == u"fontname") {
      state.style.font.name = names_.emplace_front(readName());
    } else if (name == u"color") {
      state.style.color = readColor();
    } else if (changeShape(name, state.style.font)) {
      skipSpaces();
    } else if (name == u"not") {
      addNegated(state);
    } else if (const auto* const function = findByName(kFunctionCommands, name)) {
      addOperatorName(*function, state);
    } else if (name == u" ") {
      addText(name, state);
    } else if (const auto* const space = findByName(kSpaceCommands, name)) {
      addKern(space->eighteenthsOfQuad, state);
    } else {
      addText(signNamed(name), state);
    }
  }

  /// A combining mark strikes through the character before it, so the slash follows the sign that it negates.
  void addNegated(const State& state) {
    skipSpaces();
    std::u16string negated(readSign());
    negated += findSymbol(u"not")->character;
    addText(negated, state);
  }

  /// Upright, whatever the shape around it.
  void addOperatorName(const FunctionCommand& function, State state) {
    state.style.font.angle = zqtex::TexFontAngle::Normal;
    function.forEachWord([&](std::u16string_view word) { addText(word, state); },
                         [&] { addKern(FunctionCommand::kThinSpace, state); });
  }

  /// A quad is as wide as the font is large.
  void addKern(int eighteenthsOfQuad, const State& state) {
    runs_.emplace_back(Kern{eighteenthsOfQuad * state.scaledStyle().font.size / 18});
  }

  static bool changeShape(std::u16string_view name, RunFont& font) {
    if (name == u"bf") {
      font.weight = zqtex::TexFontWeight::Bold;
    } else if (name == u"it") {
      font.angle = zqtex::TexFontAngle::Italic;
    } else if (name == u"sl") {
      font.angle = zqtex::TexFontAngle::Oblique;
    } else if (name == u"rm") {
      font.weight = zqtex::TexFontWeight::Normal;
      font.angle = zqtex::TexFontAngle::Normal;
    } else {
      return false;
    }
    return true;
  }

  double readFontSize() {
    in_.expect(u"{", Fault::BadArgument);
    const double size = readNumber(kMinFontSize, kMaxFontSize);
    in_.expect(u"}", Fault::BadArgument);
    return size;
  }

  /// A name in braces, without the spaces around it.
  std::u16string_view readName() {
    in_.expect(u"{", Fault::BadArgument);
    skipSpaces();
    std::u16string_view name =
        in_.takeWhile([](char16_t unit) { return unit != u'{' && unit != u'}' && unit != u'\\'; });
    while (!name.empty() && strings_.isSpace(name.back())) name.remove_suffix(1);
    in_.expect(u"}", Fault::BadArgument);
    if (name.empty()) throw Fault::BadArgument;
    return name;
  }

  std::array<double, 3> readColor() {
    return typeset::readColor(in_, [this](char16_t unit) { return strings_.isSpace(unit); }, false);
  }

  /// A plain decimal number, with any spaces around it.
  double readNumber(double lowest, double highest) {
    skipSpaces();
    const std::u16string_view units = in_.takeWhile([](char16_t unit) { return isDigit(unit) || unit == u'.'; });
    skipSpaces();
    return toNumber(units, lowest, highest);
  }

  /// An escaped markup character stands for itself.
  std::u16string_view signNamed(std::u16string_view name) {
    if (name.size() == 1 && isMarkup(name.front())) return name;
    if (const Symbol* const symbol = findSymbol(name)) return {&symbol->character, 1};
    if (const NamedLetter* const letter = findNamedLetter(name)) return {&letter->character, 1};
    throw Fault::UnknownCommand;
  }

  void addText(std::u16string_view text, const State& state) {
    const RunStyle style = state.scaledStyle();
    Run* const last = runs_.empty() ? nullptr : std::get_if<Run>(&runs_.back());
    if (last && last->style == style) {
      last->text += text;
    } else {
      runs_.emplace_back(Run{std::u16string(text), style});
    }
  }

  Scanner in_;
  FontNames& names_;
  zqtex::TexStrUtilTemplate& strings_;
  RunList runs_;
};

}  // namespace

RunList readTexMarkup(std::u16string_view line, const RunFont& font, FontNames& names,
                      zqtex::TexStrUtilTemplate& strings) {
  return MarkupReader(line, names, strings).readLine(font);
}

}  // namespace host::typeset
