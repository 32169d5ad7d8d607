/*
 * Holds the vertices of a primitive in clip space with an outcode for each and their optional
 * attributes, all in a VertexStore that the container owns through a pointer. Setting the vertices
 * or changing the planes computes the outcodes, and the accept and reject tests rest on these
 * alone. Clipping fills one container from another, either with copies of vertices or with points
 * on edges, whose position calculate_line_t finds. Projection is a separate step, and its flag is
 * set once every vertex has passed.
 */
#include "gui/geometry/clipping/VertexVector.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include "gui/geometry/clipping/VertexStore.hpp"
#include "gui/geometry/shapes/Plane3d.hpp"

namespace gui_objects {

// The codes go through outcodeOf, so `clipToViewVolume` has to be set before this runs. When it is
// off, the six low bits are masked away: a code of 65 (bits 0 and 6) is stored as 64, which leaves
// just the first user plane.
void VertexStore::computeOutcodes(const Plane3d* const* planes) {
  // transform writes through begin() and does not grow its target.
  outcodes.values.resize(size());
  std::ranges::transform(vertices.values, outcodes.values.begin(),
                         [&](const Point4d& vertex) { return outcodeOf(vertex, planes); });
}

bool VertexStore::project() {
  // Every w is tested before the first write, so a failing call leaves an earlier projection and
  // its flag as they were.
  if (std::ranges::any_of(vertices.values, [](const Point4d& vertex) { return vertex.getW() <= 0; })) return false;
  projectedVertices.values.resize(size());
  inverseW.values.resize(size());
  for (std::size_t i = 0; i < size(); ++i)
    projectedVertices.values[i] = vertices.values[i].project(&inverseW.values[i]);
  isProjected = true;
  return true;
}

// Default initialization still runs the member initializers of VertexStore, so a new container is
// not projected and clips to the view volume.
VertexVector::VertexVector() : store_(std::make_unique_for_overwrite<VertexStore>()) {}

VertexVector::VertexVector(std::size_t count, const Point4d* points, const Plane3d* const* planes,
                           bool clipToViewVolume)
    : VertexVector() {
  store_->clipToViewVolume = clipToViewVolume;
  store_->vertices.setPerVertex(points, count);
  store_->computeOutcodes(planes);
}

VertexVector::VertexVector(std::vector<Point4d> points, std::vector<Color4b> colors, std::vector<Point3d> normals,
                           std::vector<Point2f> texCoords, const Plane3d* const* planes, bool clipToViewVolume)
    : VertexVector() {
  reset(std::move(points), std::move(colors), std::move(normals), std::move(texCoords), planes, clipToViewVolume);
}

VertexVector::VertexVector(std::vector<Point4d> points, std::vector<Color4b> colors, std::vector<Point3d> normals,
                           std::vector<Point2f> texCoords, std::vector<float> sizes, const Plane3d* const* planes,
                           bool clipToViewVolume)
    : VertexVector(std::move(points), std::move(colors), std::move(normals), std::move(texCoords), planes,
                   clipToViewVolume) {
  store_->sizes.values = std::move(sizes);
}

// The outcodes are copied, not computed, so they still describe the planes that `source` was
// tested against. The flag is copied with the projection, so a subset of projected vertices needs
// no project() of its own.
VertexVector::VertexVector(const VertexVector& source, std::size_t count, const std::size_t* indices) : VertexVector() {
  const auto pick = [chosen = std::span(indices, count)](auto& ours, const auto& theirs) {
    ours.assignSubset(theirs, chosen);
  };
  VertexStore::forEachCarriedAttribute(pick, *store_, *source.store_);
  pick(store_->projectedVertices, source.store_->projectedVertices);
  pick(store_->inverseW, source.store_->inverseW);
  store_->isProjected = source.isProjected();
}

VertexVector::VertexVector(const VertexVector& other) : store_(std::make_unique<VertexStore>(*other.store_)) {}

VertexVector::VertexVector(VertexVector&& other) noexcept = default;

// The copy is complete before anything here changes, so an exception while copying leaves this
// container as it was, and self-assignment works.
VertexVector& VertexVector::operator=(const VertexVector& other) { return *this = VertexVector(other); }

// `other` receives the former contents of this container. Only pointers are exchanged, so the
// target may itself have been moved from.
VertexVector& VertexVector::operator=(VertexVector&& other) noexcept {
  swap(other);
  return *this;
}

// Defined here because the deleter of unique_ptr needs VertexStore to be complete, and the header
// only declares it.
VertexVector::~VertexVector() = default;

void VertexVector::reset(std::vector<Point4d> points, std::vector<Color4b> colors, std::vector<Point3d> normals,
                         std::vector<Point2f> texCoords, const Plane3d* const* planes, bool clipToViewVolume) {
  // The arguments do not cover every attribute. Without this, color indices, secondary colors,
  // sizes and the projection of the previous vertices would remain beside the new ones.
  store_->clear();
  store_->clipToViewVolume = clipToViewVolume;
  store_->vertices.values = std::move(points);
  store_->colors.values = std::move(colors);
  store_->normals.values = std::move(normals);
  store_->textureCoords.values = std::move(texCoords);
  // Comes last because it reads both the new vertices and `clipToViewVolume`.
  store_->computeOutcodes(planes);
}

void VertexVector::reset(std::vector<Point4d> points, std::vector<Color4b> colors, std::vector<Point3d> normals,
                         std::vector<Point2f> texCoords, std::vector<float> sizes, const Plane3d* const* planes,
                         bool clipToViewVolume) {
  reset(std::move(points), std::move(colors), std::move(normals), std::move(texCoords), planes, clipToViewVolume);
  // The inner reset() empties the sizes, so they have to be set after it.
  store_->sizes.values = std::move(sizes);
}

void VertexVector::resetPlanes(const Plane3d* const* planes) {
  store_->computeOutcodes(planes);
  // Just the flag is dropped; the projected values remain in the store until they are overwritten
  // or cleared.
  store_->isProjected = false;
}

void VertexVector::clear() noexcept { store_->clear(); }

void VertexVector::addRGBAColor(const Color4b& color) { store_->colors.setOverall(color); }

void VertexVector::addColorIndex(const float& index) { store_->colorIndices.setOverall(index); }

void VertexVector::addNormal(const Point3d& normal) { store_->normals.setOverall(normal); }

void VertexVector::addTextureCoord(const Point2f& coord) { store_->textureCoords.setOverall(coord); }

void VertexVector::addAmbientDiffuseSecondaryColor(const Point3f& color) {
  store_->ambientDiffuseColors.setOverall(color);
}

void VertexVector::addSpecularSecondaryColor(const Point3f& color) { store_->specularColors.setOverall(color); }

// The number of values comes from the vertices, so these must be in place before a per-vertex
// attribute is added here or in the functions below.
void VertexVector::addRGBAColors(const Color4b* colors) { store_->colors.setPerVertex(colors, getSize()); }

void VertexVector::addColorIndices(const float* indices) { store_->colorIndices.setPerVertex(indices, getSize()); }

void VertexVector::addNormals(const Point3d* normals) { store_->normals.setPerVertex(normals, getSize()); }

void VertexVector::addTextureCoords(const Point2f* coords) { store_->textureCoords.setPerVertex(coords, getSize()); }

void VertexVector::addAmbientDiffuseSecondaryColors(const Point3f* colors) {
  store_->ambientDiffuseColors.setPerVertex(colors, getSize());
}

void VertexVector::addSpecularSecondaryColors(const Point3f* colors) {
  store_->specularColors.setPerVertex(colors, getSize());
}

void VertexVector::addVertex(const VertexVector& source, std::size_t index) {
  store_->addVertex(*source.store_, index);
}

// A point between the ends gets its outcode from `planes` and from the `clipToViewVolume` of this
// container, not from that of `source`.
void VertexVector::clipVertexToFraction(const VertexVector& source, std::size_t i0, std::size_t i1, double t,
                                        const Plane3d* const* planes) {
  store_->addEdgePoint(*source.store_, i0, i1, t, planes);
}

// A plane that does not exist has the fraction 0, so the result is then a copy of vertex `i0`.
void VertexVector::clipVertexToPlane(const VertexVector& source, std::size_t i0, std::size_t i1, std::size_t plane,
                                     const Plane3d* const* planes) {
  clipVertexToFraction(source, i0, i1, source.getPlaneFraction(i0, i1, plane, planes), planes);
}

void VertexVector::project() {
  if (!store_->project()) throw InvalidWException();
}

bool VertexVector::isProjected() const noexcept { return store_->isProjected; }

std::size_t VertexVector::getSize() const noexcept { return store_->size(); }

const Point3d* VertexVector::getProjectedVertices() const noexcept { return store_->projectedVertices.data(); }

const double* VertexVector::getInverseWCoords() const noexcept { return store_->inverseW.data(); }

const Color4b* VertexVector::getRGBAColors() const noexcept { return store_->colors.data(); }

const float* VertexVector::getColorIndices() const noexcept { return store_->colorIndices.data(); }

const Point3d* VertexVector::getNormals() const noexcept { return store_->normals.data(); }

const Point2f* VertexVector::getTextureCoords() const noexcept { return store_->textureCoords.data(); }

const float* VertexVector::getSizeData() const noexcept { return store_->sizes.data(); }

const Point3f* VertexVector::getAmbientDiffuseSecondaryColors() const noexcept {
  return store_->ambientDiffuseColors.data();
}

const Point3f* VertexVector::getSpecularSecondaryColors() const noexcept { return store_->specularColors.data(); }

std::uint16_t VertexVector::getOutcode(std::size_t index) const { return store_->outcodes.at(index); }

double VertexVector::getPlaneFraction(std::size_t i0, std::size_t i1, std::size_t plane,
                                      const Plane3d* const* planes) const {
  return store_->planeFraction(i0, i1, plane, planes);
}

// An empty container is accepted, as no bit is set, and also rejected, as it has fewer than two
// vertices.
bool VertexVector::getAccept() const noexcept { return store_->outcodeUnion() == 0; }

// A bit survives the loop when every vertex has it. Outcodes 1 and 3 share bit 0 and are rejected;
// 1 and 2 share none, so they are neither rejected nor accepted.
bool VertexVector::getReject() const noexcept {
  unsigned shared = ~0U;
  for (const std::uint16_t outcode : store_->outcodes.values) shared &= outcode;
  return store_->outcodes.values.size() < 2 || shared != 0;
}

double calculate_line_t(const Point4d& p0, const Point4d& p1, std::size_t plane,
                        const Plane3d* const* planes) noexcept {
  if (plane < kViewPlaneCount) {
    // Planes 0 and 1 bound axis 0, 2 and 3 axis 1, 4 and 5 axis 2. On the even one the coordinate
    // equals -w, on the odd one w.
    const std::size_t axis = plane / 2;
    const double along = p0[axis] - p1[axis];
    const double alongW = p0.getW() - p1.getW();
    const bool isLowerBound = plane % 2 == 0;
    // Solves p + w = 0 or p - w = 0 along the line, without dividing by w first. From x = 0 to x =
    // 2 with w = 1, plane 1 gives (0 - 1) / (-2 - 0) = 0.5, where x is 1.
    return isLowerBound ? (p0[axis] + p0.getW()) / (along + alongW) : (p0[axis] - p0.getW()) / (along - alongW);
  }
  // A null array, a null entry and a number past the last user plane all end in the null pointer.
  const Plane3d* const userPlane = planes && plane < kClipPlaneCount ? planes[plane - kViewPlaneCount] : nullptr;
  if (!userPlane) return 0;
  const double start = userPlane->evaluate(p0);
  // Values of 2 at `p0` and -6 at `p1` give -2 / -8 = 0.25.
  return (0 - start) / (userPlane->evaluate(p1) - start);
}

}  // namespace gui_objects
