#include "gui/g_util/patch_utils.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include "gui/geometry/base/exceptions.hpp"
#include "gui/geometry/base/numeric.hpp"
#include "gui/hostarray/array_access.hpp"
#include "host/array/errors.hpp"

namespace gui_objects {
namespace {

using host::OwnedArray;
using DataCounts = decltype(FaceVertexDescriptor::dataCounts);

constexpr std::size_t kX = 0;
constexpr std::size_t kY = 1;
constexpr std::size_t kZ = 2;
constexpr std::size_t kTrueColorPlanes = 3;

/// Stands for the vertex number at the corners of a face that has no vertices.
constexpr double kNoVertex = 0;
/// Pads a coordinate that is shorter than the others. The host's own NaN has its sign set.
constexpr double kMissing = -quietNaN();

OwnedArray createDoubles(std::initializer_list<std::size_t> dimensions) {
  return matrix::detail::do_create_numeric(dimensions, vxClassID::Double, vxComplexity::Real);
}

/// Element `index` of a numeric or logical array: exact, except that a 64-bit integer beyond 2⁵³ becomes the nearest
/// double. Each array is read in its own type, so the class is tested once and not for every element.
template <class Values>
double readElementAsDouble(const Values& values, std::size_t index) noexcept {
  return values.asDouble(index);
}

/// Writes the vertex number of each corner, face after face, to `corners`.
template <class Entries>
void walkFaces(Entries entries, std::size_t faceCount, double vertexCount, std::span<double> corners) {
  const std::size_t cornerCount = entries.size() / faceCount;
  for (std::size_t face = 0; face < faceCount; ++face) {
    const std::span<double> column = corners.subspan(face * cornerCount, cornerCount);
    double vertex = kNoVertex;
    std::size_t corner = 0;
    for (; corner < cornerCount; ++corner) {
      const double entry = readElementAsDouble(entries, corner * faceCount + face);
      if (entry < 1) throwError<InvalidArrayShapeException>();
      if (isNaN(entry) || entry > vertexCount) break;
      column[corner] = vertex = entry;
    }
    std::ranges::fill(column.subspan(corner), vertex);
  }
}

/// `plane` may be `corners` itself.
template <class Values>
void lookUpVertices(std::span<const double> corners, Values values, std::span<double> plane) noexcept {
  std::ranges::transform(corners, plane.begin(), [values](double vertex) {
    return vertex == kNoVertex ? 0 : readElementAsDouble(values, static_cast<std::size_t>(vertex) - 1);
  });
}

/// The X/Y/Z form of `planeCount` columns of `perVertex`, from `firstColumn` on. The vertex numbers wait in the first
/// plane until it is filled, last of all, so that each loop reads one array in its own type and needs no other memory.
OwnedArray spreadOverFaces(const vxArray_tag* faces, const vxArray_tag* perVertex, std::size_t firstColumn,
                           std::size_t planeCount) {
  OwnedArray result = createDoubles({vxGetN(faces), vxGetM(faces), planeCount});
  if (vxIsEmpty(faces)) return result;

  const std::size_t vertexCount = vxGetM(perVertex);
  const std::span<double> planes = dataOf<double>(result.get());
  const std::span<double> corners = planes.first(vxGetElementCount(faces));
  visitNumericOrLogical(
      faces, [&](auto entries) { walkFaces(entries, vxGetM(faces), static_cast<double>(vertexCount), corners); });
  if (std::ranges::all_of(corners, [](double vertex) { return vertex == kNoVertex; })) return result;

  visitNumericOrLogical(perVertex, [&](auto values) {
    for (std::size_t plane = planeCount; plane-- > 0;) {
      lookUpVertices(corners, values.slice((firstColumn + plane) * vertexCount, vertexCount),
                     planes.subspan(plane * corners.size(), corners.size()));
    }
  });
  return result;
}

OwnedArray passColorsThrough(const vxArray_tag* cData) {
  OwnedArray copy(vxCreateSharedDataCopy(cData));
  if (vxGetN(cData) == kTrueColorPlanes) {
    const std::size_t dimensions[] = {vxGetM(cData), 1, kTrueColorPlanes};
    vxSetDimensions(copy.get(), dimensions, std::size(dimensions));
  }
  return copy;
}

OwnedArray faceVertexCDataToCDataWorker(std::size_t vertexCount, const vxArray_tag* faces, const vxArray_tag* cData) {
  if (!isNumericOrLogicalClass(vxGetClassID(cData))) throwError<invalidCDataTypeException>();
  if (vxGetM(cData) != vertexCount) return passColorsThrough(cData);
  if (!faces) return nullptr;

  const std::size_t columns = vxGetN(cData);
  // The 0 × 0 colours of a patch without vertices have a row for each vertex only by accident, and are no error.
  const bool isBlankPatch = vertexCount == 0 && columns == 0;
  if (columns != 1 && columns != kTrueColorPlanes && !isBlankPatch) throwError<InvalidArrayShapeException>();
  return spreadOverFaces(faces, cData, 0, columns == 1 ? 1 : kTrueColorPlanes);
}

struct Shape {
  std::size_t rows;
  std::size_t columns;

