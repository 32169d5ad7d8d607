#include "host/typeset/latex_markup.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "host/typeset/Scanner.hpp"
#include "host/typeset/colors.hpp"
#include "host/typeset/formula.hpp"
#include "host/typeset/latex_commands.hpp"
#include "host/typeset/letters.hpp"
#include "host/typeset/signs.hpp"
#include "host/typeset/symbols.hpp"
#include "host/typeset/words.hpp"

namespace host::typeset {
namespace {

using Level = MathStyle::Level;

struct TextStyle {
  /// Sans serif has no bold italic, and sets it bold, as LaTeX's font definitions substitute.
  Face face() const noexcept {
    if (family == Face::SansSerif) return bold ? Face::BoldSansSerif : italic ? Face::SansSerifItalic : family;
    if (family != Face::Roman) return family;
    if (bold) return italic ? Face::BoldItalic : Face::Bold;
    return italic ? Face::Italic : Face::Roman;
  }

  TextStyle changedBy(const TextFaceCommand& command) const noexcept {
    return {math, command.bold.value_or(bold), command.turnsItalic ? !italic : command.italic.value_or(italic),
            command.family.value_or(family)};
  }

  MathStyle math = {};  ///< Gives the size, and is the style of the formulas within the text.
  bool bold = false;
  bool italic = false;
  Face family = Face::Roman;
};

bool isBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

const Symbol& symbolOf(std::u16string_view character) {
  const Symbol* const symbol = findSymbol(character.front());
  if (!symbol) throw Fault::UnknownCharacter;
  return *symbol;
}

const Symbol& symbolNamed(std::u16string_view name) {
  const Symbol* const symbol = findSymbol(name == u"|" ? u"Vert" : name);
  if (!symbol) throw Fault::UnknownCommand;
  return *symbol;
}

/// Keeps what follows clear of a last letter that leans.
void addItalicCorrection(Box& text) {
  if (const SizedGlyph* const last = text.marks.lastGlyph()) {
    text.width += last->font()(last->metrics().italicCorrection);
  }
}

Atom makeFunction(const FunctionCommand& function, const MathStyle& style) {
  const Face face = weighted(Face::Roman, style);
  Atom atom{.role = Role::Operator, .takesLimits = function.takesLimits && style.isDisplay()};
  function.forEachWord(
      [&](std::u16string_view word) { atom.box.append(setWord(word, face, style.size(), Ligatures::Off)); },
      [&] { atom.box.width += style.mu(FunctionCommand::kThinSpace); });
  addItalicCorrection(atom.box);
  return atom;
}

Box interwordSpace(Face face, const MathStyle& style) {
  const Font font = style.font(face);
  return Box::space(font(font.metrics->space));
}

/// A spacing command of text, which the face's own quad and interword space size.
std::optional<Box> textSpace(std::u16string_view name, Face face, const MathStyle& style) {
  if (name == u" ") return interwordSpace(face, style);
  const auto* const space = findByName(kSpaceCommands, name);
  if (!space) return std::nullopt;
  const Font font = style.font(face);
  return Box::space(space->eighteenthsOfQuad * font(font.metrics->quad) / 18);
}

/// `\big` and its kin.
struct FixedDelimiter {
  Length height;  ///< Of what it would enclose as `\left`.
  Role role;
};

std::optional<FixedDelimiter> fixedDelimiterOf(std::u16string_view name) {
  for (const FixedDelimiterCommand& command : kFixedDelimiterCommands) {
    if (!name.starts_with(command.name)) continue;
    if (const auto* const suffix = findByName(kFixedDelimiterSuffixes, name.substr(command.name.size()))) {
      return FixedDelimiter{command.tenthsOfPoint * kPoint / 10, suffix->role};
    }
  }
  return std::nullopt;
}

/// Braces hide the role of what they hold, but a lone character in them stays one, and only an ordinary one kerns.
Atom makeGroup(std::vector<Atom> atoms, const MathStyle& style) {
  if (atoms.size() != 1 || !atoms.front().isCharacter || atoms.front().isLigature) {
    return {.box = join(std::move(atoms), style)};
  }
  if (atoms.front().role != Role::Ordinary) atoms.front().nucleus.reset();
  atoms.front().role = Role::Ordinary;
  return std::move(atoms.front());
}

/// Reads and sets in one pass: the style of every part is known before the part is read.
class MarkupReader {
 public:
  explicit MarkupReader(std::u16string_view line) : in_(line) {}

