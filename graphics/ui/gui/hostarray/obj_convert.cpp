#include "gui/hostarray/obj_convert.hpp"

#include <array>
#include <initializer_list>
#include <utility>

#include "gui/hostarray/array_builders.hpp"
#include "host/array/char_arrays.hpp"

using namespace gui_objects;

namespace vq::objConvert {
namespace {

void requireNumeric(const vxArray_tag* array) {
  if (!array) throwError<NullArrayException>();
  if (!vxIsNumeric(array)) throwError<InvalidArrayClassException>();
}

/// The elements of a numeric array that must be `Rows` × `Columns`, in column-major order.
template <std::size_t Rows, std::size_t Columns>
std::array<double, Rows * Columns> readMatrix(const vxArray_tag* array) {
  if (vxGetNumberOfDimensions(array) != 2 || vxGetM(array) != Rows || vxGetN(array) != Columns) {
    throwError<InvalidArrayShapeException>();
  }
  std::array<double, Rows * Columns> values;
  visitNumeric(array, [&](auto elements) {
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = elements.asDouble(i);
  });
  return values;
}

std::pair<Point3d, Point3d> readTwoPoints(const vxArray_tag* array) {
  const auto [x1, x2, y1, y2, z1, z2] = readMatrix<2, 3>(array);
  return {{x1, y1, z1}, {x2, y2, z2}};
}

template <class T>
ArrayPtr createRow(std::initializer_list<T> values) {
  return createMatrixOf(1, values.size(), values.begin());
}

ArrayPtr createVertices(std::initializer_list<Point3f> points) { return createPointColumns<Point3f>(points); }

}  // namespace

BoundingVolume toBoundingVolume(const vxArray_tag* array) {
  requireNumeric(array);
  const auto [min, max] = readTwoPoints(array);
  for (std::size_t axis = 0; axis < 3; ++axis) {
    if (min[axis] > max[axis]) throwError<InvalidWidthException>();
  }
  return {min, max};
}

Line3d toLine3d(const vxArray_tag* array) { return toLineSegment3d(array).asLine3d(); }

LineSegment3d toLineSegment3d(const vxArray_tag* array) {
  requireNumeric(array);
  if (vxIsEmpty(array)) throwError<NullArrayException>();
  const auto [start, end] = readTwoPoints(array);
  return {start, end};
}

Point3d toPoint3d(const vxArray_tag* array) {
  requireNumeric(array);
  const auto [x, y, z] = vxGetM(array) == 1 ? readMatrix<1, 3>(array) : readMatrix<3, 1>(array);
  return {x, y, z};
}

Matrix4x4d toMatrix4x4d(const vxArray_tag* array) {
  if (!array || vxIsEmpty(array)) return {};
  if (vxGetClassID(array) != vxClassID::Double) throwError<InvalidArrayClassException>();
  return Matrix4x4d(readMatrix<4, 4>(array).data());
}

ArrayPtr toVxArray(const BoundingVolume& box) {
  return toVxArray({box.getXMin(), box.getYMin(), box.getZMin()}, {box.getXMax(), box.getYMax(), box.getZMax()});
}

ArrayPtr toVxArray(const Matrix4x4d& matrix) { return createMatrixOf(4, 4, matrix.getPointer()); }

ArrayPtr toVxArray(const Point2d& point) { return createRow({point.getX(), point.getY()}); }

ArrayPtr toVxArray(const Point3d& point) { return createRow({point.getX(), point.getY(), point.getZ()}); }

ArrayPtr toVxArray(const Point3d& first, const Point3d& second) {
  const double values[] = {first.getX(), second.getX(), first.getY(), second.getY(), first.getZ(), second.getZ()};
  return createMatrixOf(2, 3, values);
}

ArrayPtr toVxArray(double value) { return createRow({value}); }

ArrayPtr toVxArray(const Rectangle2i& rectangle) {
  return createRow({rectangle.getXMin(), rectangle.getYMin(), rectangle.getWidth(), rectangle.getHeight()});
}

ArrayPtr toVxArray(const char16_t* text) { return ArrayPtr(vxCreateString_UTF16(text)); }

ArrayPtr createStripData(std::uint32_t a, std::uint32_t b) { return createRow({a, b}); }

ArrayPtr createStripData(std::uint32_t a, std::uint32_t b, std::uint32_t c) { return createRow({a, b, c}); }

ArrayPtr createStripData(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return createRow({a, b, c, d});
}

ArrayPtr createVertexIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c) { return createRow({a, b, c}); }

ArrayPtr createVertexIndices(std::size_t count, const std::uint32_t* indices) {
  return createMatrixOf(1, count, indices);
}

ArrayPtr createVertexData(const Point3f& a) { return createVertices({a}); }

ArrayPtr createVertexData(const Point3f& a, const Point3f& b) { return createVertices({a, b}); }

ArrayPtr createVertexData(const Point3f& a, const Point3f& b, const Point3f& c) { return createVertices({a, b, c}); }

ArrayPtr createVertexData(const Point3f& a, const Point3f& b, const Point3f& c, const Point3f& d) {
  return createVertices({a, b, c, d});
}

}  // namespace vq::objConvert
