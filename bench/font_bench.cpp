/*
 * Times the library's string width function against a plain implementation that looks up pair
 * adjustments in a hash map. The plain one gets its numbers by measuring single characters and
 * pairs with the library function, so both work from the same metrics. Both then measure the same
 * sentences at the same size and resolution.
 */
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "bench/harness.hpp"
#include "gui/text/font_metrics.hpp"

namespace {

constexpr int kHelvetica = 12;
constexpr double kPoints = 10;
constexpr double kPixelsPerInch = 96;

constexpr const char* kSentences[] = {
    "Average yearly rainfall at the Western Valley station, by month",
    "Time since the valve was opened (seconds)",
    "Figure 7. Two ways to estimate the decay rate, with their errors.",
    "Power spectral density of the filtered signal",
    "A very weak, slowly varying field is enough to tilt every crystal.",
    "Temperature (degrees Celsius)",
    "You may compare the model's forecast with Tuesday's survey.",
    "Frequency response of a fourth-order low-pass filter",
};

/// Helvetica's metrics, read out of the library, with the pairs in a hash map.
class HashedMetrics {
 public:
  HashedMetrics() {
    // Code 0 ends a string and cannot be measured, so its width stays 0.
    for (int code = 1; code < 256; ++code) widths_[code] = units({static_cast<char>(code)});
    for (int first = 1; first < 256; ++first) {
      for (int second = 1; second < 256; ++second) {
        const int kerned = units({static_cast<char>(first), static_cast<char>(second)});
        // What a pair measures beyond its two characters is the kerning. If two widths of 600
        // measure 1150 together, the adjustment is -50. Zeros are not stored, so a pair missing
        // from the map means no adjustment.
        const int adjustment = kerned - widths_[first] - widths_[second];
        if (adjustment != 0) pairs_[keyOf(first, second)] = adjustment;
      }
    }
  }

  int width(const char* text, double points, double pixelsPerInch) const {
    // Plain char may be signed, and codes above 127 would then give negative indices.
    const auto* const codes = reinterpret_cast<const unsigned char*>(text);
    std::int64_t total = 0;
    for (std::size_t i = 0; codes[i] != 0; ++i) {
      total += widths_[codes[i]];
      if (i == 0) continue;
      if (const auto pair = pairs_.find(keyOf(codes[i - 1], codes[i])); pair != pairs_.end()) total += pair->second;
    }
    // The total is in thousandths of the point size. At 10 points and 96 pixels per inch, 5000
    // units are 66.67 pixels, and the cast cuts that to 66.
    return static_cast<int>(static_cast<double>(total) * points * (pixelsPerInch / 72) / 1000);
  }

 private:
  /// At 1000 points and 72 to the inch, a pixel is a unit of the metrics.
  static int units(const std::string& text) { return guiStringWidthDPI(text.c_str(), true, kHelvetica, 1000, 72); }
  // The second code is below 256, so no two pairs share a key: 65 and 86 give 16726.
  static int keyOf(int first, int second) { return first << 8 | second; }

  std::array<int, 256> widths_{};
  std::unordered_map<int, int> pairs_;
};

template <class Width>
void measureSentences(benchmark::State& state, Width width) {
  for (auto _ : state) {
    for (const char* sentence : kSentences) {
      // Hides the pointer's origin from the compiler, so it cannot work out widths of known text
      // in advance.
      benchmark::DoNotOptimize(sentence);
      benchmark::DoNotOptimize(width(sentence));
    }
  }
}

void stringWidth(benchmark::State& state) {
  measureSentences(state,
                   [](const char* text) { return guiStringWidthDPI(text, true, kHelvetica, kPoints, kPixelsPerInch); });
}

void stringWidthWithHashMap(benchmark::State& state) {
  // Building the table measures 65,025 pairs. Being static, it is built on the first call only,
  // and outside the timed loop.
  static const HashedMetrics metrics;
  measureSentences(state, [](const char* text) { return metrics.width(text, kPoints, kPixelsPerInch); });
}

const bench::Comparison kStringWidth("string_width", 0.5, stringWidth, stringWidthWithHashMap);

}  // namespace
