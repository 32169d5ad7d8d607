/*
 * Declares the abstract interface between graphics objects and a renderer, with no rendering of
 * its own. The setters hand over state such as colour, line width, colormap or texture, and the
 * paint calls that follow carry mainly geometry and per-vertex data. Because a call such as
 * `paintLines` has no argument for the line width, an implementation must remember what was set,
 * and a caller must set it before painting. Colormaps and textures are made by the renderer
 * itself, then passed back to it through the setters.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gui/export.hpp"
#include "gui/geometry/base/UTF16String.hpp"
#include "gui/geometry/base/legacy_records.hpp"
#include "gui/geometry/drawing/renderer.hpp"

namespace gui_objects {

// Forward declarations are enough because the signatures below use these types only by pointer or
// reference. Code that builds or reads one needs its full header.
class Color4b;
class Point2f;
class Rectangle2i;

namespace font {
class Font;
class Interpreter;
}  // namespace font

/// What a renderer implements so that the graphics objects can paint through it. The library itself never calls it:
/// the codes of line caps and joins, and the `vertexValues` of a primitive, mean what those two sides agree on.
class GUI_API Draw2D {
 public:
  // Virtual, so that deleting a renderer through a `Draw2D*` also runs the destructor of the
  // derived class.
  virtual ~Draw2D() = default;

  virtual void setAntialiasing(bool enabled) = 0;
  virtual void setColor(const Color4b& color) = 0;
  virtual void setPointSize(float size) = 0;
  virtual void setLineWidth(float width) = 0;
  virtual void setLineSmoothing(bool enabled) = 0;
  // The parameter type holds 16 bits, so a wider pattern loses its upper bits on the way in:
  // 0x1F0F0 arrives as 0xF0F0.
  virtual void setLineStipple(std::uint16_t pattern, int factor) = 0;
  // Caps and joins are plain integers, unlike the marker clipping type, so the compiler does not
  // notice when a code of one kind is passed for the other.
  virtual void setLineCap(int cap) = 0;
  virtual void setLineJoin(int join) = 0;
  virtual void setSurfaceAttributes(const renderer::SurfaceAttributes& attributes) = 0;
  virtual void setTextSmoothing(bool enabled) = 0;
  virtual void setAlignVertexCenters(bool enabled) = 0;
  virtual void setTextAttributes(const renderer::TextAttributes& attributes) = 0;
  // A pointer, where the blits take their rectangle by reference, so the signature admits null and
  // an implementation must allow for it before dereferencing.
  virtual void setScissorRectangle(const Rectangle2i* rectangle) = 0;
  virtual void setMarkerClippingType(renderer::MarkerClippingType type) = 0;

  /// These two do not take ownership.
  virtual void setColormap(const renderer::Colormap* colormap) = 0;
  // Since the pointer is only borrowed, the texture must outlive every paint call that may still
  // read it.
  virtual void setTexture(const renderer::Texture* texture) = 0;

  /// A renderer usually leaves this to the handler that `font::Font::createTextHandler` makes.
  virtual void drawStrings(std::vector<UTF16String>& strings, const Point2f* position, const font::Font* font,
                           const font::Interpreter& interpreter, const Color4b& color, double rotation,
                           TextHorzAlign horizontal, TextVertAlign vertical, float pixelsPerPoint) = 0;

  // The points come as a bare pointer, so `count` must not exceed the length of that array. The
  // colour and texture data are references: a caller without such data still has to pass an object
  // for each.
  virtual void paintPoints(std::size_t count, const Point2f* points, const renderer::RGBAData& colors,
                           const renderer::ColorIndexData& colorIndices,
                           const renderer::TextureIndexData& textureIndices,
                           const renderer::SecondaryColorData& secondaryColors) = 0;
  // In the usual layout of these primitives, six vertices make three separate segments here, five
  // joined ones as a strip and six as a loop.
  virtual void paintLines(std::size_t count, const Point2f* vertices, const double* vertexValues,
                          const renderer::RGBAData& colors, const renderer::ColorIndexData& colorIndices,
                          const renderer::TextureIndexData& textureIndices,
                          const renderer::SecondaryColorData& secondaryColors) = 0;
  virtual void paintLineStrip(std::size_t count, const Point2f* vertices, const double* vertexValues,
                              const renderer::RGBAData& colors, const renderer::ColorIndexData& colorIndices,
                              const renderer::TextureIndexData& textureIndices,
                              const renderer::SecondaryColorData& secondaryColors) = 0;
  // The closing edge is implied. A loop that `clip_lineloop` has cut comes back as open pieces,
  // which belong in `paintLineStrip`; here each would gain an edge that was never part of the
  // outline.
  virtual void paintLineLoop(std::size_t count, const Point2f* vertices, const double* vertexValues,
                             const renderer::RGBAData& colors, const renderer::ColorIndexData& colorIndices,
                             const renderer::TextureIndexData& textureIndices,
                             const renderer::SecondaryColorData& secondaryColors) = 0;
  // In the usual layout, six vertices make two triangles here, but four as a strip or a fan, where
  // neighbours share vertices.
  virtual void paintTriangles(std::size_t count, const Point2f* vertices, const double* vertexValues,
                              const renderer::RGBAData& colors, const renderer::ColorIndexData& colorIndices,
                              const renderer::TextureIndexData& textureIndices,
                              const renderer::SecondaryColorData& secondaryColors) = 0;
  virtual void paintTriangleStrip(std::size_t count, const Point2f* vertices, const double* vertexValues,
                                  const renderer::RGBAData& colors, const renderer::ColorIndexData& colorIndices,
                                  const renderer::TextureIndexData& textureIndices,
                                  const renderer::SecondaryColorData& secondaryColors) = 0;
  virtual void paintTriangleFan(std::size_t count, const Point2f* vertices, const double* vertexValues,
                                const renderer::RGBAData& colors, const renderer::ColorIndexData& colorIndices,
                                const renderer::TextureIndexData& textureIndices,
                                const renderer::SecondaryColorData& secondaryColors) = 0;
  virtual void paintQuads(std::size_t count, const Point2f* vertices, const double* vertexValues,
                          const renderer::RGBAData& colors, const renderer::ColorIndexData& colorIndices,
                          const renderer::TextureIndexData& textureIndices,
                          const renderer::SecondaryColorData& secondaryColors) = 0;
  // By the usual convention a strip takes its vertices in pairs, so the outline of the first quad
  // runs 0, 1, 3, 2 and not 0, 1, 2, 3 as in `paintQuads`.
  virtual void paintQuadStrip(std::size_t count, const Point2f* vertices, const double* vertexValues,
                              const renderer::RGBAData& colors, const renderer::ColorIndexData& colorIndices,
                              const renderer::TextureIndexData& textureIndices,
                              const renderer::SecondaryColorData& secondaryColors) = 0;
  // One style holds for the whole call, so markers of different styles need separate calls.
  virtual void paintMarkers(std::size_t count, renderer::MarkerStyle style, const Point2f* positions,
                            const renderer::MarkerSizeData& sizes, const renderer::RGBAData& edgeColors,
                            const renderer::RGBAData& faceColors) = 0;

  virtual void blitTrue32(const Rectangle2i& target, const renderer::TruecolorImage& image) = 0;
  virtual void blitBitmap(const Rectangle2i& target, const renderer::Bitmap& bitmap) = 0;

  /// The caller owns what these two return.
  [[nodiscard]] virtual renderer::Colormap* createColormap(const Color4b* colors, std::size_t count) const = 0;
  // The pointer carries no length, so the array must hold `width` × `height` colours: 12 for a
  // texture of 4 × 3.
  [[nodiscard]] virtual renderer::Texture* createTexture(const Color4b* pixels, std::size_t width, std::size_t height,
                                                         renderer::Texture::InterpolationMode mode) const = 0;

  // Being const, an implementation cannot store this colour in an ordinary member for later use.
  virtual void clearBackground(std::size_t width, std::size_t height, float red, float green, float blue,
                               float alpha) const = 0;
  virtual void enableMerging(bool enabled) = 0;

 protected:
  Draw2D() = default;
};

}  // namespace gui_objects
