// docs/labels.md tells users what each markup knows. Every piece of markup that it shows in code must be taken by the
// parsers that its section speaks of, and every command of the parsers' tables must be shown there.

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/foundation/i18n.hpp"
#include "host/typeset/colors.hpp"
#include "host/typeset/latex_commands.hpp"
#include "host/typeset/latex_parser.hpp"
#include "host/typeset/symbols.hpp"
#include "host/typeset/tex_parser.hpp"
#include "host/utility/strings.hpp"

namespace host::typeset {
namespace {

enum class Markup { TeX, LaTeX };

/// The sections of the page that speak of each markup.
const std::map<std::string, std::set<Markup>> kSections = {
    {"Both markups", {Markup::TeX, Markup::LaTeX}},
    {"The TeX markup", {Markup::TeX}},
    {"LaTeX", {Markup::LaTeX}},
};

/// The text of each code span of a line of Markdown, as it renders. A span must end on its line.
std::vector<std::string> codeSpansOf(std::string_view line) {
  std::vector<std::string> spans;
  const auto runAt = [&line](std::size_t at) { return std::min(line.find_first_not_of('`', at), line.size()) - at; };
  for (std::size_t open = line.find('`'); open != std::string_view::npos;) {
    const std::size_t ticks = runAt(open);
    std::size_t close = open + ticks;
    while ((close = line.find('`', close)) != std::string_view::npos && runAt(close) != ticks) close += runAt(close);
    if (close == std::string_view::npos) {
      ADD_FAILURE() << "A code span is left open in: " << line;
      break;
    }
    std::string_view text = line.substr(open + ticks, close - open - ticks);
    if (text.size() > 2 && text.front() == ' ' && text.back() == ' ') text = text.substr(1, text.size() - 2);
    spans.emplace_back(text);
    open = line.find('`', close + ticks);
  }
  return spans;
}

std::vector<std::string> readLines() {
  std::ifstream page(LABELS_PAGE);
  EXPECT_TRUE(page) << LABELS_PAGE;
  std::vector<std::string> lines;
  for (std::string line; std::getline(page, line);) lines.push_back(std::move(line));
  return lines;
}

/// The code spans of the page, by the markup of their section.
std::map<Markup, std::vector<std::string>> spansByMarkup(const std::vector<std::string>& lines) {
  std::map<Markup, std::vector<std::string>> spans;
  std::set<Markup> markups;
  for (const std::string& line : lines) {
    if (line.starts_with("## ")) {
      const auto section = kSections.find(line.substr(3));
      markups = section != kSections.end() ? section->second : std::set<Markup>();
      continue;
    }
    for (const std::string& span : codeSpansOf(line)) {
      for (const Markup markup : markups) spans[markup].push_back(span);
    }
  }
  return spans;
}

struct StringFunctions final : zqtex::TexStrUtilTemplate {
  const char16_t* passThrough(const char16_t* text) override { return text; }
  const char16_t* findChar(const char16_t* text, char16_t unit) override { return utf16_strchr(text, unit); }
  bool isSpace(char16_t unit) override { return zqu_isspace(unit); }
};

bool texTakes(const std::string& markup) {
  StringFunctions strings;
  const std::u16string line = fl::i18n::to_ustring(markup);
  const char16_t* const lines[] = {line.c_str()};
  return zqtex::ZQTexParserTemplate(&strings, nullptr, false).ValidateStrings(lines, 1) == 0;
}

bool latexSets(const std::string& line) {
  const zqlatex::LaTeXParser parser;
  const auto* text = reinterpret_cast<const unsigned char*>(line.c_str());
  zqlatex::DVI* page = nullptr;
  const int result = parser.parse(&text, 1, &page, zqlatex::HAlign::Left);
  parser.destroyDVI(page);
  return result == 0;
}

/// In text or in a formula.
bool latexTakes(const std::string& markup) { return latexSets(markup) || latexSets("$" + markup + "$"); }

bool takes(Markup markup, const std::string& span) { return markup == Markup::TeX ? texTakes(span) : latexTakes(span); }

std::string narrow(std::u16string_view name) { return {name.begin(), name.end()}; }

/// Its row in the page's table of colours, with each component in its shortest form.
std::string rowOf(const NamedColor& color) {
  std::string row = "| `\\color{" + narrow(color.name) + "}` |";
  const char* separator = " ";
  for (const double component : color.rgb) {
    char digits[32];
    row.append(separator).append(digits, std::to_chars(digits, std::end(digits), component).ptr);
    separator = ", ";
  }
  return row + " |";
}

/// Whether `\name` stands in one of the spans as a whole command, not as the start of a longer one.
bool isShown(std::string_view name, const std::vector<std::string>& spans) {
  const std::string command = "\\" + std::string(name);
  const bool endsInLetter = isLetter(static_cast<char16_t>(command.back()));
  return std::ranges::any_of(spans, [&](const std::string& span) {
    for (std::size_t at = span.find(command); at != std::string::npos; at = span.find(command, at + 1)) {
      const std::size_t end = at + command.size();
      if (!endsInLetter || end == span.size() || !isLetter(static_cast<char16_t>(span[end]))) return true;
    }
    return false;
  });
}

template <class Table>
void expectShown(const Table& table, const std::vector<std::string>& spans, const char* what) {
  for (const auto& entry : table) {
    EXPECT_TRUE(isShown(narrow(entry.name), spans)) << what << " \\" << narrow(entry.name);
  }
}

class LabelsPage : public testing::Test {
 protected:
  std::vector<std::string> lines = readLines();
  std::map<Markup, std::vector<std::string>> spans = spansByMarkup(lines);
};

TEST_F(LabelsPage, ShowsOnlyMarkupThatItsParsersTake) {
  for (const Markup markup : {Markup::TeX, Markup::LaTeX}) {
    EXPECT_GT(spans[markup].size(), 100u) << "The page has lost its sections.";
    for (const std::string& span : spans[markup]) {
      EXPECT_TRUE(takes(markup, span)) << (markup == Markup::TeX ? "TeX: " : "LaTeX: ") << span;
    }
  }
}

TEST_F(LabelsPage, ShowsEveryCommandOfTheTables) {
  for (const Markup markup : {Markup::TeX, Markup::LaTeX}) {
    const std::vector<std::string>& shown = spans[markup];
    for (const Symbol& symbol : allSymbols()) {
      // LaTeX leaves out a sign that it cannot build, and the TeX markup takes it.
      const std::string command = "\\" + narrow(symbol.name);
      if (symbol.name.empty() || !takes(markup, command)) continue;
      EXPECT_TRUE(isShown(narrow(symbol.name), shown)) << "sign " << command;
    }
    expectShown(allNamedLetters(), shown, "letter");
    expectShown(kFunctionCommands, shown, "operator name");
    expectShown(kSpaceCommands, shown, "space");
    for (const NamedColor& color : allNamedColors()) {
      const std::string command = "\\color{" + narrow(color.name) + "}";
      EXPECT_TRUE(std::ranges::find(shown, command) != shown.end()) << command;
    }
  }
  for (const NamedColor& color : allNamedColors()) {
    EXPECT_TRUE(std::ranges::find(lines, rowOf(color)) != lines.end()) << rowOf(color);
  }

  const std::vector<std::string>& latex = spans[Markup::LaTeX];
  expectShown(kTextFaceCommands, latex, "face");
  expectShown(kAlphabetCommands, latex, "alphabet");
  expectShown(kAlphabetDeclarations, latex, "alphabet");
  expectShown(kAccentCommands, latex, "accent");
  expectShown(kTextAccents, latex, "accent");
  expectShown(kFractionCommands, latex, "fraction");
  expectShown(kFixedDelimiterCommands, latex, "fence");
  for (const FixedDelimiterSuffix& suffix : kFixedDelimiterSuffixes) {
    const bool isShownOnOne = std::ranges::any_of(kFixedDelimiterCommands, [&](const FixedDelimiterCommand& command) {
      return isShown(narrow(command.name) + narrow(suffix.name), latex);
    });
    EXPECT_TRUE(isShownOnOne) << "fence of the kind " << narrow(suffix.name);
  }
}

}  // namespace
}  // namespace host::typeset
