/*
 * Checks conversions between patches given as faces and vertices and patches given as separate x,
 * y and z data, in both directions. Arrays are built row by row and results are turned into short
 * strings, so that shape, values and null can be compared at once. The way back is incremental:
 * each call sets one coordinate of a descriptor and updates its faces, vertices and data counts
 * together. The failure tests require that a refused or failed call leaves the descriptor as it
 * was.
 */
#include "gui/g_util/patch_utils.hpp"

#include <string>

#include "gui/geometry/base/exceptions.hpp"
#include "gui/hostarray/array_access.hpp"
#include "host/array/char_arrays.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using namespace test_support;
using host::OwnedArray;

/// A real double array as "2x3: 1 2 3; 4 5 6", with any further planes beside the first.
std::string show(const OwnedArray& array) {
  if (!array) return "null";
  if (vxGetClassID(array.get()) != vxClassID::Double || vxIsComplex(array.get())) return "not real doubles";
  std::ostringstream text;
  // The exchange prints nothing before the first length and an x before the later ones.
  for (const char* separator = ""; const std::size_t length : host::dimensionsOf(array.get())) {
    text << std::exchange(separator, "x") << length;
  }
  const std::size_t rows = vxGetM(array.get());
  // The emptiness test also stops the loop for arrays with a huge row count and no columns, such
  // as the 2^60 by 0 faces used further down.
  for (std::size_t row = 0; row < rows && !vxIsEmpty(array.get()); ++row) {
    text << (row == 0 ? ':' : ';');
    for (std::size_t column = 0; column < vxGetN(array.get()); ++column) {
      text << ' ' << dataOf<double>(array.get())[column * rows + row];
    }
  }
  return text.str();
}

// The type_identity_t keeps T from being deduced from the list, so plain numbers give doubles
// unless a type is named. The first row sets the width, and the other rows must have the same
// length.
template <class T = double>
OwnedArray byRows(std::initializer_list<std::initializer_list<std::type_identity_t<T>>> rows) {
  OwnedArray array(createMatrix<T>(rows.size(), rows.size() == 0 ? 0 : rows.begin()->size()).release());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Values arrive by rows but are stored by columns, hence the stride of one whole column
    // between neighbours in a row.
    for (std::size_t j = 0; const T value : rows.begin()[i]) dataOf<T>(array.get())[j++ * rows.size() + i] = value;
  }
  return array;
}

OwnedArray zeros(std::size_t rows, std::size_t columns) {
  return OwnedArray(createMatrix<double>(rows, columns).release());
}
OwnedArray text() { return OwnedArray(vxCreateString("ab")); }
// The tens digit gives the coordinate and the units digit the vertex, so 23 is the second
// coordinate of vertex 3.
OwnedArray fourVertices() { return byRows({{11, 21}, {12, 22}, {13, 23}, {14, 24}}); }

std::string toXyz(const OwnedArray& faces, const OwnedArray& vertices, std::size_t coordinate) {
  return show(OwnedArray(convert_FaceVertex_to_XYZ(faces.get(), vertices.get(), coordinate)));
}

std::string toCData(std::size_t vertexCount, const OwnedArray& faces, const OwnedArray& colors) {
  return show(OwnedArray(convert_FaceVertexCData_to_CData(vertexCount, faces.get(), colors.get())));
}