  bool operator==(const Shape&) const = default;
};

Shape shapeOf(const vxArray_tag* array) noexcept { return {vxGetM(array), vxGetN(array)}; }

bool holdsRealDoubles(const vxArray_tag* array) noexcept {
  return vxGetClassID(array) == vxClassID::Double && !vxIsComplex(array);
}

bool isConsistent(const FaceVertexDescriptor& descriptor) noexcept {
  if (!descriptor.faces || !descriptor.vertices || !holdsRealDoubles(descriptor.vertices.get())) return false;
  const auto [rows, columns] = shapeOf(descriptor.vertices.get());
  return rows == std::ranges::max(descriptor.dataCounts) && (columns == 2 || columns == 3);
}

/// One coordinate being set, and the shapes that follow from it.
struct CoordinateUpdate {
  std::size_t coordinate;
  Shape data;
  Shape oldVertices;
  /// With that of the new data.
  DataCounts counts;

  bool removesZ() const noexcept { return coordinate == kZ && counts[kZ] == 0; }

  /// The vertices for which every coordinate has been given.
  std::size_t completeVertexCount() const noexcept {
    const std::size_t inPlane = std::min(counts[kX], counts[kY]);
    return oldVertices.columns > kZ && !removesZ() ? std::min<std::size_t>(inPlane, counts[kZ]) : inPlane;
  }

  Shape vertices() const noexcept {
    Shape shape{std::ranges::max(counts), oldVertices.columns};
    if (coordinate == kZ && !removesZ()) shape.columns = 3;
    if (removesZ() && oldVertices.rows > 0) shape.columns = 2;
    return shape;
  }

