/*
 * Pins down how a font record tracks its face, its size and the platform font that belongs to it.
 * Setters mark the record invalid when the face really changes, and going from valid to invalid
 * through setInvalid() frees the platform font. Sizes are converted when the units change, or held
 * back when the conversion needs a window. Tests that convert to pixels or watch the freeing first
 * install the FontSystem test support.
 */
#include "gui/text/vxFont.hpp"

#include <optional>

#include <gmock/gmock.h>

#include "tests/support/FontSystem.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using test_support::FontSystem;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(FontRecord, ACopyHasEverythingButThePlatformFont) {
  vxFont font;
  EXPECT_STREQ(font_get_name(&font), "helvetica");
  EXPECT_EQ(font_get_size(&font), 10);
  EXPECT_EQ(font.getUnits(), UnitTypes::Points);
  EXPECT_TRUE(font.getInvalid());

  // Units go first because changing them converts the current size; set afterwards, they would
  // turn 0.5 points into inches. As written, 0.5 inches * 72 gives the 36 points expected below.
  font.setUnits(UnitTypes::Inches);
  font_set_name(&font, "Times");
  font_set_size(&font, 0.5);
  font_set_weight(&font, FontWeightType::Bold);
  font_set_angle(&font, FontAngleType::Italic);
  font.setLocation(FontLocationType::Printer);
  font.setSmoothing(true);
  font.setSystemPtr(&font);
  // Comes last because the setters above invalidate the font; the copy must turn out invalid
  // although its source is valid.
  font.setInvalid(false);

  const vxFont copy = font;
  EXPECT_STREQ(copy.getSystemName(), "Times");
  EXPECT_EQ(font_get_size(&copy), 0.5);
  EXPECT_EQ(font_get_pointsize(&copy), 36);
  EXPECT_EQ(font_get_weight(&copy), FontWeightType::Bold);
  EXPECT_EQ(font_get_angle(&copy), FontAngleType::Italic);
  EXPECT_EQ(copy.getLocation(), FontLocationType::Printer);
  EXPECT_TRUE(copy.getSmoothing());
  EXPECT_EQ(copy.getSystemPtr(), nullptr);
  EXPECT_TRUE(copy.getInvalid());
}

// Each setter runs twice on one font. Names compare by case, so "Helvetica" differs from the
// default "helvetica". An empty name counts as a change each time, and so does NaN, which never
// equals itself. Smoothing and the handle don't affect validity.
TEST(FontRecord, OnlyARealChangeOfTheFaceInvalidates) {
  const struct {
    const char* what;
    void (*set)(vxFont&);
    bool atFirst;
    bool whenRepeated;
  } cases[] = {{"name", [](vxFont& f) { f.setName("Helvetica"); }, true, false},
               {"empty name", [](vxFont& f) { f.setName(""); }, true, true},
               {"own name", [](vxFont& f) { f.setName(f.getName()); }, false, false},
               {"size", [](vxFont& f) { f.setSize(11); }, true, false},
               {"NaN size", [](vxFont& f) { f.setSize(kNaN); }, true, true},
               {"units", [](vxFont& f) { f.setUnits(UnitTypes::Normalized); }, true, false},
               {"weight", [](vxFont& f) { f.setWeight(FontWeightType::Light); }, true, false},
               {"angle", [](vxFont& f) { f.setAngle(FontAngleType::Oblique); }, true, false},
               {"location", [](vxFont& f) { f.setLocation(FontLocationType::Printer); }, true, false},
               {"smoothing", [](vxFont& f) { f.setSmoothing(true); }, false, false},
               {"handle", [](vxFont& f) { f.setSystemPtr(&f); }, false, false}};
  for (const auto& [what, set, atFirst, whenRepeated] : cases) {
    vxFont font;
    for (const bool expected : {atFirst, whenRepeated}) {
      // Clears the initial invalid state, and in the second round the effect of the first call.
      font.setInvalid(false);
      set(font);
      EXPECT_EQ(font.getInvalid(), expected) << what;
    }
  }
}

