#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gui/export.hpp"
#include "gui/geometry/drawing/Color.hpp"
#include "gui/geometry/shapes/Point.hpp"

namespace gui_objects {

struct VertexStore;

/// The vertices of a primitive in clip space, with their outcodes and their attributes.
///
/// An attribute is absent, has a value for each vertex, or has one overall value. `planes` is always the user clip
/// planes as `Point4d::calculateOutcodes` takes them, and a `plane` is the number of its outcode bit.
///
/// Misuse throws the tags of `vertex_vector`: InvalidIndexException for an index beyond the vertices or beyond an
/// attribute's values, and BindingMismatchException for adding per-vertex values to an overall attribute. A call that
/// throws may have changed some attributes already.
class GUI_API VertexVector {
 public:
  VertexVector();

  /// Without `clipToViewVolume` the outcodes that this container computes tell of the user planes alone.
  VertexVector(std::size_t count, const Point4d* points, const Plane3d* const* planes, bool clipToViewVolume);

  /// These two take the vectors over. An empty one leaves its attribute absent; the lengths are not compared.
  VertexVector(std::vector<Point4d> points, std::vector<Color4b> colors, std::vector<Point3d> normals,
               std::vector<Point2f> texCoords, const Plane3d* const* planes, bool clipToViewVolume);
  VertexVector(std::vector<Point4d> points, std::vector<Color4b> colors, std::vector<Point3d> normals,
               std::vector<Point2f> texCoords, std::vector<float> sizes, const Plane3d* const* planes,
               bool clipToViewVolume);

  /// The vertices of `source` at `indices`, with their projection but without their sizes. It clips to the view volume.
  VertexVector(const VertexVector& source, std::size_t count, const std::size_t* indices);

  /// Copies are deep. A container that was moved from may only be assigned to or destroyed.
  VertexVector(const VertexVector& other);
  VertexVector(VertexVector&& other) noexcept;
  VertexVector& operator=(const VertexVector& other);
  VertexVector& operator=(VertexVector&& other) noexcept;
  ~VertexVector();

  /// These two replace everything, as the constructors with the same arguments would.
  void reset(std::vector<Point4d> points, std::vector<Color4b> colors, std::vector<Point3d> normals,
             std::vector<Point2f> texCoords, const Plane3d* const* planes, bool clipToViewVolume);
  void reset(std::vector<Point4d> points, std::vector<Color4b> colors, std::vector<Point3d> normals,
             std::vector<Point2f> texCoords, std::vector<float> sizes, const Plane3d* const* planes,
             bool clipToViewVolume);

  /// Computes the outcodes anew. The container no longer counts as projected.
  void resetPlanes(const Plane3d* const* planes);

  /// Drops the vertices and every attribute. Only the choice of `clipToViewVolume` stays.
  void clear() noexcept;
  void swap(VertexVector& other) noexcept { store_.swap(other.store_); }

  /// These make the attribute one overall value, whatever it held.
  void addRGBAColor(const Color4b& color);
  void addColorIndex(const float& index);
  void addNormal(const Point3d& normal);
  void addTextureCoord(const Point2f& coord);
  void addAmbientDiffuseSecondaryColor(const Point3f& color);
  void addSpecularSecondaryColor(const Point3f& color);

  /// These copy `getSize()` values. They throw AppendException when the vertices have such values already.
  void addRGBAColors(const Color4b* colors);
  void addColorIndices(const float* indices);
  void addNormals(const Point3d* normals);
  void addTextureCoords(const Point2f* coords);
  void addAmbientDiffuseSecondaryColors(const Point3f* colors);
  void addSpecularSecondaryColors(const Point3f* colors);

  /// Appends a vertex of `source`. This and the two below leave out its projection and its size.
  void addVertex(const VertexVector& source, std::size_t index);

  /// Appends the point at `t` on the edge from `i0` to `i1` of `source`, with every attribute interpolated. At exactly
  /// 0 and 1 it is a copy of that end, outcode included. Normals are not renormalized.
  void clipVertexToFraction(const VertexVector& source, std::size_t i0, std::size_t i1, double t,
                            const Plane3d* const* planes);

  /// Appends the point where that edge crosses `plane`.
  void clipVertexToPlane(const VertexVector& source, std::size_t i0, std::size_t i1, std::size_t plane,
                         const Plane3d* const* planes);

  /// Divides every vertex by its w. Changes nothing and throws InvalidWException when a w is 0 or less.
  void project();
  bool isProjected() const noexcept;

  std::size_t getSize() const noexcept;

  /// These give the first value, or null for an absent attribute. They last until the container changes.
  const Point3d* getProjectedVertices() const noexcept;
  const double* getInverseWCoords() const noexcept;
  const Color4b* getRGBAColors() const noexcept;
  const float* getColorIndices() const noexcept;
  const Point3d* getNormals() const noexcept;
  const Point2f* getTextureCoords() const noexcept;
  const float* getSizeData() const noexcept;
  const Point3f* getAmbientDiffuseSecondaryColors() const noexcept;
  const Point3f* getSpecularSecondaryColors() const noexcept;

  std::uint16_t getOutcode(std::size_t index) const;

  /// `calculate_line_t` for the edge from vertex `i0` to vertex `i1`.
  double getPlaneFraction(std::size_t i0, std::size_t i1, std::size_t plane, const Plane3d* const* planes) const;

  /// Whether no plane cuts off any vertex.
  bool getAccept() const noexcept;

  /// Whether one plane cuts off all the vertices, or there are fewer than two.
  bool getReject() const noexcept;

 private:
  friend struct VertexStore;

  std::unique_ptr<VertexStore> store_;
};

/// Where the line from `p0` (at 0) to `p1` (at 1) crosses a clip plane: 0 to 5 bound the view volume and 6 to 11 are
/// the user's. It is 0 for a plane that does not exist, and not finite for a parallel line.
GUI_API double calculate_line_t(const Point4d& p0, const Point4d& p1, std::size_t plane,
                                const Plane3d* const* planes) noexcept;

/// a + t (b - a), computed in doubles.
constexpr float interpolate(double t, const float& a, const float& b) noexcept {
  return static_cast<float>((double{b} - a) * t + a);
}

}  // namespace gui_objects
