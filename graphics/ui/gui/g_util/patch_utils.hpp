#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "gui/export.hpp"
#include "host/array/vxArray.hpp"

// A patch has two forms. In face/vertex form, Vertices has a row for each point, and Faces a row of vertex numbers,
// counted from 1, for each face. In X/Y/Z form, each coordinate is an array with a column for each face and a row for
// each corner. The conversions read numeric and logical arrays, and the real parts of complex ones.

namespace gui_objects {

/// Reaches callers of the conversions as "FaceVertexCDataInvalidDataType".
class GUI_API invalidCDataTypeException : public std::exception {
 public:
  const char* what() const noexcept override { return "CData is non numeric"; }
};

/// Reaches callers of the conversions as "XYZInvalidDataType".
class GUI_API invalidXYZTypeException : public std::exception {
 public:
  const char* what() const noexcept override { return "X,Y or Z Data is non numeric"; }
};

/// Coordinate 0 (x), 1 (y) or 2 (z) in X/Y/Z form, as a new persistent double array that the caller owns. Null when an
/// argument is null or the vertices lack that coordinate.
///
/// A face ends at a NaN or a number above the vertex count. Its remaining corners repeat the last one, or are 0 when it
/// has none. A number below 1 throws `InvalidArrayShapeException`, and having to read an array of another class throws
/// `InvalidArrayClassException`.
[[nodiscard]] GUI_API vxArray_tag* convert_FaceVertex_to_XYZ(const vxArray_tag* faces, const vxArray_tag* vertices,
                                                             std::size_t coordinate);

/// Colours in X/Y/Z form, as a new array that the caller owns; null for null `cData`.
///
/// With a row for each vertex, each column of `cData` becomes a plane of doubles, unscaled, as a coordinate does above.
/// Null `faces` then gives null, and other than 1 or 3 columns throw `InvalidArrayShapeException`, except that the
/// 0 × 0 colours of a patch without vertices give 3 planes. With any other number of rows the result is a shared copy,
/// in which 3 columns have become 3 planes.
///
/// Raises "FaceVertexCDataInvalidDataType" when `cData` is neither numeric nor logical.
[[nodiscard]] GUI_API vxArray_tag* convert_FaceVertexCData_to_CData(std::size_t vertexCount, const vxArray_tag* faces,
                                                                    const vxArray_tag* cData);

/// A face/vertex form that is built one coordinate at a time. Start it with a 0 × 0 `faces` and a 0 × 2 `vertices`.
struct FaceVertexDescriptor {
  host::OwnedArray faces;
  /// Real doubles, in 2 or 3 columns and as many rows as the largest of the counts.
  host::OwnedArray vertices;
  /// The number of elements in the X, Y and Z data last given.
  std::array<std::uint64_t, 3> dataCounts = {};
};

/// Makes `data` coordinate 0 (x), 1 (y) or 2 (z) of the vertices, and each of its columns a face; a row is one face.
/// Coordinates that are shorter than the longest are padded with NaN, and empty Z data takes the third column away.
/// The descriptor's arrays are replaced or written in place.
///
/// False for a coordinate above 2, a null array, or vertices that are not as the descriptor requires. Raises
/// "XYZInvalidDataType" when `data` is neither numeric nor logical. No failure changes the descriptor.
GUI_API bool convert_XYZ_to_FaceVertex(FaceVertexDescriptor& descriptor, const vxArray_tag* data,
                                       std::size_t coordinate);

}  // namespace gui_objects
