/*
 * Checks how a requested font is matched to a device font whose letters come out as wide as
 * expected, and how the result is cached per window. The window double answers each measurement
 * from a function that a test can replace, and records sizes, rotations and the font set for
 * drawing. A lookup that misses the cache measures, adjusts the size and measures again; a hit
 * measures nothing. Further tests cover exceptions, re-entry and the order in which fonts are
 * freed.
 */
#include "gui/text/device_font_cache.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>

#include "gui/g_obj/window/w_method.hpp"
#include "gui/text/vxFont.hpp"
#include "host/utility/pointer_set.hpp"
#include "tests/support/FontSystem.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

/// A window whose back end answers with `widthAt` and notes what it is asked.
struct Window : WinRec_tag {
  // Installs just the window methods that the font cache needs here. The measured rectangle starts
  // at 7, so a caller that takes its right edge for the width gets a wrong result.
  Window() {
    winMethods = wm_Create();
    swm_PixelsPerPoint(winMethods, [](WinRec_tag* w) { return of(w).pixelsPerPoint; });
    swm_SetTextRotation(winMethods, [](WinRec_tag* w, int degrees) { of(w).rotations.push_back(degrees); });
    swm_SetUnadjWindowFont(winMethods, [](WinRec_tag* w, vxFont* font) { of(w).drawingFont = font; });
    swm_GetDeviceFontExtent(winMethods, [](WinRec_tag* w, vxFont* font, const char* text, double dpi, zqrect* out) {
      EXPECT_STREQ(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
      // Noted before widthAt runs, because some replacements for widthAt use the number of sizes
      // so far to choose their answer.
      of(w).sizes.push_back(font->getSize());
      of(w).measuredRotations.push_back(wm_GetTextRotation(w));
      *out = {.top = 0, .left = 7, .bottom = 1, .right = 7 + static_cast<int>(of(w).widthAt(font->getSize(), dpi))};
    });
  }

  // The window frees its font cache and its method table itself, which the leak checks of the
  // tests depend on.
  ~Window() {
    uiDestroyDeviceFontCache(wm_GetFontCache(this));
    wm_Destroy(winMethods);
  }

  // Valid because the windows handed to these callbacks are all of this type.
  static Window& of(WinRec_tag* window) { return static_cast<Window&>(*window); }

  // Asking for the element after null yields the first one, or null if the set is empty.
  bool hasCachedFonts() const { return utGetNextSetElement(wm_GetFontCache(this), nullptr) != nullptr; }

  /// Twice as wide as Courier, whose 52 letters take 31.2 times its size.
  std::function<double(double size, double dpi)> widthAt = [](double size, double dpi) {
    return std::round(62.4 * size * dpi / 72);
  };
  double pixelsPerPoint = 1;
  std::vector<double> sizes;
  std::vector<int> measuredRotations;
  std::vector<int> rotations;
  vxFont* drawingFont = nullptr;
};

class DeviceFonts : public testing::Test {
 protected:
  DeviceFonts() { font.setName("Courier"); }

