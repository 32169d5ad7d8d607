/*
 * Gives each drawing call declared here an empty body and each create call a null result. No
 * setting is kept, so a colour or line width set earlier has no effect on a later paint call, and
 * the calls may come in any order. A derived class that needs such state must record it in its own
 * overrides.
 */
#pragma once

#include "gui/export.hpp"
#include "gui/geometry/drawing/Draw2D.hpp"

namespace gui_objects::test {

/// Draws nothing and creates nothing. A test derives from it and overrides what it wants to watch.
class GUI_API NullDraw2D : public Draw2D {
 public:
  // Parameters are unnamed because no body reads them. With `override`, the build fails if a
  // signature drifts from the one in Draw2D, instead of quietly declaring an unrelated method.
  void setAntialiasing(bool) override {}
  void setColor(const Color4b&) override {}
  void setPointSize(float) override {}
  void setLineWidth(float) override {}
  void setLineSmoothing(bool) override {}
  void setLineStipple(std::uint16_t, int) override {}
  void setLineCap(int) override {}
  void setLineJoin(int) override {}
  void setSurfaceAttributes(const renderer::SurfaceAttributes&) override {}
  void setTextSmoothing(bool) override {}
  void setAlignVertexCenters(bool) override {}
  void setTextAttributes(const renderer::TextAttributes&) override {}
  // The pointer is not followed, so null is accepted here, as it is in setColormap and setTexture
  // below.
  void setScissorRectangle(const Rectangle2i*) override {}
  void setMarkerClippingType(renderer::MarkerClippingType) override {}
  void setColormap(const renderer::Colormap*) override {}
  void setTexture(const renderer::Texture*) override {}
  // The strings arrive by non-const reference but come back unchanged.
  void drawStrings(std::vector<UTF16String>&, const Point2f*, const font::Font*, const font::Interpreter&,
                   const Color4b&, double, TextHorzAlign, TextVertAlign, float) override {}
  // Here and in the other paint methods the count and arrays are ignored, so a count need not
  // match its array and the pointers may be null.
  void paintPoints(std::size_t, const Point2f*, const renderer::RGBAData&, const renderer::ColorIndexData&,
                   const renderer::TextureIndexData&, const renderer::SecondaryColorData&) override {}
  void paintLines(std::size_t, const Point2f*, const double*, const renderer::RGBAData&,
                  const renderer::ColorIndexData&, const renderer::TextureIndexData&,
                  const renderer::SecondaryColorData&) override {}
  void paintLineStrip(std::size_t, const Point2f*, const double*, const renderer::RGBAData&,
                      const renderer::ColorIndexData&, const renderer::TextureIndexData&,
                      const renderer::SecondaryColorData&) override {}
  void paintLineLoop(std::size_t, const Point2f*, const double*, const renderer::RGBAData&,
                     const renderer::ColorIndexData&, const renderer::TextureIndexData&,
                     const renderer::SecondaryColorData&) override {}
  void paintTriangles(std::size_t, const Point2f*, const double*, const renderer::RGBAData&,
                      const renderer::ColorIndexData&, const renderer::TextureIndexData&,
                      const renderer::SecondaryColorData&) override {}
  void paintTriangleStrip(std::size_t, const Point2f*, const double*, const renderer::RGBAData&,
                          const renderer::ColorIndexData&, const renderer::TextureIndexData&,
                          const renderer::SecondaryColorData&) override {}
  void paintTriangleFan(std::size_t, const Point2f*, const double*, const renderer::RGBAData&,
                        const renderer::ColorIndexData&, const renderer::TextureIndexData&,
                        const renderer::SecondaryColorData&) override {}
  void paintQuads(std::size_t, const Point2f*, const double*, const renderer::RGBAData&,
                  const renderer::ColorIndexData&, const renderer::TextureIndexData&,
                  const renderer::SecondaryColorData&) override {}
  void paintQuadStrip(std::size_t, const Point2f*, const double*, const renderer::RGBAData&,
                      const renderer::ColorIndexData&, const renderer::TextureIndexData&,
                      const renderer::SecondaryColorData&) override {}
  void paintMarkers(std::size_t, renderer::MarkerStyle, const Point2f*, const renderer::MarkerSizeData&,
                    const renderer::RGBAData&, const renderer::RGBAData&) override {}
  void blitTrue32(const Rectangle2i&, const renderer::TruecolorImage&) override {}
  void blitBitmap(const Rectangle2i&, const renderer::Bitmap&) override {}
  // The result is null whatever the colours or count, so a test whose code uses the colormap must
  // override this. The override has to be const as well.
  renderer::Colormap* createColormap(const Color4b*, std::size_t) const override { return nullptr; }
  // Null even for a valid size and mode. An override could return a PixelBuffer, which is a
  // Texture.
  renderer::Texture* createTexture(const Color4b*, std::size_t, std::size_t,
                                   renderer::Texture::InterpolationMode) const override {
    return nullptr;
  }
  // Const like the create methods, so an override that counts its calls needs a mutable member or
  // a counter outside the object.
  void clearBackground(std::size_t, std::size_t, float, float, float, float) const override {}
  void enableMerging(bool) override {}
};

}  // namespace gui_objects::test
