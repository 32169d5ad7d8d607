#pragma once

#include "gui/export.hpp"

namespace gui_objects {

class Point2i;
class Rectangle2i;
class Vector2i;

/// A set of pixels, such as the part of a window that needs repainting. The host implements it.
class GUI_API RegionBase {
 public:
  virtual ~RegionBase() = default;

  virtual bool isEmpty() const = 0;
  virtual Rectangle2i getBounds() const = 0;
  virtual bool contains(const Point2i& pixel) const = 0;
  virtual bool intersects(const Rectangle2i& rectangle) const = 0;
  virtual bool equals(const RegionBase& other) const = 0;

  virtual void clear() = 0;
  virtual void setRectangle(const Rectangle2i& rectangle) = 0;
  virtual void translate(const Vector2i& by) = 0;
  virtual void unite(const RegionBase& other) = 0;
  virtual void intersect(const RegionBase& other) = 0;
  virtual void subtract(const RegionBase& other) = 0;

 protected:
  RegionBase() = default;
};

}  // namespace gui_objects
