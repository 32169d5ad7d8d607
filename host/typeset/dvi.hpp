#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "host/export.hpp"

/// Typeset pages and their replay. Lengths are in 2⁻¹⁶ point; h grows to the right and v downward.
namespace zqlatex {

struct TexRect {
  std::int32_t top;
  std::int32_t left;
  std::int32_t bottom;
  std::int32_t right;
};

/// A page as a list of operations, whose positions count from its top left corner.
struct DVI {
  struct DefineFont {
    std::string name;
    std::int32_t number;
    std::int32_t size;
  };

  struct SetFont {
    std::int32_t number;
  };

  /// (h, v) is the left end of its baseline.
  struct Character {
    std::int32_t h;
    std::int32_t v;
    std::uint8_t code;
  };

  /// A filled rectangle. (h, v) is its bottom left corner.
  struct Rule {
    std::int32_t h;
    std::int32_t v;
    std::int32_t height;
    std::int32_t width;
  };

  /// Text for the program that draws the page, such as "color push rgb 1 0 0" and "color pop".
  struct Special {
    std::string text;
  };

  TexRect extents{};  ///< From the left end of the block, on its first baseline.
  std::vector<std::variant<DefineFont, SetFont, Character, Rule, Special>> operations;
};

/// Receives a page. The embedded typesetter makes no wide characters.
class GUI_HOST_API DVICallbacks {
 public:
  virtual ~DVICallbacks() = default;

  virtual void drawChar(int h, int v, unsigned char code) = 0;
  virtual void drawWideChar(int h, int v, unsigned int code) = 0;
  virtual void setFont(int fontNumber) = 0;
  virtual void drawRule(int h, int v, int height, int width) = 0;
  /// May move the page's top left corner away from (0, 0).
  virtual void beginPage(int& h, int& v) = 0;
  virtual void defineFont(const char* name, int fontNumber, int size) = 0;
  virtual void doSpecial(const unsigned char* data, int length) = 0;
};

class GUI_HOST_API NullDVICallbacks : public DVICallbacks {
 public:
  void drawChar(int, int, unsigned char) override {}
  void drawWideChar(int, int, unsigned int) override {}
  void setFont(int) override {}
  void drawRule(int, int, int, int) override {}
  void beginPage(int&, int&) override {}
  void defineFont(const char*, int, int) override {}
  void doSpecial(const unsigned char*, int) override {}
};

class GUI_HOST_API DVIParser {
 public:
  explicit DVIParser(DVICallbacks& callbacks) noexcept : callbacks_(callbacks) {}

  /// Calls `beginPage` and then replays the operations in order. A position beyond 32 bits stops at the nearer end.
  void process(const DVI& page);

 private:
  DVICallbacks& callbacks_;
};

}  // namespace zqlatex
