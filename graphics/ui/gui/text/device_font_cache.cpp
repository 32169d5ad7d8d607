#include "gui/text/device_font_cache.hpp"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "gui/g_obj/window/w_method.hpp"
#include "gui/geometry/base/legacy_records.hpp"
#include "gui/geometry/base/run_then.hpp"
#include "gui/text/ascii_case.hpp"
#include "gui/text/font_metrics.hpp"
#include "gui/text/vxFont.hpp"
#include "host/utility/memory.hpp"
#include "host/utility/pointer_set.hpp"

using gui_objects::kPointsPerInch;

namespace {

constexpr const char* deviceFontFitString = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

Set_tag* currentDeviceFontCache = nullptr;

struct DeviceFontCacheEntry {
  /// The back end is asked to free the fonts in the order in which they were made.
  ~DeviceFontCacheEntry() { requested.reset(); }

  std::unique_ptr<vxFont> requested;
  std::unique_ptr<vxFont> device;
};

struct EntryDeleter {
  void operator()(DeviceFontCacheEntry* entry) const noexcept {
    std::destroy_at(entry);
    utFree(entry);
  }
};

using EntryPtr = std::unique_ptr<DeviceFontCacheEntry, EntryDeleter>;

EntryPtr makeEntry(const vxFont& font, int points) {
  EntryPtr entry(new (utMallocWithCheck(sizeof(DeviceFontCacheEntry))) DeviceFontCacheEntry);
  entry->requested = std::make_unique<vxFont>(font);
  entry->device = std::make_unique<vxFont>(font);
  entry->device->setUnits(UnitTypes::Points);
  // A conversion from normalized units waits until the size changes, and NaN always counts as a change.
  entry->device->setSize(std::numeric_limits<double>::quiet_NaN());
  entry->device->setSize(points);
  return entry;
}

DeviceFontCacheEntry* nextEntry(const Set_tag* cache, const DeviceFontCacheEntry* previous) noexcept {
  return static_cast<DeviceFontCacheEntry*>(utGetNextSetElement(cache, previous));
}

vxFont* findDeviceFont(const Set_tag* cache, const vxFont& font, int points) {
  for (const auto* entry = nextEntry(cache, nullptr); entry; entry = nextEntry(cache, entry)) {
    const vxFont& known = *entry->requested;
    if (known.getPointSize() == points && known.getWeight() == font.getWeight() &&
        known.getAngle() == font.getAngle() && gui_objects::equalIgnoringCase(known.getName(), font.getName())) {
      return entry->device.get();
    }
  }
  return nullptr;
}

Set_tag* ensureCache(WinRec_tag* window) {
  Set_tag* cache = wm_GetFontCache(window);
  if (!cache) {
    cache = utCreateSet();
    wm_SetFontCache(window, cache);
  }
  return cache;
}

double measure(WinRec_tag* window, vxFont& font, double pixelsPerInch) {
  zqrect extent{};
  wm_GetDeviceFontExtent(window, &font, deviceFontFitString, pixelsPerInch, &extent);
  return static_cast<double>(extent.right) - extent.left;
}

/// A font size, and by how many pixels it misses the target.
struct Attempt {
  double size;
  double error;
};

bool hasStalled(const Attempt& previous, const Attempt& current) {
  constexpr double kLeastProgress = 10 * std::numeric_limits<double>::epsilon();
  return std::fabs(current.error - previous.error) / (std::fabs(previous.error) + std::fabs(current.error)) <=
         kLeastProgress;
}

/// Resizes `font`, starting from `points`, until the fit string is `target` pixels wide. Each step takes width to be
/// proportional to size. A platform's widths move in jumps, so the steps are damped, and a bad one is taken back.
void fitWidth(WinRec_tag* window, vxFont& font, double points, double pixelsPerInch, double target) {
  constexpr int kMaxMeasurements = 10;
  constexpr double kTolerance = 0.012;
  constexpr double kDampingAfterGoodStep = 0.85;
  constexpr double kDampingAfterBadStep = 0.6;

  if (!(target > 0)) return;
  const auto attempt = [&](double size) {
    font.setSize(size);
    return Attempt{size, measure(window, font, pixelsPerInch) - target};
  };
  double baseGain = 1;
  double gain = 1;
  Attempt best = attempt(points);
  for (int measurements = 1; measurements < kMaxMeasurements; ++measurements) {
    const double width = target + best.error;
    if (!(width > 0)) return font.setSize(points);

    const Attempt next = attempt((1 - gain * best.error / width) * best.size);
    if (std::fabs(next.error) / target < kTolerance) return;
    if (std::fabs(next.error) > std::fabs(best.error)) {
      gain *= kDampingAfterBadStep;
      font.setSize(best.size);
    } else {
      if (hasStalled(best, next)) return;
      baseGain *= kDampingAfterGoodStep;
      gain = baseGain;
      best = next;
    }
  }
}

template <class Action>
void withoutRotation(WinRec_tag* window, Action action) {
  const int rotation = wm_GetTextRotation(window);
  if (rotation == 0) return action();
  const auto actUpright = [&] {
    wm_SetTextRotation(window, 0);
    action();
  };
  gui_objects::runThen(actUpright, [&] { wm_SetTextRotation(window, rotation); });
}

/// A font without PostScript metrics is fitted to its own width at one pixel to the point, scaled to the window.
void fitDeviceFont(WinRec_tag* window, vxFont& font, int points) {
  const double pixelsPerInch = wm_PixelsPerPoint(window) * kPointsPerInch;
  if (int index = 0; guiDetermineAFMindex(&font, &index)) {
    const int target = guiStringWidthDPI(deviceFontFitString, /*latin1=*/true, index, points, pixelsPerInch);
    withoutRotation(window, [&] { fitWidth(window, font, points, pixelsPerInch, target); });
  } else {
    const double nominalWidth = measure(window, font, kPointsPerInch);
    fitWidth(window, font, points, pixelsPerInch, wm_PixelsPerPoint(window) * nominalWidth);
  }
}

}  // namespace

vxFont* uiGetDeviceFont(WinRec_tag* window, const vxFont* font) {
  const int points = font->getPointSize();
  Set_tag* const cache = ensureCache(window);
  if (vxFont* const known = findDeviceFont(cache, *font, points)) return known;

  // Cached before it is fitted, so that a back end which asks for the font while it measures does not start over.
  EntryPtr entry = makeEntry(*font, points);
  utAddElementToSet(cache, entry.get());
  try {
    fitDeviceFont(window, *entry->device, points);
  } catch (...) {
    utRemoveElementFromSet(cache, entry.get());
    throw;
  }
  return entry.release()->device.get();
}

void uiSetWindowFont(WinRec_tag* window, const vxFont* font) {
  wm_SetUnadjWindowFont(window, uiGetDeviceFont(window, font));
}

void uiEmptyDeviceFontCache(Set_tag* cache) noexcept {
  if (!cache) return;
  while (const EntryPtr entry{nextEntry(cache, nullptr)}) utRemoveElementFromSet(cache, entry.get());
}

void uiDestroyDeviceFontCache(Set_tag* cache) noexcept {
  if (!cache) return;
  uiEmptyDeviceFontCache(cache);
  if (currentDeviceFontCache == cache) currentDeviceFontCache = nullptr;
  utDestroySet(cache);
}

Set_tag* uiSetDeviceFontCache(Set_tag* cache) noexcept { return std::exchange(currentDeviceFontCache, cache); }
