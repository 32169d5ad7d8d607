#pragma once

#include "gui/export.hpp"
#include "gui/geometry/drawing/Material.hpp"

namespace gui_objects {

class Light;
class Point3d;
class Vector3d;

/// Sums what any number of lights add at one point of a surface, by the Blinn-Phong model.
class GUI_API LightIntegrator {
 public:
  constexpr explicit LightIntegrator(const Material& material) noexcept : material_(material) {}

  /// `normal` and `toViewer` must have unit length. A light behind the surface adds nothing.
  void addLightContribution(const Point3d& point, const Vector3d& normal, const Vector3d& toViewer, const Light& light);

  constexpr const Radiance& getDiffuseContribution() const noexcept { return diffuse_; }
  constexpr const Radiance& getSpecularContribution() const noexcept { return specular_; }

 private:
  Material material_;
  Radiance diffuse_;
  Radiance specular_;
};

}  // namespace gui_objects
