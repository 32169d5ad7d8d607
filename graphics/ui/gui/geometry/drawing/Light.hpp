#pragma once

#include "gui/export.hpp"
#include "gui/geometry/drawing/Radiance.hpp"
#include "gui/geometry/shapes/Point.hpp"

namespace gui_objects {

/// A source of light, white by default.
class GUI_API Light {
 public:
  virtual ~Light() = default;

  /// The unit vector from `point` toward the light.
  virtual Vector3d getLightVectorAt(const Point3d& point) const = 0;
  virtual Radiance getDiffuseRadianceAt(const Point3d& point) const = 0;
  virtual Radiance getSpecularRadianceAt(const Point3d& point) const = 0;

  /// A copy, which the caller owns.
  [[nodiscard]] Light* clone() const { return doClone(); }

  void setDiffuseRadiance(const Radiance& radiance) noexcept { diffuse_ = radiance; }
  void setSpecularRadiance(const Radiance& radiance) noexcept { specular_ = radiance; }

 protected:
  Light() = default;
  Light(const Radiance& diffuse, const Radiance& specular) noexcept : diffuse_(diffuse), specular_(specular) {}
  Light(const Light&) = default;
  Light& operator=(const Light&) = default;

  virtual Light* doClone() const = 0;

  Radiance diffuse_{1, 1, 1};
  Radiance specular_{1, 1, 1};
};

/// A light so far away that it lies in the same direction from everywhere: along +z by default.
class GUI_API DirectionalLight : public Light {
 public:
  DirectionalLight() = default;
  DirectionalLight(const Radiance& diffuse, const Radiance& specular, const Vector3d& direction) noexcept;
  DirectionalLight& operator=(const DirectionalLight&) = default;

  /// Toward the light, at any length. A zero direction lights nothing.
  void setDirection(const Vector3d& direction) noexcept;

  Vector3d getLightVectorAt(const Point3d&) const override { return direction_; }
  Radiance getDiffuseRadianceAt(const Point3d&) const override { return diffuse_; }
  Radiance getSpecularRadianceAt(const Point3d&) const override { return specular_; }

 protected:
  DirectionalLight(const DirectionalLight&) = default;
  Light* doClone() const override;

 private:
  Vector3d direction_{0, 0, 1};
};

/// A light at one place, (0, 0, 1) by default. It does not fade with distance.
class GUI_API PointLight : public Light {
 public:
  PointLight() = default;
  PointLight(const Radiance& diffuse, const Radiance& specular, const Point3d& position) noexcept
      : Light(diffuse, specular), position_(position) {}
  PointLight& operator=(const PointLight&) = default;

  void setPosition(const Point3d& position) noexcept { position_ = position; }

  Vector3d getLightVectorAt(const Point3d& point) const override;
  Radiance getDiffuseRadianceAt(const Point3d&) const override { return diffuse_; }
  Radiance getSpecularRadianceAt(const Point3d&) const override { return specular_; }

 protected:
  PointLight(const PointLight&) = default;
  Light* doClone() const override;

 private:
  Point3d position_{0, 0, 1};
};

}  // namespace gui_objects
