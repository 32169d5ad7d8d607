// Runs the patch conversions, in both directions, on small arrays whose class, shape and values the input chooses.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "fuzz/require.hpp"
#include "gui/g_util/patch_utils.hpp"
#include "gui/geometry/base/exceptions.hpp"
#include "gui/geometry/base/numeric.hpp"
#include "gui/hostarray/array_access.hpp"
#include "host/Session.hpp"

namespace {

using namespace gui_objects;
using fuzz::require;
using host::OwnedArray;
using Doubles = std::vector<double>;

// Turns the input into choices, one byte for each, taken from the front. Once the bytes run out
// every choice is 0, so an array can always be completed.
class ArrayMaker {
 public:
  explicit ArrayMaker(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool hasInput() const { return !bytes_.empty(); }

  // The result lies in 0 to `end` - 1, and `end` must not be 0. Byte 13 with `end` 5 gives 3.
  unsigned below(unsigned end) {
    if (bytes_.empty()) return 0;
    const unsigned byte = bytes_.front();
    bytes_ = bytes_.subspan(1);
    return byte % end;
  }

  OwnedArray array() {
    const vxClassID classID{static_cast<int>(vxClassID::Double) + static_cast<int>(below(10))};
    const vxComplexity complexity = below(4) == 3 ? vxComplexity::Complex : vxComplexity::Real;
    // The braces fix the order of the three reads, so an input gives the same shape with every
    // compiler. The third dimension is 2 only when `below(8)` gives 7, otherwise 1.
    OwnedArray made = matrix::detail::do_create_numeric({below(6), below(5), 1 + below(8) / 7}, classID, complexity);
    visitNumericClass(classID, [&]<class T>(std::type_identity<T>) {
      const std::size_t count = vxGetElementCount(made.get()) * elementStride(made.get());
      std::generate_n(static_cast<T*>(vxGetData(made.get())), count, [&] { return number<T>(); });
    });
    return made;
  }

 private:
  template <class T>
  T number() {
    using Limits = std::numeric_limits<T>;
    // For integer classes 2.5 becomes 2, while 0.5 and the NaN both become 0, so those arrays
    // still get vertex numbers below 1.
    const T values[] = {1, 2, 3, 4, 5, T(2.5), T(0.5), Limits::quiet_NaN(), Limits::max(), Limits::lowest()};
    return values[below(std::size(values))];
  }

  std::span<const std::uint8_t> bytes_;
};

Doubles valuesOf(const OwnedArray& array) {
  return visitNumeric(array.get(), [](auto elements) {
    Doubles values;
    for (std::size_t i = 0; i < elements.size(); ++i) values.push_back(elements.asDouble(i));
    return values;
  });
}

/// Cut short or padded with NaN to `length`.
Doubles fitted(Doubles values, std::size_t length) {
  values.resize(length, quietNaN());
  return values;
}

// Elements lie column after column: with 4 rows, column 1 is the range from 4 up to, but not
// including, 8. The column must exist.
Doubles columnOf(const OwnedArray& array, std::size_t column) {
  const Doubles values = valuesOf(array);
  const std::size_t rows = vxGetM(array.get());
  return {values.data() + column * rows, values.data() + (column + 1) * rows};
}

// NaN has to match NaN here, because `fitted` pads with it and the input can contain it.
bool areSame(const Doubles& a, const Doubles& b) {
  return std::ranges::equal(a, b, [](double x, double y) { return x == y || (isNaN(x) && isNaN(y)); });
}

/// The value at each corner, face after face; nothing when a vertex number is below 1.
std::optional<Doubles> cornerValues(const OwnedArray& faces, const Doubles& perVertex) {
  const Doubles entries = valuesOf(faces);
  const std::size_t faceCount = vxGetM(faces.get());
  Doubles corners;
  for (std::size_t face = 0; face < faceCount; ++face) {
    double value = 0;
    bool hasEnded = false;
    // A face is a row of a matrix stored by columns, so its corners are `faceCount` apart: with 2
    // faces of 3 corners, face 1 reads entries 1, 3 and 5.
    for (std::size_t i = face; i < entries.size(); i += faceCount) {
      // NaN is not below 1, so it passes this test and ends the face in the next one. Entries
      // after the end of a face may hold anything.
      if (!hasEnded && entries[i] < 1) return std::nullopt;
      // The negated comparison is also true for NaN, so both NaN and a number beyond the last
      // vertex end the face.
      hasEnded = hasEnded || !(entries[i] <= static_cast<double>(perVertex.size()));
      // The cast drops the fraction: entry 2.5 reads vertex 2, at index 1. After the end `value`
      // stays as it is, so the last corner repeats, or 0 if the first entry already ended the
      // face.
      if (!hasEnded) value = perVertex[static_cast<std::size_t>(entries[i]) - 1];
      corners.push_back(value);
    }
  }
  return corners;
}

void checkToXyz(const OwnedArray& faces, const OwnedArray& vertices) {
  const std::size_t columns = vxGetN(vertices.get());
  Doubles planes;
  for (std::size_t coordinate = 0; coordinate < std::min<std::size_t>(columns, 3); ++coordinate) {
    const std::optional<Doubles> expected = cornerValues(faces, columnOf(vertices, coordinate));
    try {
      const Doubles plane = valuesOf(OwnedArray(convert_FaceVertex_to_XYZ(faces.get(), vertices.get(), coordinate)));
      // A conversion that succeeds where the model found a vertex number below 1 is a finding too.
      require(expected && areSame(plane, *expected));
      planes.insert(planes.end(), plane.begin(), plane.end());
    } catch (const InvalidArrayShapeException&) {
      require(!expected);
    }
  }
  if (vxIsEmpty(vertices.get())) return;

  // As colours, the same columns give the same planes.
  const bool isValid = (columns == 1 || columns == 3) && cornerValues(faces, columnOf(vertices, 0));
  try {
    const OwnedArray colors(convert_FaceVertexCData_to_CData(vxGetM(vertices.get()), faces.get(), vertices.get()));
    require(isValid && areSame(valuesOf(colors), planes));
  } catch (const InvalidArrayShapeException&) {
    require(!isValid);
  }
}

/// `coordinates` holds the data last given for each.
void checkDescriptor(const FaceVertexDescriptor& patch, std::span<const Doubles, 3> coordinates) {
  const std::size_t rows = vxGetM(patch.vertices.get());
  require(rows == std::ranges::max(patch.dataCounts));
  // The third column depends on z alone: as long as z is empty there are two, whatever x and y
  // hold.
  require(vxGetN(patch.vertices.get()) == (coordinates[2].empty() ? 2 : 3));
  for (std::size_t i = 0; i < 3; ++i) require(patch.dataCounts[i] == coordinates[i].size());

  // The faces go through the vertices in order, so the way back gives the data again.
  for (std::size_t i = 0; i < vxGetN(patch.vertices.get()); ++i) {
    require(areSame(columnOf(patch.vertices, i), fitted(coordinates[i], rows)));
    const OwnedArray back(convert_FaceVertex_to_XYZ(patch.faces.get(), patch.vertices.get(), i));
    require(areSame(valuesOf(back), fitted(coordinates[i], vxGetElementCount(patch.faces.get()))));
  }
}

void checkToFaceVertex(ArrayMaker& maker) {
  FaceVertexDescriptor patch{OwnedArray(vxCreateDoubleMatrix(0, 0, vxComplexity::Real)),
                             OwnedArray(vxCreateDoubleMatrix(0, 2, vxComplexity::Real))};
  Doubles coordinates[3];
  // Each round takes at least the byte for the coordinate, so the loop ends.
  while (maker.hasInput()) {
    const std::size_t coordinate = maker.below(3);
    const OwnedArray data = maker.array();
    require(convert_XYZ_to_FaceVertex(patch, data.get(), coordinate));
    // Earlier data for the other coordinates stays in the patch, so the copies have to outlive the
    // round as well.
    coordinates[coordinate] = valuesOf(data);
    checkDescriptor(patch, coordinates);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ArrayMaker maker({data, size});
  const OwnedArray faces = maker.array();
  checkToXyz(faces, maker.array());
  checkToFaceVertex(maker);
  // Only `faces` is still alive here. The temporary vertices and all that the checks made must
  // have been released.
  require(host::liveArrayCount() == 1);
  return 0;
}
