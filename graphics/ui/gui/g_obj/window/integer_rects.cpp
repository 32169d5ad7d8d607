#include "gui/g_obj/window/integer_rects.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#include "gui/geometry/base/elementary_math.hpp"

namespace {

namespace fdlibm = gui_objects::fdlibm;

int wrappingSum(std::int64_t a, std::int64_t b) { return static_cast<int>(a + b); }
int wrappingDifference(std::int64_t a, std::int64_t b) { return static_cast<int>(a - b); }

zqpoint wrappedPoint(int v, int h) { return {static_cast<std::int16_t>(v), static_cast<std::int16_t>(h)}; }

int roundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

zqpoint rotatePoint(zqpoint point, int degrees) {
  constexpr double kRadiansPerDegree = std::numbers::pi / 180;
  const double x = point.h;
  const double y = -point.v;
  const double radius = std::sqrt(x * x + y * y);
  const double angle = fdlibm::atan2(y, x) + degrees * kRadiansPerDegree;
  return wrappedPoint(-roundHalfUp(fdlibm::sin(angle) * radius), roundHalfUp(fdlibm::cos(angle) * radius));
}

int snapToGrid(int value) {
  constexpr int kSpacing = 5;
  const int remainder = value % kSpacing;
  return remainder == kSpacing - 1 ? value + 1 : value - remainder;
}

}  // namespace

void guiSetRect(zqrect* rect, int left, int top, int right, int bottom) noexcept { *rect = {top, left, bottom, right}; }
void guiCopyRect(zqrect* target, const zqrect* source) noexcept { *target = *source; }

int guiRectX(const zqrect* rect) noexcept { return rect->left; }
int guiRectY(const zqrect* rect) noexcept { return rect->top; }
int guiRectWidth(const zqrect* rect) noexcept { return wrappingDifference(rect->right, rect->left); }
int guiRectHeight(const zqrect* rect) noexcept { return wrappingDifference(rect->bottom, rect->top); }

bool guiEqualRect(const zqrect* a, const zqrect* b) noexcept {
  return a->top == b->top && a->left == b->left && a->bottom == b->bottom && a->right == b->right;
}

bool guiAreRectsSameSize(const zqrect* a, const zqrect* b) noexcept {
  return guiRectWidth(a) == guiRectWidth(b) && guiRectHeight(a) == guiRectHeight(b);
}

bool guiIsEmptyRect(const zqrect* rect) noexcept { return rect->top == rect->bottom || rect->left == rect->right; }

void guiInsetRect(zqrect* rect, int dh, int dv) noexcept {
  guiSetRect(rect, wrappingSum(rect->left, dh), wrappingSum(rect->top, dv), wrappingDifference(rect->right, dh),
             wrappingDifference(rect->bottom, dv));
}

void guiOffsetRect(zqrect* rect, int dh, int dv) noexcept {
  guiSetRect(rect, wrappingSum(rect->left, dh), wrappingSum(rect->top, dv), wrappingSum(rect->right, dh),
             wrappingSum(rect->bottom, dv));
}

void guiRotateRect(zqrect* rect, int degrees) noexcept {
  const auto turned = [degrees](int v, int h) { return rotatePoint(wrappedPoint(v, h), degrees); };
  const auto [top, left, bottom, right] = *rect;
  *rect = {turned(top, right).v, turned(top, left).h, turned(bottom, left).v, turned(bottom, right).h};
}

bool guiPointInRect(const zqpoint* point, const zqrect* rect) noexcept {
  return rect->left <= point->h && point->h <= rect->right && rect->top <= point->v && point->v <= rect->bottom;
}

int guiPtInRect(zqpoint point, const zqrect* rect) noexcept {
  return rect->left <= point.h && point.h < rect->right && rect->top <= point.v && point.v < rect->bottom;
}

bool guiSectRect(const zqrect* a, const zqrect* b, zqrect* out) noexcept {
  const bool meet = a->right >= b->left && a->left <= b->right && a->top < b->bottom && a->bottom > b->top;
  const zqrect common{std::max(a->top, b->top), std::max(a->left, b->left), std::min(a->bottom, b->bottom),
                      std::min(a->right, b->right)};
  if (out) *out = meet ? common : zqrect{};
  return meet;
}

void guiUnionRect(const zqrect* a, const zqrect* b, zqrect* out) noexcept {
  guiSetRect(out, std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
             std::max(a->bottom, b->bottom));
}

bool close_enough(const zqpoint* a, const zqpoint* b) noexcept {
  constexpr int kReach = 6;
  return a && b && std::abs(a->h - b->h) + std::abs(a->v - b->v) <= kReach;
}

void grid(zqpoint* point) noexcept { *point = wrappedPoint(snapToGrid(point->v), snapToGrid(point->h)); }
