#pragma once

#include <cstddef>
#include <cstdint>

#include "gui/export.hpp"
#include "gui/geometry/base/numeric.hpp"

struct Color_tag;

namespace gui_objects {

class Color4b;

namespace detail {

/// Red, green, blue and, when `N` is 4, alpha. The setters keep a real channel within [0, 1], NaN becoming 0.
template <class T, std::size_t N>
class Channels {
 public:
  constexpr T getRed() const noexcept { return values_[0]; }
  constexpr T getGreen() const noexcept { return values_[1]; }
  constexpr T getBlue() const noexcept { return values_[2]; }
  constexpr T getAlpha() const noexcept
    requires(N == 4)
  {
    return values_[3];
  }

  constexpr void setRed(T red) noexcept { values_[0] = clamped(red); }
  constexpr void setGreen(T green) noexcept { values_[1] = clamped(green); }
  constexpr void setBlue(T blue) noexcept { values_[2] = clamped(blue); }
  constexpr void setAlpha(T alpha) noexcept
    requires(N == 4)
  {
    values_[3] = clamped(alpha);
  }

  constexpr bool operator==(const Channels&) const = default;

 protected:
  struct Unclamped {};

  template <class... Values>
  constexpr explicit Channels(Values... values) noexcept : values_{clamped(values)...} {}

  template <class... Values>
  constexpr Channels(Unclamped, Values... values) noexcept : values_{values...} {}

 private:
  static constexpr double clamped(double value) noexcept { return clampToUnit(value); }
  static constexpr std::uint8_t clamped(std::uint8_t value) noexcept { return value; }

  T values_[N];
};

constexpr std::uint8_t channelToByte(double channel) noexcept {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): the channel is not negative, and a half must round up.
  return static_cast<std::uint8_t>(clampToUnit(channel) * 255 + 0.5);
}

constexpr double byteToChannel(std::uint8_t byte) noexcept { return byte * (1.0 / 255); }

constexpr double blendChannel(double t, double a, double b) noexcept {
  const double weight = clampToUnit(t);
  return (1 - weight) * a + weight * b;
}

}  // namespace detail

/// A colour with alpha. Every channel is clamped into [0, 1], NaN becoming 0.
class Color4d : public detail::Channels<double, 4> {
 public:
  /// Opaque black.
  constexpr Color4d() noexcept : Color4d(0, 0, 0) {}
  constexpr Color4d(double red, double green, double blue, double alpha = 1) noexcept
      : Channels(red, green, blue, alpha) {}
  /// Opaque; black for null.
  GUI_API explicit Color4d(Color_tag* record) noexcept;

  static constexpr Color4d constructWithoutClamping(double red, double green, double blue, double alpha) noexcept {
    return {Unclamped(), red, green, blue, alpha};
  }

  bool isOpaque() const noexcept { return nearlyEqual(getAlpha(), 1.0); }

  /// Rounds to the nearest byte. An unclamped channel saturates.
  constexpr Color4b asColor4b() const noexcept;

 private:
  constexpr Color4d(Unclamped tag, double red, double green, double blue, double alpha) noexcept
      : Channels(tag, red, green, blue, alpha) {}
};

/// A colour with alpha, in the four bytes that vertices and pixel buffers store.
class Color4b : public detail::Channels<std::uint8_t, 4> {
 public:
  /// Opaque black.
  constexpr Color4b() noexcept : Color4b(0, 0, 0, 255) {}
  constexpr Color4b(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) noexcept
      : Channels(red, green, blue, alpha) {}

  constexpr bool isOpaque() const noexcept { return getAlpha() == 255; }

  constexpr Color4d asColor4d() const noexcept {
    using detail::byteToChannel;
    return Color4d::constructWithoutClamping(byteToChannel(getRed()), byteToChannel(getGreen()),
                                             byteToChannel(getBlue()), byteToChannel(getAlpha()));
  }
};

/// An opaque colour. Every channel is clamped into [0, 1], NaN becoming 0.
class Color3d : public detail::Channels<double, 3> {
 public:
  /// Black.
  constexpr Color3d() noexcept : Color3d(0, 0, 0) {}
  constexpr Color3d(double red, double green, double blue) noexcept : Channels(red, green, blue) {}
  /// Black for null.
  GUI_API explicit Color3d(Color_tag* record) noexcept;

  constexpr Color4d asColor4d() const noexcept { return {getRed(), getGreen(), getBlue()}; }
  constexpr Color4b asColor4b() const noexcept;

  /// A new record, which the caller releases with `destroy_ColorPtr`.
  [[nodiscard]] GUI_API Color_tag* asColorPtr() const;
};

constexpr Color4b Color4d::asColor4b() const noexcept {
  using detail::channelToByte;
  return {channelToByte(getRed()), channelToByte(getGreen()), channelToByte(getBlue()), channelToByte(getAlpha())};
}

constexpr Color4b Color3d::asColor4b() const noexcept { return asColor4d().asColor4b(); }

/// These three blend from `a` at 0 to `b` at 1. `t` is clamped like a channel.
constexpr Color3d interpolate(double t, const Color3d& a, const Color3d& b) noexcept {
  using detail::blendChannel;
  return {blendChannel(t, a.getRed(), b.getRed()), blendChannel(t, a.getGreen(), b.getGreen()),
          blendChannel(t, a.getBlue(), b.getBlue())};
}

constexpr Color4d interpolate(double t, const Color4d& a, const Color4d& b) noexcept {
  using detail::blendChannel;
  return {blendChannel(t, a.getRed(), b.getRed()), blendChannel(t, a.getGreen(), b.getGreen()),
          blendChannel(t, a.getBlue(), b.getBlue()), blendChannel(t, a.getAlpha(), b.getAlpha())};
}

constexpr Color4b interpolate(double t, const Color4b& a, const Color4b& b) noexcept {
  return interpolate(t, a.asColor4d(), b.asColor4d()).asColor4b();
}

inline bool nearlyEqual(const Color4d& a, const Color4d& b) noexcept {
  return nearlyEqual(a.getRed(), b.getRed()) && nearlyEqual(a.getGreen(), b.getGreen()) &&
         nearlyEqual(a.getBlue(), b.getBlue()) && nearlyEqual(a.getAlpha(), b.getAlpha());
}

inline bool nearlyEqual(const Color3d& a, const Color3d& b) noexcept {
  return nearlyEqual(a.asColor4d(), b.asColor4d());
}

}  // namespace gui_objects
