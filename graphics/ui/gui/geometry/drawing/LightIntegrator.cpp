/*
 * Adds one light's diffuse and specular shares to running sums, so one call per light builds up
 * the total at a point; nothing here resets them.
 */
#include "gui/geometry/drawing/LightIntegrator.hpp"

#include "gui/geometry/base/elementary_math.hpp"
#include "gui/geometry/drawing/Light.hpp"

namespace gui_objects {

void LightIntegrator::addLightContribution(const Point3d& point, const Vector3d& normal, const Vector3d& toViewer,
                                           const Light& light) {
  const Vector3d toLight = light.getLightVectorAt(point);
  const Radiance diffuse = light.getDiffuseRadianceAt(point);
  const Radiance specular = light.getSpecularRadianceAt(point);

  const double incidence = toLight.dot(normal);
  // Returning here skips the highlight too, and keeps a negative cosine from subtracting light,
  // since multiplying a Radiance does not clamp.
  if (!nearlyPositive(incidence)) return;
  diffuse_ += material_.applyDiffuseFilter(diffuse) * incidence;

  Vector3d halfway = interpolate(0.5, toLight, toViewer);
  halfway.normalize_noexception();
  const double alignment = halfway.dot(normal);
  if (!nearlyPositive(alignment)) return;
  const double shininess = material_.getSpecularShininess();
  // A shininess of 0 makes the power 1 anyway, so the call is skipped.
  const bool fullHighlight = nearlyEqual(alignment, 1.0) || nearlyEqual(shininess, 0.0);
  specular_ += material_.applySpecularFilter(specular) * (fullHighlight ? 1 : fdlibmPow(alignment, shininess));
}

}  // namespace gui_objects
