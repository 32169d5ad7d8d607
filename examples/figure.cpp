// A small host program. It computes data on the worker pool, opens a window that draws three plots when it is exposed,
// and clicks into one of them, which a callback marks.
//
// Usage: figure <output.svg>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>

#include "Axes.hpp"

namespace example {
namespace {

constexpr auto kTeX = font::Interpreter::TeX;
constexpr auto kLaTeX = font::Interpreter::LaTeX;

/// `size` evenly spaced values on both x and y.
struct Grid {
  int size;
  double reach;

  // Runs from -reach at 0 to reach at size - 1, so it needs at least two values. An odd size puts
  // 0 in the middle: with 41, index 20 gives 2.0 * 20 / 40 - 1 = 0.
  double operator[](int i) const { return reach * (2.0 * i / (size - 1) - 1); }
};

constexpr Grid kFieldGrid{81, 2.9};
constexpr Grid kSurfaceGrid{41, 9.5};

/// Samples a function as the contour tracer wants it: column by column, with the largest y in the first row.
class Sampling : public asynctask::Task {
 public:
  // The function can run on a worker thread, so it should depend on nothing but its arguments.
  Sampling(Grid grid, double (*function)(double x, double y)) : grid_(grid), function_(function) {}

  bool canRunInBackground() override { return true; }

  host::OwnedArray execute() override {
    host::OwnedArray z(vxCreateDoubleMatrix(grid_.size, grid_.size, vxComplexity::Real));
    auto next = dataOf<double>(z.get()).begin();
    // Matrices are stored by column, so the inner loop walks down the rows. The minus sign puts y
    // = reach in row 0.
    for (int column = 0; column < grid_.size; ++column) {
      for (int row = 0; row < grid_.size; ++row) *next++ = function_(grid_[column], -grid_[row]);
    }
    return z;
  }