TEST(FaceVertexToXyz, GivesEachFaceAColumnAndRepeatsTheLastCornerOfAShortOne) {
  // Face entries are vertex numbers from 1, cut to whole numbers, so 2.9 picks vertex 2. The first
  // NaN or number beyond the last vertex ends the face, and the rest of its column repeats the
  // last corner: {1, 2, NaN, 4} gives 21, 22, 22, 22, and the -1 after 4.5 is not looked at. A
  // face that ends at once is filled with zeros. The 2^60 faces without corners must not lead to
  // an allocation or a loop of that size.
  const std::pair<OwnedArray, const char*> cases[] = {
      {byRows({{1, 2, 3}, {4, 3, 1}}), "3x2: 21 24; 22 23; 23 21"},
      {byRows({{1, 2, kNaN, 4}}), "4x1: 21; 22; 22; 22"},
      {byRows({{3, 4}, {kNaN, 1}}), "2x2: 23 0; 24 0"},
      {byRows({{2.9, 4.5, -1.0}}), "3x1: 22; 22; 22"},
      {byRows<std::uint64_t>({{4, ~0ULL}}), "2x1: 24; 24"},
      {makeArray<float>({1, 2}, {3, 0, 1, 0}, vxComplexity::Complex), "2x1: 23; 21"},
      {zeros(0, 3), "3x0"},
      {zeros(1ULL << 60, 0), "0x1152921504606846976"},
      {nullptr, "null"},
  };
  for (const auto& [faces, expected] : cases) EXPECT_EQ(toXyz(faces, fourVertices(), 1), expected);
}

TEST(FaceVertexToXyz, GivesAPersistentArrayForACoordinateThatExists) {
  const OwnedArray faces = byRows({{1}});
  const OwnedArray wide = byRows<std::int8_t>({{-1, -2, -3, -4}});
  EXPECT_EQ(toXyz(faces, wide, 2), "1x1: -3");
  // The vertices do have a fourth column, but coordinates run from 0 to 2.
  EXPECT_EQ(toXyz(faces, wide, 3), "null");
  EXPECT_EQ(toXyz(faces, fourVertices(), 2), "null");
  EXPECT_EQ(toXyz(faces, nullptr, 0), "null");
  const OwnedArray x(convert_FaceVertex_to_XYZ(faces.get(), wide.get(), 0));
  EXPECT_EQ(vxGetArrayScope(x.get()), host::kPersistentScope);
}

TEST(FaceVertexToCData, SpreadsPerVertexColoursOverTheCorners) {
  // The three faces are complete, cut short after vertex 2, and ended at once, so their colours
  // are both corners, a repeated 255 and zeros.
  const OwnedArray faces = byRows({{1, 2}, {2, kNaN}, {kNaN, 1}});
  EXPECT_EQ(toCData(2, faces, byRows<std::uint8_t>({{7}, {255}})), "2x3: 7 255 0; 255 255 0");
  // Three colour columns become three planes. The printed rows show the planes side by side, three
  // faces to each.
  EXPECT_EQ(toCData(2, faces, byRows({{1, 3, 5}, {2, 4, 6}})), "2x3x3: 1 2 0 3 4 0 5 6 0; 2 2 0 4 4 0 6 6 0");
  EXPECT_EQ(toCData(0, zeros(0, 0), zeros(0, 0)), "0x0x3");
  EXPECT_EQ(toCData(2, nullptr, zeros(2, 1)), "null");
  EXPECT_EQ(toCData(2, faces, nullptr), "null");
}

TEST(FaceVertexToCData, SharesAnyOtherColours) {
  // Two colour rows do not match the six vertices, so the colours are not per vertex and the faces
  // are not read; null is accepted here. Only the new array gets the 2x1x3 shape, although both
  // share one buffer.
  const OwnedArray colors = byRows({{1, 3, 5}, {2, 4, 6}});
  const OwnedArray copy(convert_FaceVertexCData_to_CData(6, nullptr, colors.get()));
  EXPECT_EQ(vxGetData(copy.get()), vxGetData(colors.get()));
  EXPECT_EQ(show(copy), "2x1x3: 1 3 5; 2 4 6");
  EXPECT_EQ(show(colors), "2x3: 1 3 5; 2 4 6");
  EXPECT_EQ(toCData(6, nullptr, byRows({{1}, {2}})), "2x1: 1; 2");
}