  Box readLine() {
    Box line = readText({});
    if (!in_.atEnd()) throw Fault::UnbalancedGroup;
    return line;
  }

 private:
  void skipBlanks() { in_.takeWhile(isBlank); }

  /// Blanks after a name of letters only end it.
  std::u16string_view takeCommandName() {
    const std::u16string_view name = in_.takeCommandName();
    if (!name.empty() && isLetter(name.front())) skipBlanks();
    return name;
  }

  /// Up to the end of the line or a closing brace. A colour set there holds up to that end.
  Box readText(TextStyle style) {
    Box text;
    int colors = 0;
    while (!in_.atEnd() && in_.peek() != u'}') {
      const std::optional<Box> change = readColorDeclaration(colors);
      text.append(change ? *change : readTextItem(style));
    }
    text.append(changesBackFrom(colors));
    return text;
  }

  /// A word, a group, a formula, a command or another character. The argument of a macro takes one character of a word.
  Box readTextItem(TextStyle& style, bool isArgument = false) {
    const Scanner::Level level(in_);
    if (in_.skip(u"{")) {
      Box group = readText(style);
      in_.expect(u"}", Fault::UnbalancedGroup);
      return group;
    }
    if (in_.skip(u"$$")) return asFormula(readFormulaUntil(u"$$", style.math.at(Level::Display)));
    if (in_.skip(u"\\[")) return asFormula(readFormulaUntil(u"\\]", style.math.at(Level::Display)));
    if (in_.skip(u"$")) return asFormula(readFormulaUntil(u"$", style.math));
    if (in_.skip(u"\\")) return readTextCommand(style);
    if (in_.skip(u"~") || !in_.takeWhile(isBlank).empty()) return interwordSpace(style.face(), style.math);

    if (wordCode(in_.peek(), style.face())) return asText(readWord(style.face(), style.math.size(), isArgument));
    const std::u16string_view character = in_.takeCharacter();
    if (std::optional<Box> letter = textLetter(character.front(), style.face(), style.math.size())) {
      return asText(*std::move(letter));
    }
    // LaTeX sets a superscript of text as a formula.
    if (const std::optional<char16_t> digit = superiorDigit(character.front())) {
      const Box raised = Box::of(asciiGlyph(style.face(), *digit), style.math.superscript().size());
      return asFormula(makeScripts({}, raised, std::nullopt, style.math).box);
    }
    return asFormula(join({makeSymbol(symbolOf(character), style.math)}, style.math));
  }

  /// The characters of a word, or only its first as the argument of a macro.
  Box readWord(Face face, Length size, bool isArgument) {
    Word word(face, size);
    while (const std::optional<std::uint8_t> code = wordCode(in_.peek(), face)) {
      word.add(*code);
      in_.takeCharacter();
      if (isArgument) break;
    }
    return std::move(word).finish();
  }

  Box readTextCommand(TextStyle& style) {
    const std::u16string_view name = takeCommandName();
    if (const auto* const command = findByName(kTextFaceCommands, name)) {
      if (!command->isDeclaration) return readTextArgument(style.changedBy(*command));
      style = style.changedBy(*command);
      return {};
    }
    if (name == u"%" || name == u"&" || name == u"#") return asText(setWord(name, style.face(), style.math.size()));
    if (name == u"underline") return withBarBelow(readTextArgument(style));
    if (name == u"textcolor") return readColored([&] { return readTextArgument(style); });
    if (const auto* const accent = findByName(kTextAccents, name)) {
      const Box letter = readAccentee(style);
      // The letter, which comes last, ends the text, or else the accent does.
      if (!letter.marks.hasInk()) endsInCharacter_ = true;
      return withTextAccent(letter, *accent, style.face(), style.math.size());
    }
    if (const NamedLetter* const letter = findNamedLetter(name)) {
      if (std::optional<Box> box = textLetter(letter->character, style.face(), style.math.size())) {
        return asText(*std::move(box));
      }
    }
    if (std::optional<Box> space = textSpace(name, style.face(), style.math)) return *std::move(space);
    return asFormula(join({makeSpaceOrSymbol(name, style.math)}, style.math));
  }