 private:
  Grid grid_;
  double (*function_)(double, double);
};

double field(double x, double y) { return std::sin(1.5 * x) * std::cos(y) + 0.3 * x; }

double ripple(double x, double y) {
  const double r = std::hypot(x, y);
  // The middle of the surface grid hits r = 0 exactly, where the quotient would be NaN; 1 is its
  // limit.
  return r == 0 ? 1 : std::sin(r) / r;
}

Color3d colormap(double t) {
  constexpr Color3d kLow(0.2, 0.2, 0.7), kMiddle(0.1, 0.7, 0.65), kHigh(1, 0.75, 0.1);
  // Two ramps meet at 0.5: 0.25 lies halfway from low to middle, 0.75 halfway from middle to high.
  return t < 0.5 ? interpolate(2 * t, kLow, kMiddle) : interpolate(2 * t - 1, kMiddle, kHigh);
}

void drawContours(Canvas& canvas, const Axes& axes, std::span<const double> z) {
  std::vector<double> positions, levels;
  for (int i = 0; i < kFieldGrid.size; ++i) positions.push_back(kFieldGrid[i]);
  // Gives 16 rising levels from -1.5 to 1.5 in steps of 0.2, none of them 0.
  for (int i = -8; i < 8; ++i) levels.push_back(0.2 * i + 0.1);
  const auto [low, high] = std::ranges::minmax(z);

  ContourEngine engine(kFieldGrid.size, kFieldGrid.size);
  engine.allocWorkSpace(256);
  // The engine gets bare pointers, so `positions` and `z` have to stay in place until the contours
  // are traced.
  engine.setXYZPtrsAndZMinMax(positions.data(), positions.data(), z.data(), low, high);
  ContourResult result;
  engine.plotContours(levels.data(), checkedSizeToInt(levels.size()), result);

  // Each line is a column (level, count) and then that many columns (x, y).
  const ArrayPtr matrix(result.release());
  const std::span<const double> values = dataOf<double>(matrix.get());
  // The body advances the iterator: a line with 3 points uses 2 + 2 * 3 = 8 numbers.
  for (auto next = values.begin(); next != values.end();) {
    const double level = *next++;
    std::vector<Point3d> line(truncateToInt(*next++));
    // Braces evaluate from left to right, so x is read before y; a call with parentheses would not
    // promise that.
    for (Point3d& p : line) p = {*next++, *next++, 0};
    axes.plotLine(canvas, line, colormap((level - low) / (high - low)));
  }
}

/// It starts above the box and dips below it, so clipping cuts it into pieces.
void drawDecay(Canvas& canvas, const Axes& axes) {
  std::vector<Point3d> curve;
  for (int i = 0; i <= 1000; ++i) {
    const double t = i * 0.01;
    // The small addend keeps the value positive where the cosine comes close to zero, since a log
    // axis cannot place 0.
    curve.emplace_back(t, 300 * std::exp(-0.8 * t) * std::pow(std::cos(2 * t), 2) + 1e-6, 0);
  }
  axes.plotLine(canvas, curve, {0.85, 0.3, 0.1});
}

// `normal` is taken by value because it is normalized here; the cross product's length varies with
// the face.
Color3d shade(const Point3d& center, Vector3d normal, const Vector3d& toViewer, const Color3d& color) {
  constexpr Radiance kAmbient(0.35, 0.35, 0.35);
  const DirectionalLight sun({0.75, 0.75, 0.75}, {0.3, 0.3, 0.3}, {-1, -0.3, 1});
  const Material material = Material().applyColor(color.asColor4d());
  normal.normalize();
  LightIntegrator light(material);
  light.addLightContribution(center, normal, toViewer, sun);
  return (material.applyAmbientFilter(kAmbient) + light.getDiffuseContribution() + light.getSpecularContribution())
      .asColor3d();
}

/// The viewer stands at low x and lower y, so painting from the high ones puts near faces over far ones. Depth changes
/// faster along y, so that is the outer loop: two faces that are a step apart on each axis then come in depth order.
void drawSurface(Canvas& canvas, const Axes& axes, std::span<const double> z) {
  const auto at = [&](int column, int row) {
    // Has to mirror Sampling: columns are contiguous, and row 0 holds the largest y.
    return Point3d(kSurfaceGrid[column], -kSurfaceGrid[row], z[column * kSurfaceGrid.size + row]);
  };
  // Both loops leave out index 0, because a face reaches back to the previous row and column.
  for (int row = 1; row < kSurfaceGrid.size; ++row) {
    for (int column = kSurfaceGrid.size - 1; column > 0; --column) {
      // The corners go round the face, so the outline does not cross itself and 0-2 and 1-3 are
      // its diagonals.
      const Point3d face[] = {at(column - 1, row), at(column, row), at(column, row - 1), at(column - 1, row - 1)};
      Point3d unit[4];
      // Shading works in the unit cube, where the axes have comparable lengths. plotFace takes the
      // data points and normalizes them itself.
      std::ranges::transform(face, unit, [&](const Point3d& p) { return axes.normalize(p); });
      const Point3d center = interpolate(0.5, unit[0], unit[2]);
      // Crossing the diagonals works even if the four corners are not in one plane. In x and y
      // they run like (1, 1) and (-1, 1), whose cross product is 2, so the normal points up.
      const Vector3d normal = (unit[2] - unit[0]).cross(unit[3] - unit[1]);
      axes.plotFace(canvas, face, shade(center, normal, axes.camera().toViewer(), colormap(1.3 * center.getZ())));
    }
  }
}

class Figure : WinRecWrapper {
 public:
  Figure(std::string path, const char* clickCallback)
      : path_(std::move(path)), onClick_(VCallback::createFromString(clickCallback)) {
    if (!winRec_) throw std::bad_alloc();
    // The window takes plain function pointers, so these lambdas capture nothing and find their
    // figure through the window's client data.
    swm_ExposeFcn(methods_.get(), [](WinRec_tag* window) { of(window).draw(); });
    swm_ButtondownFcn(methods_.get(),
                      [](WinRec_tag* window, void* event) { of(window).click(*static_cast<UI_EventRecord*>(event)); });
    swr_winMethods(winRec_, methods_.get());
    // `of` depends on this pointer, so it must be set before the first event, and the figure must
    // not move.
    swr_winClsData(winRec_, this);
  }

  WinRec_tag* window() const { return winRec_; }

  // Only stores the point and requests an expose; the mark appears with the next draw.
  void mark(const Point3d& point) {
    mark_ = point;
    wm_CauseExpose(winRec_);
  }

 private:
  static Figure& of(WinRec_tag* window) { return *static_cast<Figure*>(gwr_winClsData(window)); }

  void click(const UI_EventRecord& event) const {
    const Point2i pixel(event.getScreenPoint());
    // Uses the inverse matrix, offset and scale of `contours_`, whose axes are linear. Every click
    // is read against this plot.
    const Point3d point = pixelToData(contours_, Point3d(pixel.getX(), pixel.getY(), 0));
    const host::OwnedArray source(vxCreateString("contours"));
    // The callback receives this 1 by 2 matrix, x then y, as its second argument.
    const ArrayPtr where = createMatrix<double>(1, 2);
    std::ranges::copy(std::array{point.getX(), point.getY()}, dataOf<double>(where.get()).begin());
    if (ExecuteVCallback(onClick_.get(), source.get(), where.get())) throw std::runtime_error("The callback failed");
  }