  // The first member is destroyed last, after the window has freed its cache and the font is gone.
  test_support::LeakCheck leakCheck;
  Window window;
  vxFont font;
};

TEST_F(DeviceFonts, TheFitStepsTowardTheWidthOfTheMetrics) {
  // The target is 312. A back end gives the listed widths in turn and then repeats the last.
  const struct {
    const char* what;
    std::vector<int> widths;
    std::vector<double> sizes;
    double fitted;
  } cases[] = {
      {"proportional", {624, 312}, {10, 5}, 5},
      {"right from the start", {312}, {10, 10}, 10},
      {"within the tolerance", {624, 315}, {10, 5}, 5},
      {"just outside it, and stalled", {624, 316}, {10, 5, 4.946203}, 4.946203},
      {"damped", {624, 390, 351, 312}, {10, 5, 4.15, 3.816847}, 3.816847},
      {"a bad step, then a good one", {390, 156, 351, 312}, {10, 8, 8.8, 7.968889}, 7.968889},
      {"only bad steps", {390, 999}, {10, 8, 8.8, 9.28, 9.568, 9.7408, 9.84448, 9.906688, 9.944013, 9.966408}, 10},
      {"no width", {0}, {10}, 10},
      {"no width once smaller", {1248, 0}, {10, 2.5}, 10},
  };
  for (const auto& c : cases) {
    // Without this the device font of the previous case would be returned and nothing measured.
    uiEmptyDeviceFontCache(wm_GetFontCache(&window));
    window.sizes.clear();
    // The current size is already in the list, so the index starts at 0 and stops at the last
    // width.
    window.widthAt = [&](double, double) { return c.widths[std::min(window.sizes.size(), c.widths.size()) - 1]; };
    EXPECT_NEAR(uiGetDeviceFont(&window, &font)->getSize(), c.fitted, 1e-6) << c.what;
    EXPECT_THAT(window.sizes, Pointwise(DoubleNear(1e-6), c.sizes)) << c.what;
  }
}

TEST_F(DeviceFonts, WithoutATargetTheRequestedSizeStays) {
  window.widthAt = [](double, double) { return 100; };
  // With a resolution of zero or NaN there is no width to aim for, whether or not the font's
  // metrics are known.
  for (const double pixelsPerPoint : {0.0, kNaN}) {
    for (const char* name : {"Courier", "unheard of"}) {
      uiEmptyDeviceFontCache(wm_GetFontCache(&window));
      window.pixelsPerPoint = pixelsPerPoint;
      font.setName(name);
      EXPECT_EQ(uiGetDeviceFont(&window, &font)->getSize(), 10) << name << ' ' << pixelsPerPoint;
    }
  }
}

TEST_F(DeviceFonts, AKnownFontIsFittedUprightInPointsAtTheWindowsResolution) {
  window.pixelsPerPoint = 2;
  wm_SetTextRotation(&window, 90);
  font.setSize(10.4);
  font.setUnits(UnitTypes::Inches);
  uiSetWindowFont(&window, &font);

  EXPECT_EQ(window.drawingFont->getUnits(), UnitTypes::Points);
  // The size 10.4 is rounded to 10 and read as points despite the units. Two pixels per point
  // double both target and width, 624 and 1248, so the step still leads to 5.
  EXPECT_THAT(window.sizes, ElementsAre(10, 5));
  EXPECT_THAT(window.measuredRotations, Each(0));
  // The first 90 is the test's own call. Measuring sets 0 and then restores 90.
  EXPECT_THAT(window.rotations, ElementsAre(90, 0, 90));
  EXPECT_EQ(font.getUnits(), UnitTypes::Inches);
}

TEST_F(DeviceFonts, TheDeviceFontNeverWaitsForAConversion) {
  font.setUnits(UnitTypes::Normalized);
  font.setSize(1);
  // The target of 31.2 is rounded to 31, so this width matches and the second size is again
  // exactly 1.
  window.widthAt = [](double, double) { return 31; };
  EXPECT_EQ(uiGetDeviceFont(&window, &font)->getSize(), 1);
  EXPECT_THAT(window.sizes, ElementsAre(1, 1));
}

TEST_F(DeviceFonts, AnUnknownFontIsFittedToItsOwnWidthAt72PixelsToTheInch) {
  window.pixelsPerPoint = 2;
  // Size 10 is 300 wide at 72 dots per inch, which makes a target of 600 at two pixels per point.
  // There the font measures 800, so the size becomes 10 * 600 / 800 = 7.5.
  window.widthAt = [](double size, double dpi) { return size * (dpi == 72 ? 30 : 80); };
  wm_SetTextRotation(&window, 90);
  font.setName("unheard of");

  EXPECT_EQ(uiGetDeviceFont(&window, &font)->getSize(), 7.5);
  // Both widths come from the window itself, so the rotation is left alone.
  EXPECT_THAT(window.rotations, ElementsAre(90));
}

TEST_F(DeviceFonts, FontsThatLookAlikeShareOneAndAreMeasuredOnce) {
  const vxFont* const first = uiGetDeviceFont(&window, &font);
  // Applies one change to a copy of the font. A difference in name, size, weight or angle has to
  // lead to another device font.
  const auto deviceFontAfter = [&](auto change) {
    vxFont other = font;
    change(other);
    return uiGetDeviceFont(&window, &other);
  };
  EXPECT_NE(deviceFontAfter([](vxFont& f) { f.setName("Courier New"); }), first);
  EXPECT_NE(deviceFontAfter([](vxFont& f) { f.setSize(11); }), first);
  EXPECT_NE(deviceFontAfter([](vxFont& f) { f.setWeight(FontWeightType::Light); }), first);
  EXPECT_NE(deviceFontAfter([](vxFont& f) { f.setAngle(FontAngleType::Italic); }), first);

  window.sizes.clear();
  // Case is ignored in names and 9.6 rounds to 10; smoothing and location do not take part in the
  // comparison.
  font.setName("COURIER");
  font.setSize(9.6);
  font.setSmoothing(true);
  font.setLocation(FontLocationType::Printer);
  EXPECT_EQ(uiGetDeviceFont(&window, &font), first);
  EXPECT_THAT(window.sizes, IsEmpty());
  EXPECT_THAT(window.rotations, IsEmpty());
}

TEST_F(DeviceFonts, AFailedMeasurementLeavesTheWindowAsItWas) {
  wm_SetTextRotation(&window, 45);
  // The first measurement succeeds and the one at size 5 throws, so the failure comes when the fit
  // is half done.
  window.widthAt = [](double size, double) { return size == 10 ? 624 : throw std::runtime_error("no such font"); };
  EXPECT_THROW(uiGetDeviceFont(&window, &font), std::runtime_error);
  EXPECT_EQ(wm_GetTextRotation(&window), 45);
  // An entry left behind would be handed out later with an unfinished size.
  EXPECT_FALSE(window.hasCachedFonts());
}

TEST_F(DeviceFonts, TheBackEndMayAskForTheFontThatItIsMeasuring) {
  // The inner request must get the font being fitted, at its current size, or it would start a
  // measurement of its own without end. The widths are then 624 at size 10 and 312 at 5.
  window.widthAt = [&](double, double) { return 62.4 * uiGetDeviceFont(&window, &font)->getSize(); };
  EXPECT_EQ(uiGetDeviceFont(&window, &font)->getSize(), 5);
}

TEST_F(DeviceFonts, EmptyingFreesEachRequestedFontAndThenItsDeviceFont) {
  const auto& system = test_support::FontSystem::install();
  const vxFont* const small = uiGetDeviceFont(&window, &font);
  font.setSize(20);
  const vxFont* const large = uiGetDeviceFont(&window, &font);
  EXPECT_THAT(system.freed, IsEmpty());

  uiEmptyDeviceFontCache(wm_GetFontCache(&window));
  ASSERT_EQ(system.freed.size(), 4U);
  // The order of the two pairs is open, but within a pair the requested font goes first, so the
  // device fonts are at 1 and 3.
  EXPECT_THAT((std::vector{system.freed[1], system.freed[3]}), testing::UnorderedElementsAre(small, large));
  EXPECT_FALSE(window.hasCachedFonts());
}

TEST(DeviceFontCache, OnlyItsOwnDestructionClearsTheCurrentOne) {
  Set_tag* const current = utCreateSet();
  EXPECT_EQ(uiSetDeviceFontCache(current), nullptr);
  uiDestroyDeviceFontCache(utCreateSet());
  uiDestroyDeviceFontCache(nullptr);
  // Setting the same cache again is a way to read the current one, as the call returns its
  // predecessor.
  EXPECT_EQ(uiSetDeviceFontCache(current), current);
  uiDestroyDeviceFontCache(current);
  EXPECT_EQ(uiSetDeviceFontCache(nullptr), nullptr);
}

TEST(DeviceFontCache, SurvivesEveryAllocationFailure) {
  host::Session session;
  test_support::expectEachAllocationFailureThrows<std::bad_alloc>(session, [] {
    // Built anew for each failing allocation, so no run profits from a cache filled by an earlier
    // one.
    Window window;
    vxFont font;
    font.setName("Courier");
    try {
      uiSetWindowFont(&window, &font);
    } catch (const std::bad_alloc&) {
      // The failed attempt must leave no unusable entry, so the same request now succeeds. The
      // exception is passed on because the helper expects to see it.
      EXPECT_EQ(uiGetDeviceFont(&window, &font)->getSize(), 5) << "on the second try";
      throw;
    }
  });
}

}  // namespace
}  // namespace gui_objects
