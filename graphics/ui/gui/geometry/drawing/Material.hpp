#pragma once

#include "gui/geometry/drawing/Radiance.hpp"

namespace gui_objects {

/// How a surface answers light. A negative or NaN shininess or reflectance becomes 0.
class Material {
 public:
  /// White, with no glow of its own and a shininess of 10.
  constexpr Material() = default;
  constexpr Material(const Radiance& emissive, const RadianceFilter& ambient, const RadianceFilter& diffuse,
                     const RadianceFilter& specular, double shininess) noexcept
      : emissive_(emissive),
        ambient_(ambient),
        diffuse_(diffuse),
        specular_(specular),
        shininess_(clampToNonNegative(shininess)) {}

  constexpr const Radiance& getEmissiveRadiance() const noexcept { return emissive_; }
  constexpr double getSpecularShininess() const noexcept { return shininess_; }

  constexpr void setEmissiveRadiance(const Radiance& emissive) noexcept { emissive_ = emissive; }
  constexpr void setAmbientFilter(const RadianceFilter& filter) noexcept { ambient_ = filter; }
  constexpr void setDiffuseFilter(const RadianceFilter& filter) noexcept { diffuse_ = filter; }
  constexpr void setSpecularFilter(const RadianceFilter& filter) noexcept { specular_ = filter; }
  constexpr void setSpecularShininess(double exponent) noexcept { shininess_ = clampToNonNegative(exponent); }

  /// At 1, the default, `applyColor` leaves highlights the colour of the light; at 0 it tints them fully.
  constexpr void setSpecularColorReflectant(double share) noexcept { reflectance_ = clampToNonNegative(share); }

  constexpr Radiance applyAmbientFilter(const Radiance& light) const noexcept { return ambient_(light); }
  constexpr Radiance applyDiffuseFilter(const Radiance& light) const noexcept { return diffuse_(light); }
  constexpr Radiance applySpecularFilter(const Radiance& light) const noexcept { return specular_(light); }

  /// This material tinted by `color`, whose alpha plays no part. The result's reflectance is 1.
  constexpr Material applyColor(const Color4d& color) const noexcept {
    const auto whiten = [this](double channel) { return (1 - reflectance_) * channel + reflectance_; };
    const Radiance tint(color.getRed(), color.getGreen(), color.getBlue());
    const Radiance highlight(whiten(color.getRed()), whiten(color.getGreen()), whiten(color.getBlue()));
    return {emissive_, ambient_(tint).asRadianceFilter(), diffuse_(tint).asRadianceFilter(),
            specular_(highlight).asRadianceFilter(), shininess_};
  }

 private:
  Radiance emissive_;
  RadianceFilter ambient_;
  RadianceFilter diffuse_;
  RadianceFilter specular_;
  double reflectance_ = 1;
  double shininess_ = 10;
};

}  // namespace gui_objects
