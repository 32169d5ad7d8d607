#pragma once

#include <cstdint>

#include "gui/export.hpp"
#include "gui/geometry/base/legacy_records.hpp"

struct RenderEngine_tag;

/// The back ends define the other values.
enum class LineTypes : std::int32_t { Solid };

namespace gui_objects {

/// The base of a back end's drawing state for a window. The window record owns it.
class GUI_API GraphicsContext {
 public:
  GraphicsContext() = default;
  GraphicsContext(const GraphicsContext&) = default;
  GraphicsContext& operator=(const GraphicsContext&) = default;
  virtual ~GraphicsContext() = default;

  virtual bool needsControlTemplateRegion() const { return false; }

  /// The engine is not owned.
  virtual void setRenderEngine(RenderEngine_tag* engine) { renderEngine_ = engine; }
  virtual RenderEngine_tag* getRenderEngine() { return renderEngine_; }
  virtual void setCurrentPoint(const zqpoint& point) { currentPoint_ = point; }
  virtual zqpoint getCurrentPoint() const { return currentPoint_; }
  virtual void setLineWidth(double width) { lineWidth_ = width; }
  virtual double getLineWidth() { return lineWidth_; }
  virtual void setLineType(LineTypes type) { lineType_ = type; }
  virtual LineTypes getLineType() { return lineType_; }

  /// Its meaning is between the host and the back end: this library never calls it.
  virtual void backEndOperation() = 0;

 private:
  RenderEngine_tag* renderEngine_ = nullptr;
  zqpoint currentPoint_{};
  double lineWidth_ = 1;
  LineTypes lineType_ = LineTypes::Solid;
};

}  // namespace gui_objects