TEST(FontRecord, ThePlatformFontIsFreedByInvalidatingAndByDestroying) {
  const FontSystem& system = FontSystem::install();
  std::optional<vxFont> font(std::in_place);
  const vxFont* const address = &*font;
  font->setInvalid(false);
  // Marks the font invalid without freeing anything, so the setInvalid(true) that follows finds no
  // change and frees nothing either.
  font->setSize(12);
  font->setInvalid(true);
  font->setInvalid(false);
  EXPECT_THAT(system.freed, IsEmpty());

  // Now the font goes from valid to invalid, which frees once. Destroying it frees again, even
  // though it is already invalid.
  font->setInvalid(true);
  EXPECT_THAT(system.freed, ElementsAre(address));
  font.reset();
  EXPECT_THAT(system.freed, ElementsAre(address, address));
}

// One font passes through all the units, so each conversion starts from the previous result. 36
// points are 0.5 inches, 0.5 * 2.54 = 1.27 centimeters and, at the 96 dpi these numbers imply, 48
// pixels.
TEST(FontRecord, ChangingUnitsKeepsThePhysicalSize) {
  FontSystem::install();
  vxFont font;
  font.setSize(36);
  const std::pair<UnitTypes, double> sizes[] = {
      {UnitTypes::Inches, 0.5}, {UnitTypes::Pixels, 48}, {UnitTypes::Centimeters, 1.27}, {UnitTypes::Points, 36}};
  for (const auto& [units, size] : sizes) {
    font.setUnits(units);
    EXPECT_DOUBLE_EQ(font.getSize(), size);
    EXPECT_EQ(font.getPointSize(), 36);
  }
}

// While a conversion is pending the size reads -1, in copies too, but the point size still answers
// from the old value. Changing to units that need no window resolves it from that value: 36 / 72 =
// 0.5 inches.
TEST(FontRecord, AConversionThatNeedsAWindowWaits) {
  vxFont font;
  font.setSize(36);
  font.setUnits(UnitTypes::Normalized);
  EXPECT_EQ(font.getSize(), -1);
  EXPECT_EQ(vxFont(font).getSize(), -1);
  EXPECT_EQ(font.getPointSize(), 36);
  font.setUnits(UnitTypes::Inches);
  EXPECT_EQ(font.getSize(), 0.5);

  font.setUnits(UnitTypes::Normalized);
  // An explicit size ends the wait, since it is already in the new units. Leaving normalized units
  // then needs the window again, until another size is set.
  font.setSize(0.1);
  EXPECT_EQ(font.getSize(), 0.1);
  font.setUnits(UnitTypes::Points);
  EXPECT_EQ(font.getSize(), -1);
  font.setSize(9);
  EXPECT_EQ(font.getSize(), 9);
}

TEST(FontRecord, RoundsThePointSize) {
  const std::pair<double, int> cases[] = {
      {10.5, 11},        {10.49, 10},    {-1.4, 0}, {2147483647.4, kIntMax}, {2147483647.5, kIntMin},
      {-1e300, kIntMin}, {kNaN, kIntMin}};
  vxFont font;
  for (const auto& [size, rounded] : cases) {
    font.setSize(size);
    EXPECT_EQ(font.getPointSize(), rounded) << size;
  }
}

// Sizes compare as rounded points, so 10.4 equals the default 10 while 10.5 rounds to 11 and
// differs. Units, smoothing and location don't count, although a new location does invalidate a
// font.
TEST(FontRecord, EqualFontsLookAlike) {
  const auto staysEqual = [](auto change) {
    vxFont font;
    change(font);
    return font.isEqual(vxFont());
  };
  EXPECT_TRUE(staysEqual([](vxFont& f) {
    f.setSize(10.4);
    f.setUnits(UnitTypes::Inches);
    f.setSmoothing(true);
    f.setLocation(FontLocationType::Printer);
  }));
  EXPECT_FALSE(staysEqual([](vxFont& f) { f.setName("Helvetica"); }));
  EXPECT_FALSE(staysEqual([](vxFont& f) { f.setSize(10.5); }));
  EXPECT_FALSE(staysEqual([](vxFont& f) { f.setWeight(FontWeightType::Demi); }));
  EXPECT_FALSE(staysEqual([](vxFont& f) { f.setAngle(FontAngleType::Italic); }));
}

}  // namespace
}  // namespace gui_objects