TEST(FaceVertexConversions, RejectWhatTheyCannotReadAndLeakNothing) {
  host::Session session;
  const LeakCheck leakCheck;
  // An entry that is reached and falls below 1 is an error, not the end of a face; 0.9 is cut to 0
  // and so belongs here. The check holds even when there are no vertices.
  for (const double entry : {0.0, 0.9, -1.0, -kInf}) {
    EXPECT_THROW(toXyz(byRows({{1, entry}}), fourVertices(), 1), InvalidArrayShapeException) << entry;
    EXPECT_THROW(toCData(4, byRows({{1, entry}}), zeros(4, 3)), InvalidArrayShapeException) << entry;
    EXPECT_THROW(toXyz(byRows({{entry}}), zeros(0, 2), 1), InvalidArrayShapeException) << entry;
  }
  const OwnedArray face = byRows({{1}});
  for (const std::size_t columns : {0, 2, 4}) {
    EXPECT_THROW(toCData(4, face, zeros(4, columns)), InvalidArrayShapeException) << columns;
  }
  EXPECT_THROW(toXyz(text(), fourVertices(), 0), InvalidArrayClassException);
  EXPECT_THROW(toCData(4, text(), zeros(4, 1)), InvalidArrayClassException);
  EXPECT_THROW(toXyz(face, text(), 0), InvalidArrayClassException);
  // The face has no corner to look up, so the class of the vertices is never examined.
  EXPECT_EQ(toXyz(byRows({{kNaN}}), text(), 0), "1x1: 0");
  EXPECT_EQ(errorIdOf([&] { toCData(4, face, text()); }), "VORLAN:gui:patch_utils:FaceVertexCDataInvalidDataType");

  expectEachAllocationFailureThrows<std::bad_alloc>(session, [&] {
    toXyz(face, fourVertices(), 0);
    toCData(4, face, zeros(4, 3));
    toCData(4, face, zeros(1, 3));
  });
}

FaceVertexDescriptor blankPatch() { return {zeros(0, 0), zeros(0, 2)}; }

std::string show(const FaceVertexDescriptor& patch) {
  return show(patch.faces) + " | " + show(patch.vertices) + " | " + testing::PrintToString(patch.dataCounts);
}

TEST(XyzToFaceVertex, FollowsEachCoordinateAsItIsSet) {
  struct Step {
    std::size_t coordinate;
    OwnedArray data;
    const char* faces;
    const char* vertices;
  };
  // The steps act on one descriptor in turn, so each expectation includes what earlier steps left.
  // The vertices have as many rows as the largest data count, with NaN below shorter data: two y
  // values beside three x values still give 3 rows. Matrix data gives one face per column, and
  // vector data a single face. Setting z adds a third column, and emptying it removes that column
  // again. The fill is a NaN with its sign set, which prints as -nan.
  const Step steps[] = {
      {2, zeros(0, 0), "1x0", "0x2"},
      {0, byRows({{1, 2, 3}}), "1x0", "3x2: 1 -nan; 2 -nan; 3 -nan"},
      {1, byRows<std::uint8_t>({{4}, {5}, {6}}), "1x3: 1 2 3", "3x2: 1 4; 2 5; 3 6"},
      {1, byRows({{7, 8}}), "1x2: 1 2", "3x2: 1 7; 2 8; 3 -nan"},
      {0, byRows({{1, 3}, {2, 4}}), "2x2: 1 2; 3 4", "4x2: 1 7; 2 8; 3 -nan; 4 -nan"},
      {1, byRows({{5, 7}, {6, 8}}), "2x2: 1 2; 3 4", "4x2: 1 5; 2 6; 3 7; 4 8"},
      {2, zeros(0, 0), "2x2: 1 2; 3 4", "4x2: 1 5; 2 6; 3 7; 4 8"},
      {2, byRows({{9, 9}}), "1x4: 1 2 3 4", "4x3: 1 5 9; 2 6 9; 3 7 -nan; 4 8 -nan"},
      {0, byRows({{1, 2, 3, 0}}), "1x4: 1 2 3 4", "4x3: 1 5 9; 2 6 9; 3 7 -nan; 0 8 -nan"},
      {0, byRows({{1, 2, 3}}), "1x2: 1 2", "4x3: 1 5 9; 2 6 9; 3 7 -nan; -nan 8 -nan"},
      {1, byRows({{4, 5, 6}}), "1x2: 1 2", "3x3: 1 4 9; 2 5 9; 3 6 -nan"},
      {2, zeros(0, 0), "1x3: 1 2 3", "3x2: 1 4; 2 5; 3 6"},
      {0, makeArray({1, 1}, {7.0, 8.0}, vxComplexity::Complex), "1x1: 1", "3x2: 7 4; -nan 5; -nan 6"},
      {1, zeros(0, 1ULL << 60), "1152921504606846976x0", "1x2: 7 -nan"},
  };
  FaceVertexDescriptor patch = blankPatch();
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "step " << &step - steps);
    ASSERT_TRUE(convert_XYZ_to_FaceVertex(patch, step.data.get(), step.coordinate));
    EXPECT_EQ(show(patch.faces), step.faces);
    EXPECT_EQ(show(patch.vertices), step.vertices);
    EXPECT_EQ(patch.dataCounts[step.coordinate], vxGetElementCount(step.data.get()));
  }
}

