#pragma once

#include "gui/export.hpp"

struct WinRec_tag;

// A back end makes one object of each of these classes, which publishes itself as the instance. Destroying any object
// of a class, published or not, leaves that class without an instance. The meaning of the pure operations is between
// the host and the back end: this library never calls them.

class GUI_API RootMethods {
 public:
  /// A copy is not published.
  RootMethods(const RootMethods&) = default;
  RootMethods& operator=(const RootMethods&) = default;

  virtual void backEndOperation1() = 0;
  virtual void backEndOperation2() = 0;
  virtual void backEndOperation3() = 0;
  virtual ~RootMethods();

  static RootMethods* getInstance() noexcept;

  WinRec_tag* getWinRec() const noexcept { return winRec_; }

 protected:
  RootMethods() noexcept;

  WinRec_tag* winRec_ = nullptr;  ///< The root window. Not owned.
};

/// A new one deletes the instance before it, so each must come from `new`.
class GUI_API FigureMethods {
 public:
  FigureMethods(const FigureMethods&) = delete;
  FigureMethods& operator=(const FigureMethods&) = delete;
  virtual ~FigureMethods();

  virtual void backEndOperation1() = 0;
  virtual void backEndOperation2() = 0;

 protected:
  FigureMethods() noexcept;

 private:
  static FigureMethods* getInstance() noexcept;
};

/// A new one leaves the instance before it alive.
class GUI_API FigureDrawingMethods {
 public:
  FigureDrawingMethods(const FigureDrawingMethods&) = delete;
  FigureDrawingMethods& operator=(const FigureDrawingMethods&) = delete;
  virtual ~FigureDrawingMethods();

  virtual void backEndOperation1() = 0;
  virtual void backEndOperation2() = 0;

 protected:
  FigureDrawingMethods() noexcept;

 private:
  static FigureDrawingMethods* getInstance() noexcept;
};