  Shape faces() const noexcept {
    if (removesZ() && completeVertexCount() == vertices().rows) return {1, vertices().rows};
    return data.rows == 1 ? data : Shape{data.columns, data.rows};
  }
};

std::span<double> columnOf(vxArray_tag* matrix, std::size_t column) noexcept {
  return dataOf<double>(matrix).subspan(column * vxGetM(matrix), vxGetM(matrix));
}

/// Copies as many of the values as fit, and pads the rest of the column.
template <class Values>
void fillColumn(std::span<double> column, Values values) noexcept {
  const std::size_t count = std::min(column.size(), values.size());
  for (std::size_t i = 0; i < count; ++i) column[i] = readElementAsDouble(values, i);
  std::ranges::fill(column.subspan(count), kMissing);
}

/// New vertices that hold the other coordinates of `old`; null when `old` has the right shape.
OwnedArray resizedVertices(vxArray_tag* old, const CoordinateUpdate& update) {
  const Shape shape = update.vertices();
  if (shape == update.oldVertices) return nullptr;
  OwnedArray resized = createDoubles({shape.rows, shape.columns});
  for (std::size_t column = 0; column < shape.columns; ++column) {
    if (column == update.coordinate) continue;
    const std::span<double> kept = columnOf(old, column);
    fillColumn(columnOf(resized.get(), column), Elements<double, 1>(kept.data(), kept.size()));
  }
  return resized;
}

/// New faces, yet to be numbered; null when `old` will do. A new single face takes in only the complete vertices.
OwnedArray resizedFaces(const vxArray_tag* old, const CoordinateUpdate& update) {
  const Shape shape = update.faces();
  if (holdsRealDoubles(old) && vxGetNumberOfDimensions(old) == 2 && shapeOf(old) == shape) return nullptr;
  return createDoubles({shape.rows, shape.rows == 1 ? update.completeVertexCount() : shape.columns});
}

/// Counts from 1, row by row.
void numberFaces(vxArray_tag* faces) noexcept {
  if (vxIsEmpty(faces)) return;
  const auto [faceCount, cornerCount] = shapeOf(faces);
  for (std::size_t corner = 0; corner < cornerCount; ++corner) {
    const std::span<double> column = columnOf(faces, corner);
    for (std::size_t face = 0; face < faceCount; ++face) {
      column[face] = static_cast<double>(face * cornerCount + corner + 1);
    }
  }
}

void xyzToFaceVertexWorker(FaceVertexDescriptor& descriptor, const vxArray_tag* data, std::size_t coordinate) {
  if (!isNumericOrLogicalClass(vxGetClassID(data))) throwError<invalidXYZTypeException>();
  CoordinateUpdate update{coordinate, shapeOf(data), shapeOf(descriptor.vertices.get()), descriptor.dataCounts};
  update.counts[coordinate] = vxGetElementCount(data);

  // Taking Z from vertices that have none leaves the faces alone.
  if (update.removesZ() && update.oldVertices.rows > 0 && update.vertices() == update.oldVertices) {
    descriptor.dataCounts = update.counts;
    return;
  }

  // Nothing changes until both arrays are made, and the old ones live to the end because `data` may be one of them.
  OwnedArray vertices = resizedVertices(descriptor.vertices.get(), update);
  OwnedArray faces = resizedFaces(descriptor.faces.get(), update);
  if (vertices) descriptor.vertices.swap(vertices);
  if (faces) descriptor.faces.swap(faces);
  descriptor.dataCounts = update.counts;

  if (!update.removesZ()) {
    const std::span<double> column = columnOf(descriptor.vertices.get(), coordinate);
    visitNumericOrLogical(data, [column](auto values) { fillColumn(column, values); });
  }
  numberFaces(descriptor.faces.get());
}

}  // namespace

vxArray_tag* convert_FaceVertex_to_XYZ(const vxArray_tag* faces, const vxArray_tag* vertices, std::size_t coordinate) {
  if (!faces || !vertices || coordinate > kZ || coordinate >= vxGetN(vertices)) return nullptr;
  OwnedArray result = spreadOverFaces(faces, vertices, coordinate, 1);
  vxSetArrayScope(result.get(), host::kPersistentScope);
  return result.release();
}

vxArray_tag* convert_FaceVertexCData_to_CData(std::size_t vertexCount, const vxArray_tag* faces,
                                              const vxArray_tag* cData) {
  if (!cData) return nullptr;
  try {
    return faceVertexCDataToCDataWorker(vertexCount, faces, cData).release();
  } catch (const invalidCDataTypeException&) {
    host::raiseError<VORLAN::gui::patch_utils::FaceVertexCDataInvalidDataType>();
  }
}

bool convert_XYZ_to_FaceVertex(FaceVertexDescriptor& descriptor, const vxArray_tag* data, std::size_t coordinate) {
  if (coordinate > kZ || !data || !isConsistent(descriptor)) return false;
  try {
    xyzToFaceVertexWorker(descriptor, data, coordinate);
  } catch (const invalidXYZTypeException&) {
    host::raiseError<VORLAN::gui::patch_utils::XYZInvalidDataType>();
  }
  return true;
}

}  // namespace gui_objects
