#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace host::typeset {

/// What is wrong with a piece of markup. It is thrown within the parsers, and its number is their result.
enum class Fault { UnbalancedGroup = 1, UnknownCommand, BadArgument, NestedTooDeeply, UnknownCharacter, TooLarge };

constexpr bool isUpperCase(char16_t c) noexcept { return c >= u'A' && c <= u'Z'; }
constexpr bool isLetter(char16_t c) noexcept { return isUpperCase(c) || (c >= u'a' && c <= u'z'); }
constexpr bool isDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

/// The first entry of `table` whose `member` equals `value`, or null.
template <class Entry, std::size_t Size, class Member, class Value>
const Entry* findBy(const Entry (&table)[Size], Member Entry::* member, const Value& value) noexcept {
  const Entry* const found = std::ranges::find(table, value, member);
  return found != table + Size ? found : nullptr;
}

/// The first entry of `table` with that name, or null.
template <class Entry, std::size_t Size>
const Entry* findByName(const Entry (&table)[Size], std::u16string_view name) noexcept {
  return findBy(table, &Entry::name, name);
}

/// A plain decimal number, digits with at most one point, from `lowest` to `highest`. Throws Fault::BadArgument for
/// anything else.
inline double toNumber(std::u16string_view digits, double lowest, double highest) {
  const bool isPlain = std::ranges::all_of(digits, [](char16_t c) { return isDigit(c) || c == u'.'; }) &&
                       std::ranges::count(digits, u'.') <= 1 && std::ranges::any_of(digits, isDigit);
  if (!isPlain) throw Fault::BadArgument;
  const std::string narrow(digits.begin(), digits.end());
  const char* const end = narrow.data() + narrow.size();
  double number = 0;
  const auto [stop, error] = std::from_chars(narrow.data(), end, number);
  if (error != std::errc() || stop != end || number < lowest || number > highest) throw Fault::BadArgument;
  return number;
}

/// Reads one line of markup from left to right.
class Scanner {
 public:
  /// One level of a parser's recursion. The levels are limited, so that no input can exhaust the stack.
  class Level {
   public:
    explicit Level(Scanner& scanner) : depth_(scanner.depth_) {
      if (depth_ == kMaxDepth) throw Fault::NestedTooDeeply;
      ++depth_;
    }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level() { --depth_; }

   private:
    int& depth_;
  };

  explicit Scanner(std::u16string_view text) noexcept : rest_(text) {}

  bool atEnd() const noexcept { return rest_.empty(); }

  /// The next unit, or NUL at the end.
  char16_t peek() const noexcept { return atEnd() ? u'\0' : rest_.front(); }

  /// The next character: one unit, the two of a surrogate pair, or none at the end.
  std::u16string_view takeCharacter() noexcept {
    const bool isPair = rest_.size() > 1 && (rest_[0] & 0xFC00) == 0xD800 && (rest_[1] & 0xFC00) == 0xDC00;
    return take(isPair ? 2 : 1);
  }

  template <class Predicate>
  std::u16string_view takeWhile(Predicate accepts) {
    return take(std::ranges::find_if_not(rest_, accepts) - rest_.begin());
  }

  /// What follows a backslash: all the letters, or else one other character.
  std::u16string_view takeCommandName() { return isLetter(peek()) ? takeWhile(isLetter) : takeCharacter(); }

  /// Whether that command, with its backslash, comes next.
  bool atCommand(std::u16string_view name) const {
    Scanner ahead = *this;
    return ahead.skip(u"\\") && ahead.takeCommandName() == name;
  }

  /// Passes `text` if it comes next.
  bool skip(std::u16string_view text) noexcept {
    if (!rest_.starts_with(text)) return false;
    rest_.remove_prefix(text.size());
    return true;
  }

  void expect(std::u16string_view text, Fault otherwise) {
    if (!skip(text)) throw otherwise;
  }

 private:
  static constexpr int kMaxDepth = 100;

  std::u16string_view take(std::size_t count) noexcept {
    const std::u16string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::u16string_view rest_;
  int depth_ = 0;
};

}  // namespace host::typeset