  /// One character or group, with blanks before it, as the argument of a macro.
  Box readAccentee(TextStyle style) {
    skipBlanks();
    if (in_.atEnd() || in_.peek() == u'}') throw Fault::BadArgument;
    return readTextItem(style, true);
  }

  /// Italic text takes the italic correction of a character of text at its end, and then ends in that correction, as
  /// TeX's does. A formula there keeps its own.
  Box readTextArgument(TextStyle style) {
    if (in_.atEnd() || in_.peek() == u'}') throw Fault::BadArgument;
    Box text = readTextItem(style, true);
    if (style.italic && endsInCharacter_ && text.marks.lastGlyph()) {
      addItalicCorrection(text);
      endsInCharacter_ = false;
    }
    return text;
  }

  /// Notes what the text so far ends in: characters of text, where `box` has ink, or a formula, which ends it even
  /// without ink.
  Box asText(Box box) {
    if (box.marks.hasInk()) endsInCharacter_ = true;
    return box;
  }
  Box asFormula(Box box) {
    endsInCharacter_ = false;
    return box;
  }

  Box readFormulaUntil(std::u16string_view closer, MathStyle style, Box* changesBack = nullptr) {
    std::vector<Atom> atoms = readAtoms(style, closer == u"]", changesBack);
    in_.expect(closer, Fault::UnbalancedGroup);
    return join(std::move(atoms), style);
  }

  bool atEndOfAtoms() const {
    return in_.atEnd() || in_.peek() == u'}' || in_.peek() == u'$' || in_.atCommand(u"right") || in_.atCommand(u"]");
  }

  /// Leaves `style` as the declarations among the atoms have changed it. The changes back from the colours set among
  /// them end the atoms or, where `changesBack` is given, go there.
  std::vector<Atom> readAtoms(MathStyle& style, bool endsAtBracket = false, Box* changesBack = nullptr) {
    std::vector<Atom> atoms;
    int colors = 0;
    for (skipBlanks(); !atEndOfAtoms() && !(endsAtBracket && in_.peek() == u']'); skipBlanks()) {
      if (readDeclaration(style)) continue;
      if (std::optional<Box> change = readColorDeclaration(colors)) {
        atoms.push_back({Role::Space, *std::move(change)});
        continue;
      }
      Atom base = atScript() ? Atom() : readAtom(style);
      skipBlanks();
      readLimitControls(base);
      if (std::optional<Atom> ligature = atoms.empty() ? std::nullopt : makeLigature(atoms.back(), base)) {
        atoms.pop_back();
        base = *std::move(ligature);
      }
      if (atScript() && base.role == Role::Space) atoms.push_back(std::exchange(base, {}));
      atoms.push_back(atScript() ? readScripts(std::move(base), style) : std::move(base));
    }
    if (changesBack) {
      *changesBack = changesBackFrom(colors);
    } else if (colors > 0) {
      atoms.push_back({Role::Space, changesBackFrom(colors)});
    }
    return atoms;
  }

  /// Passes `\color` and its colour, if they come next, and counts it in `colors`, the colours set in the group.
  std::optional<Box> readColorDeclaration(int& colors) {
    if (!in_.atCommand(u"color")) return std::nullopt;
    in_.skip(u"\\");
    takeCommandName();
    Box change = Box::of(ColorChange{readColor()});
    ++colors;
    return change;
  }

  /// At the end of a group, the changes back from the colours set in it.
  static Box changesBackFrom(int colors) {
    Box box;
    for (; colors > 0; --colors) box.append(Box::of(ColorChange{}));
    return box;
  }

  /// `\textcolor`: what `readArgument` reads, between a change to the colour that comes first and the change back.
  template <typename ReadArgument>
  Box readColored(const ReadArgument& readArgument) {
    Box box = Box::of(ColorChange{readColor()});
    box.append(readArgument());
    box.append(Box::of(ColorChange{}));
    return box;
  }

  Rgb readColor() { return typeset::readColor(in_, isBlank, true); }

