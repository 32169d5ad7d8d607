#include "gui/hostarray/stl_convert.hpp"

#include <cstdint>

#include "gui/hostarray/array_builders.hpp"

using namespace gui_objects;

namespace vq::stlConvert {

std::vector<double> createDoubleVectorFromVxArray(const vxArray_tag* array) {
  if (!array) return {};
  return visitNumeric(array, [&](auto elements) {
    if (!vxIsVector(array)) throwError<InvalidArrayShapeException>();
    std::vector<double> values(elements.size());
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = elements.asDouble(i);
    return values;
  });
}

ArrayPtr createVxArrayFromIndexVector(const std::vector<unsigned int>& indices) {
  return createMatrixOf<std::uint32_t>(1, indices.size(), indices.data());
}

ArrayPtr createVxArrayFromDoubleVector(const std::vector<double>& values) {
  return values.empty() ? nullptr : createMatrixOf(1, values.size(), values.data());
}

ArrayPtr createVxArrayFromColorVector(const std::vector<Color4b>& colors) {
  if (colors.empty()) return nullptr;
  ArrayPtr array = createMatrix<std::uint8_t>(4, colors.size());
  std::uint8_t* next = dataOf<std::uint8_t>(array.get()).data();
  for (const Color4b& color : colors) {
    for (const std::uint8_t channel : {color.getRed(), color.getGreen(), color.getBlue(), color.getAlpha()}) {
      *next++ = channel;
    }
  }
  return array;
}

ArrayPtr createVxArrayFromPoint2fVector(const std::vector<Point2f>& points) {
  return points.empty() ? nullptr : createPointColumns<Point2f>(points);
}

ArrayPtr createVxArrayFromPoint3fVector(const std::vector<Point3f>& points) {
  return points.empty() ? nullptr : createPointColumns<Point3f>(points);
}

}  // namespace vq::stlConvert
