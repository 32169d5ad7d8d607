/*
 * Keeps or computes the directions of directional and point lights, and clones both kinds.
 */
#include "gui/geometry/drawing/Light.hpp"

namespace gui_objects {

DirectionalLight::DirectionalLight(const Radiance& diffuse, const Radiance& specular,
                                   const Vector3d& direction) noexcept
    : Light(diffuse, specular) {
  // Shares the setter, so both ways in normalize alike.
  setDirection(direction);
}

void DirectionalLight::setDirection(const Vector3d& direction) noexcept {
  direction_ = direction;
  direction_.normalize_noexception();
}

Light* DirectionalLight::doClone() const { return new DirectionalLight(*this); }

Vector3d PointLight::getLightVectorAt(const Point3d& point) const {
  // Points towards the light: one at (0, 0, 5) gives (0, 0, 5) from the origin before normalizing.
  Vector3d toLight = position_ - point;
  toLight.normalize_noexception();
  return toLight;
}

Light* PointLight::doClone() const { return new PointLight(*this); }

}  // namespace gui_objects