  bool readDeclaration(MathStyle& style) {
    if (in_.atCommand(u"displaystyle")) {
      style.level = Level::Display;
    } else {
      const auto* const found =
          std::ranges::find_if(kAlphabetDeclarations, [this](const auto& entry) { return in_.atCommand(entry.name); });
      if (found == std::end(kAlphabetDeclarations)) return false;
      style.alphabet = found->face;
    }
    in_.skip(u"\\");
    takeCommandName();
    return true;
  }

  /// `\limits` and `\nolimits` after an operator, of which the last decides where its scripts go.
  void readLimitControls(Atom& base) {
    while (in_.atCommand(u"limits") || in_.atCommand(u"nolimits")) {
      if (base.role != Role::Operator) throw Fault::BadArgument;
      in_.skip(u"\\");
      base.takesLimits = takeCommandName() == u"limits";
    }
  }

  /// Within an operator name, a quote is a sign of its own rather than a prime.
  bool atScript() const {
    return in_.peek() == u'^' || in_.peek() == u'_' || (in_.peek() == u'\'' && !isInOperatorName_);
  }

  /// The scripts of `base`, between which limit controls may stand.
  Atom readScripts(Atom base, const MathStyle& style) {
    std::optional<Box> superscript;
    std::optional<Box> subscript;
    while (atScript()) {
      const bool isSubscript = in_.skip(u"_");
      std::optional<Box>& script = isSubscript ? subscript : superscript;
      if (script) throw Fault::BadArgument;
      script = isSubscript ? readArgumentBox(style.subscript()) : readSuperscript(style.superscript());
      skipBlanks();
      readLimitControls(base);
    }
    return makeScripts(base, superscript, subscript, style);
  }

  /// Any primes, and then any script after a `^`.
  Box readSuperscript(const MathStyle& style) {
    Box script;
    while (in_.skip(u"'")) script.append(makeSymbol(symbolNamed(u"prime"), style).box);
    if (in_.skip(u"^")) script.append(readArgumentBox(style));
    return script;
  }

  Atom readArgument(const MathStyle& style) {
    skipBlanks();
    if (atEndOfAtoms() || atScript()) throw Fault::BadArgument;
    return makeGroup({readAtom(style)}, style);
  }

  Box readArgumentBox(const MathStyle& style) { return join({readArgument(style)}, style); }

  Atom readAtom(MathStyle style) {
    const Scanner::Level level(in_);
    if (in_.skip(u"{")) {
      std::vector<Atom> atoms = readAtoms(style);
      in_.expect(u"}", Fault::UnbalancedGroup);
      return makeGroup(std::move(atoms), style);
    }
    if (in_.skip(u"\\")) return readMathCommand(style);
    if (in_.skip(u"~")) return makeSpaceOrSymbol(u" ", style);

    const std::u16string_view character = in_.takeCharacter();
    const char16_t c = character.front();
    if (std::optional<Atom> accented = makeAccentedLetter(c, style)) return *std::move(accented);
    const auto* const sign = isInOperatorName_ ? findBy(kOperatorNameSigns, &OperatorNameSign::character, c) : nullptr;
    if (sign) return makeCharacter(sign->role, {weighted(sign->glyph.face, style), sign->glyph.code}, style);
    if (!isLetter(c) && !isDigit(c)) return makeSymbol(symbolOf(character), style);

    const Face face = faceOf(c, isDigit(c) ? Face::Roman : Face::MathItalic, style);
    return makeCharacter(Role::Ordinary, asciiGlyph(face, c), style);
  }

  Atom readMathCommand(MathStyle style) {
    const std::u16string_view name = takeCommandName();
    if (const auto* const fraction = findByName(kFractionCommands, name)) return readFraction(*fraction, style);
    if (name == u"sqrt") return readRoot(style);
    if (name == u"left") return readFence(style);
    if (const auto fixed = fixedDelimiterOf(name))
      return makeFixedDelimiter(readDelimiter(), fixed->height, fixed->role);
    if (name == u"overline") return {.box = withBarAbove(readArgumentBox(style.cramped()))};
    if (name == u"underline") return {.box = withBarBelow(readArgumentBox(style))};
    if (name == u"textcolor") return {.box = readColored([&] { return readArgumentBox(style); })};
    if (const auto* const function = findByName(kFunctionCommands, name)) return makeFunction(*function, style);
    if (name == u"operatorname") return readOperatorName(style);
    if (const auto* const accent = findByName(kAccentCommands, name)) {
      return makeAccent(mathAccentGlyph(accent->glyph, style), readArgument(style.cramped()), style);
    }
    if (const auto* const alphabet = findByName(kAlphabetCommands, name)) {
      style.alphabet = alphabet->face;
      return readArgument(style);
    }
    if (name == u"boldsymbol") {
      style.alphabet.reset();
      style.isBold = true;
      return readArgument(style);
    }
    if (const auto* const text = findByName(kTextFaceCommands, name); text && !text->isDeclaration) {
      return {.box = readTextArgument(TextStyle{{std::max(style.level, Level::Text)}}.changedBy(*text))};
    }
    return makeSpaceOrSymbol(name, style);
  }