TEST(XyzToFaceVertex, TakesTheDescriptorsOwnArrayAsData) {
  FaceVertexDescriptor patch{zeros(0, 0), byRows({{1, 3}, {2, 4}}), {2, 2, 0}};
  // The data is the very array being replaced, so its values must be read before the old vertices
  // are released. All four elements become x, while the two old y values stay and are padded.
  ASSERT_TRUE(convert_XYZ_to_FaceVertex(patch, patch.vertices.get(), 0));
  EXPECT_EQ(show(patch), "2x2: 1 2; 3 4 | 4x2: 1 3; 2 4; 3 -nan; 4 -nan | { 4, 2, 0 }");
}

TEST(XyzToFaceVertex, RefusesADescriptorOutsideItsInvariant) {
  // The vertices must be real doubles with 2 or 3 columns and exactly as many rows as the largest
  // data count. Counts of {2, 0, 0} are too small for 3 rows, and {3, 4, 0} too large.
  FaceVertexDescriptor patches[] = {
      {nullptr, zeros(0, 2)},
      {zeros(0, 0), nullptr},
      {zeros(0, 0), zeros(0, 1)},
      {zeros(0, 0), zeros(0, 4)},
      {zeros(0, 0), zeros(3, 2), {2, 0, 0}},
      {zeros(0, 0), zeros(3, 2), {3, 4, 0}},
      {zeros(0, 0), makeArray<float>({0, 2}, {})},
      {zeros(0, 0), makeArray({0, 2}, {}, vxComplexity::Complex)},
  };
  for (FaceVertexDescriptor& patch : patches) {
    const std::string before = show(patch);
    EXPECT_FALSE(convert_XYZ_to_FaceVertex(patch, zeros(2, 2).get(), 0)) << before;
    EXPECT_EQ(show(patch), before);
  }
}

TEST(XyzToFaceVertex, NoFailureChangesTheDescriptor) {
  host::Session session;
  const LeakCheck leakCheck;
  FaceVertexDescriptor patch = blankPatch();
  const std::string before = show(patch);
  // Built before any failure is armed, so the counted allocations are those of the conversion.
  const OwnedArray data = zeros(3, 2);
  EXPECT_FALSE(convert_XYZ_to_FaceVertex(patch, data.get(), 3));
  EXPECT_FALSE(convert_XYZ_to_FaceVertex(patch, nullptr, 0));
  EXPECT_EQ(errorIdOf([&] { convert_XYZ_to_FaceVertex(patch, text().get(), 0); }),
            "VORLAN:gui:patch_utils:XYZInvalidDataType");
  // Each of the two new arrays takes two allocations.
  for (std::size_t n = 1; n <= 4; ++n) {
    session.failAllocation(n);
    EXPECT_THROW(convert_XYZ_to_FaceVertex(patch, data.get(), 0), std::bad_alloc);
  }
  EXPECT_EQ(show(patch), before);
}

}  // namespace
}  // namespace gui_objects
