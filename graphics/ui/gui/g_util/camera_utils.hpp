#pragma once

#include "gui/export.hpp"
#include "gui/g_util/camera_proxies.hpp"

namespace gui_objects {
class BoundingVolume;
}

/// Places the camera of an axes object and builds its matrices. Angles are in degrees, and an aspect is a width over a
/// height.
namespace gui_objects::camera_utils {

class GUI_API BadLimitsException{};
class GUI_API CouldNotFitCameraException{};

struct OrthographicBounds {
  double height;
  double zMin;
  double zMax;
};

struct PerspectiveBounds {
  double nearPlane;
  double farPlane;
  Point3d position;
};

/// Sets whichever of the target, the position and the up vector are automatic. A manual position sets the view's
/// angles instead, which are 0 and -0 when it lies at the target.
/// Throws BadLimitsException when the automatic position is not finite.
GUI_API void setAutoCameraModes(CameraModeProxy& proxy);

/// Gives `out` the camera of `in`, in units in which the axes box spans from the origin to the plot-box ratio.
GUI_API void transformCameraParameters(CameraPositionProxy& out, const CameraModeProxy& in);

/// The up vector of a view along an axis, by the integer parts of its angles. The zero vector for a view that is
/// neither level nor straight down or up with an axis upright.
GUI_API Vector3d chooseUpVector2D(double azimuth, double elevation);

/// +z, except for a view along z, where the azimuth decides.
GUI_API Vector3d chooseUpVector3D(const Vector3d& viewDirection, bool zReverse, double azimuth);

/// The unit vector from the target toward the camera.
GUI_API Vector3d convertAnglesToDirection(double azimuth, double elevation);

/// Whether the integer parts of both angles are multiples of 90.
GUI_API bool is2D(double azimuth, double elevation);

/// The height of the smallest view that shows a whole box; 0 when `up` or `right` is the zero vector.
GUI_API double computeHeight(const Vector3d& up, const Vector3d& right, const Vector3d& halfSize, double aspect);

/// Finds for each axis the map x → scale · x + offset after which `transform` makes `box` fill `viewport`, as well as
/// least squares can, through the host's "mldivide". An axis that the view cannot see gets 0 for both.
/// False when an output is null. Throws CouldNotFitCameraException when the box projects to a line or the host finds no
/// finite solution, and passes on the host's own errors.
GUI_API bool computeScaleAndOffset(Vector3d* scale, Vector3d* offset, const Rectangle2d& viewport,
                                   const Matrix4x4d& transform, const BoundingVolume& box);

/// The view volume that holds `box`, with depths measured from the origin toward the camera; the position makes no
/// difference. This and the next throw CouldNotFitCameraException when the two directions span no plane.
GUI_API OrthographicBounds fitOrthographicCamera(const BoundingVolume& box, const Point3d& position,
                                                 const Vector3d& viewDirection, const Vector3d& up, double aspect);

/// Moves the camera along its direction until `box` fills `viewAngle`. Also throws CouldNotFitCameraException for an
/// angle or aspect that gives no frustum, and for a box that reaches 100 units from the target toward the camera.
GUI_API PerspectiveBounds fitPerspectiveCameraByPosition(const BoundingVolume& box, const Point3d& target,
                                                         const Vector3d& viewDirection, const Vector3d& up,
                                                         double viewAngle, double aspect);

/// Scales each axis and then looks from `eye` at `target`, which lands on +z. A camera whose directions span no plane
/// looks down -z, with y up.
GUI_API Matrix4x4d makeViewTransform(const Point3d& target, const Point3d& eye, const Vector3d& up,
                                     const Point3d& axisScale);

/// The matrix from projected coordinates to pixels, with y downward and a depth of 24 bits, and the pixels that the
/// unit cube then covers. False, with nothing written, when an output is null.
/// A cube that is wholly out of view can give infinite scales and saturated bounds.
GUI_API bool makeViewPortTransform(Matrix4x4d* viewport, Rectangle2i* pixelBounds, const ViewPortTransformProxy& proxy);

}  // namespace gui_objects::camera_utils
