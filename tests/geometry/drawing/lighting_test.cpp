/*
 * Checks the arithmetic of lighting: radiances and filters, how a material's colours filter light,
 * and how an integrator adds up diffuse and specular terms over several lights.
 */
#include <memory>

#include "gui/geometry/drawing/Light.hpp"
#include "gui/geometry/drawing/LightIntegrator.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

constexpr Radiance kWhite(1, 1, 1);
constexpr Vector3d kUp(0, 0, 1);

TEST(Radiance, HasAFloorButNoCeiling) {
  EXPECT_EQ(Radiance(-1, 2, kNaN), Radiance(0, 1, 0) * 2);
  EXPECT_EQ(Radiance(0, 2, 0).asColor3d(), Color3d(0, 1, 0));
  // A filter, unlike a radiance, is also capped at 1: 3 acts as 1, so 2 stays 2.
  EXPECT_EQ(RadianceFilter(0.5, 3, -1)({2, 2, 2}), Radiance(1, 2, 0));
}

TEST(Material, TintsItsHighlightByTheReflectance) {
  Material material({0, 0, 3}, {0.25, 1, 1}, {0.5, 1, 1}, {1, 1, 0.5}, -4);
  // Half of the highlight takes the applied colour. Red gives the factors (1, 0.5, 0.5), which
  // times the specular (1, 1, 0.5) make (1, 0.5, 0.25). Applying black afterwards does not tint it
  // again.
  material.setSpecularColorReflectant(0.5);
  const Material red = material.applyColor({1, 0, 0, 0});
  EXPECT_EQ(red.applyAmbientFilter(kWhite), Radiance(0.25, 0, 0));
  EXPECT_EQ(red.applyDiffuseFilter(kWhite), Radiance(0.5, 0, 0));
  EXPECT_EQ(red.applySpecularFilter(kWhite), Radiance(1, 0.5, 0.25));
  EXPECT_EQ(red.getEmissiveRadiance(), Radiance(0, 0, 3));
  EXPECT_EQ(red.getSpecularShininess(), 0);
  EXPECT_EQ(red.applyColor({0, 0, 0}).applySpecularFilter(kWhite), Radiance(1, 0.5, 0.25));
}

TEST(LightIntegrator, SumsBlinnPhongTerms) {
  LightIntegrator sum{Material()};
  // A light this close to the horizon adds exactly nothing, not even a highlight.
  sum.addLightContribution(Point3d(), kUp, kUp, DirectionalLight(kWhite, kWhite, {1, 0, 1e-7}));
  EXPECT_EQ(sum.getDiffuseContribution() + sum.getSpecularContribution(), Radiance());

  // At 60° from the normal, with the halfway vector at 30°.
  const std::unique_ptr<Light> oblique(DirectionalLight({1, 0, 0}, {0, 1, 0}, {std::sqrt(3), 0, 1}).clone());
  sum.addLightContribution(Point3d(), kUp, kUp, *oblique);
  const std::unique_ptr<Light> overhead(PointLight({0.25, 0, 0}, {0, 0, 0.5}, {2, 3, 9}).clone());
  // Seen from this point the lamp is straight up, so both cosines are 1 and its full values are
  // added, undimmed by the distance of 8. Diffuse red becomes 0.5 + 0.25; the oblique highlight is
  // cos(30°)^10 = 0.75^5.
  sum.addLightContribution({2, 3, 1}, kUp, kUp, *overhead);
  EXPECT_NEARLY_EQ(sum.getDiffuseContribution().asColor3d(), Color3d(0.75, 0, 0));
  EXPECT_NEARLY_EQ(sum.getSpecularContribution().asColor3d(), Color3d(0, std::pow(0.75, 5), 0.5));
}

}  // namespace
}  // namespace gui_objects
