#include "gui/g_obj/window/published_methods.hpp"

namespace {

RootMethods* rootMethods = nullptr;
FigureMethods* figureMethods = nullptr;
FigureDrawingMethods* figureDrawingMethods = nullptr;

}  // namespace

RootMethods::RootMethods() noexcept { rootMethods = this; }
RootMethods::~RootMethods() { rootMethods = nullptr; }
RootMethods* RootMethods::getInstance() noexcept { return rootMethods; }

FigureMethods::FigureMethods() noexcept {
  delete getInstance();
  figureMethods = this;
}
FigureMethods::~FigureMethods() { figureMethods = nullptr; }
FigureMethods* FigureMethods::getInstance() noexcept { return figureMethods; }

FigureDrawingMethods::FigureDrawingMethods() noexcept { figureDrawingMethods = this; }
FigureDrawingMethods::~FigureDrawingMethods() { figureDrawingMethods = nullptr; }
FigureDrawingMethods* FigureDrawingMethods::getInstance() noexcept { return figureDrawingMethods; }