  /// `\operatorname{…}`, whose letters are upright, or `\operatorname*{…}`, which takes limits in display style.
  Atom readOperatorName(MathStyle style) {
    const bool takesLimits = in_.skip(u"*") && style.isDisplay();
    style.alphabet = Face::Roman;
    const bool wasInOperatorName = std::exchange(isInOperatorName_, true);
    Box name = readArgumentBox(style);
    isInOperatorName_ = wasInOperatorName;
    return {.role = Role::Operator, .box = std::move(name), .takesLimits = takesLimits};
  }

  Atom readFraction(const FractionCommand& command, MathStyle style) {
    if (command.level) style = {*command.level, false, style.alphabet, style.isBold};
    const Box numerator = readArgumentBox(style.numerator());
    const Box denominator = readArgumentBox(style.denominator());
    return command.isBinomial ? makeBinomial(numerator, denominator, style)
                              : makeFraction(numerator, denominator, style);
  }

  Atom readRoot(const MathStyle& style) {
    std::optional<Box> index;
    if (in_.skip(u"[")) index = readFormulaUntil(u"]", style.at(Level::ScriptScript));
    return makeRoot(readArgumentBox(style.cramped()), index, style);
  }

  /// A colour set within holds up to the end of the closing delimiter.
  Atom readFence(const MathStyle& style) {
    const std::optional<Delimiter> left = readDelimiter();
    Box changesBack;
    const Box inner = readFormulaUntil(u"\\right", style, &changesBack);
    Atom fence = makeFence(left, inner, readDelimiter(), style);
    fence.box.append(changesBack);
    return fence;
  }

  /// A full stop stands for none.
  std::optional<Delimiter> readDelimiter() {
    skipBlanks();
    if (in_.skip(u".")) return std::nullopt;
    if (in_.atEnd() || in_.peek() == u'{' || in_.peek() == u'}') throw Fault::BadArgument;
    const Symbol& symbol = in_.skip(u"\\") ? symbolNamed(takeCommandName()) : symbolOf(in_.takeCharacter());
    const auto* const sign = findBy(kDelimiterSigns, &DelimiterSign::character, symbol.character);
    if (!sign || !symbol.glyph) throw Fault::BadArgument;
    return Delimiter{*symbol.glyph, Glyph{Face::Extension, sign->largeCode}};
  }

  /// The commands that text and formulas share.
  static Atom makeSpaceOrSymbol(std::u16string_view name, const MathStyle& style) {
    if (const auto* const space = findByName(kSpaceCommands, name)) {
      return {Role::Space, Box::space(style.mu(space->eighteenthsOfQuad))};
    }
    if (name == u"_") return {.box = underscore(style)};
    return makeSymbol(symbolNamed(name), style);
  }

  static Atom makeSymbol(const Symbol& symbol, const MathStyle& style) {
    if (symbol.formula.empty()) return makeSign(symbol, style);
    MathStyle plain{style.level, style.isCramped, std::nullopt, style.isBold};
    return {symbol.role, join(MarkupReader(symbol.formula).readAtoms(plain), style)};
  }

  Scanner in_;
  bool isInOperatorName_ = false;  ///< Typed signs there are those of text, as `kOperatorNameSigns` lists.
  /// Whether the last ink set as text is a character of text, which TeX's italic correction acts on, rather than a
  /// formula or a correction already made.
  bool endsInCharacter_ = false;
};

}  // namespace

Box readLatexMarkup(std::u16string_view line) { return MarkupReader(line).readLine(); }

}  // namespace host::typeset