  void draw() const {
    // Opening truncates the file, so each expose writes the whole picture again.
    std::ofstream file(path_);
    {
      // The inner block ends the canvas, and with it the document, before the stream is checked.
      Canvas canvas(file, 1200, 420);
      // All boxes come first, so that the plots cover the grid.
      for (const Axes* axes : {&contours_, &decay_, &surface_}) axes->drawBox(canvas);
      drawContours(canvas, contours_, dataOf<double>(field_->get().get()));
      drawDecay(canvas, decay_);
      drawSurface(canvas, surface_, dataOf<double>(ripple_->get().get()));
      if (mark_) drawMark(canvas, *mark_);
    }
    // Also catches a file that did not open. Left to the destructor, a failed write would pass
    // silently.
    if (!file.flush()) throw std::runtime_error("Cannot write " + path_);
  }

  void drawMark(Canvas& canvas, const Point3d& point) const {
    // The mark is kept in data coordinates, so it takes the same way to pixels as the plots.
    const Point2d at = contours_.toPixel(contours_.normalize(point));
    for (const Vector2d arm : {Vector2d(5, 0), Vector2d(0, 5)})
      canvas.stroke(std::array{at - arm, at + arm}, {1, 0, 0}, 2);
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << "clicked at (" << point.getX() << ", " << point.getY() << ')';
    const Rectangle2d& frame = contours_.camera().frame;
    canvas.write({text.str(), font::Interpreter::None, 11}, {frame.getXMax(), frame.getYMax() + 34},
                 {0, TextHorzAlign::Right, TextVertAlign::Middle});
  }

  std::string path_;
  std::unique_ptr<VCallback> onClick_;
  std::unique_ptr<winMethods_tag, decltype(&wm_Destroy)> methods_{wm_Create(), wm_Destroy};
  std::optional<Point3d> mark_;

  // Both tasks are handed over during construction; `draw` asks for their results.
  std::shared_ptr<asynctask::TaskFuture> field_ = asynctask::run(std::make_unique<Sampling>(kFieldGrid, field));
  std::shared_ptr<asynctask::TaskFuture> ripple_ = asynctask::run(std::make_unique<Sampling>(kSurfaceGrid, ripple));

  // The unnamed z axis keeps its limits around 0, so flat plots with z = 0 lie inside the walls.
  Axes contours_{{"Contours of a tilted wave", font::Interpreter::None, 15},
                 Camera({70, 60, 370, 360}, 0, 90),
                 {Axis{{"x"}, -kFieldGrid.reach, kFieldGrid.reach}, {{"y"}, -kFieldGrid.reach, kFieldGrid.reach}, {}}};
  Axes decay_{{R"({\bf Decay:} 300 e^{-\lambda{}t} cos^2(2t))", kTeX, 15},
              Camera({460, 60, 760, 360}, 0, 90),
              {Axis{{R"({\it t} (\mu{}s))", kTeX}, 0, 9.7}, {{"power"}, 0.02, 80, AxisScale::Log}, {}}};
  Axes surface_{{R"($$z = \frac{\sin\rho}{\rho}$$)", kLaTeX, 17},
                Camera({850, 72, 1165, 372}, -37.5, 30),
                {Axis{{"$x$", kLaTeX, 16}, -kSurfaceGrid.reach, kSurfaceGrid.reach},
                 {{"$y$", kLaTeX, 16}, -kSurfaceGrid.reach, kSurfaceGrid.reach},
                 {{"$z$", kLaTeX, 16}, -0.4, 1}}};
};

void run(const char* path) {
  // Declared first, so it outlives the figure.
  host::Session session;
  Figure figure(path, "@markPoint");
  // Refers to `figure`, and has to be registered before the click that calls it by name.
  session.registerFunction("markPoint", [&](host::Outputs, host::Inputs sourceAndEvent) {
    const std::span<const double> where = dataOf<double>(sourceAndEvent[1]);
    std::cout << "clicked at x = " << where[0] << ", y = " << where[1] << '\n';
    figure.mark({where[0], where[1], 0});
  });

  // What a platform's event loop would do.
  wm_ExposeFcn(figure.window());
  UI_EventRecord click;
  // The pixel lies in the contour plot, whose frame is 300 wide from x = 70: (279 - 70) / 300 is
  // about 0.70 of the way across.
  click.initializeButtonDown(UI_EventRecord::Button::First, 279, 209, 0, false, 279, 209);
  wm_ButtondownFcn(figure.window(), &click);
  // The callback's mark has requested this second expose, which rewrites the file with the mark in
  // it.
  if (wm_IsExposePending(figure.window())) wm_ExposeFcn(figure.window());
}

}  // namespace
}  // namespace example

// The handler covers the whole body, so an exception from drawing or the callback also ends as a
// message and exit code 1.
int main(int argc, char** argv) try {
  if (argc != 2) throw std::invalid_argument("usage: figure <output.svg>");
  example::run(argv[1]);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
