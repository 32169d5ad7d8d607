/*
 * Holds a snapshot of the limits, bit depths, names and extensions of an OpenGL implementation as
 * plain values. It is filled in one go by the long constructor and read through getters; with no
 * setters, it changes only when a whole object is assigned over it.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace gui_objects {

// The values start at 0, so a zeroed field reads as `Hardware`, not as `Unknown`.
enum class RendererType : std::int32_t { Hardware, BasicHardware, Software, Unknown };

/// What an OpenGL implementation reports about itself. A renderer fills it in: the library never asks OpenGL.
class GLInfo {
 public:
  // Leaves the strings and the extension list empty, the numbers 0 and the renderer type
  // `Unknown`, so a limit of 0 can simply mean that nothing was filled in.
  GLInfo() = default;

  /// Mind that the alpha bits come before the red ones.
  GLInfo(std::string vendor, std::string renderer, std::string version, std::string shadingLanguageVersion,
         int maxTextureSize, std::array<int, 2> maxViewportDims, int alphaBits, int redBits, int greenBits,
         int blueBits, int subpixelBits, int depthBits, std::array<int, 2> depthRange, int maxRenderBufferSize,
         std::vector<std::string> extensions, bool antialiasing, RendererType rendererType) noexcept
      : vendor_(std::move(vendor)),
        renderer_(std::move(renderer)),
        version_(std::move(version)),
        shadingLanguageVersion_(std::move(shadingLanguageVersion)),
        maxTextureSize_(maxTextureSize),
        maxViewportDims_(maxViewportDims),
        alphaBits_(alphaBits),
        redBits_(redBits),
        greenBits_(greenBits),
        blueBits_(blueBits),
        subpixelBits_(subpixelBits),
        depthBits_(depthBits),
        depthRange_(depthRange),
        maxRenderBufferSize_(maxRenderBufferSize),
        extensions_(std::move(extensions)),
        antialiasing_(antialiasing),
        rendererType_(rendererType) {}

  // The getters for strings, arrays and the list return references into this object, so copy the
  // value if it must outlive the object or an assignment to it.
  const std::string& getVendor() const noexcept { return vendor_; }
  const std::string& getRenderer() const noexcept { return renderer_; }
  const std::string& getVersion() const noexcept { return version_; }
  const std::string& getShadingLanguageVersion() const noexcept { return shadingLanguageVersion_; }
  int getMaxTextureSize() const noexcept { return maxTextureSize_; }
  const std::array<int, 2>& getMaxViewportDims() const noexcept { return maxViewportDims_; }
  int getAlphaBits() const noexcept { return alphaBits_; }
  int getRedBits() const noexcept { return redBits_; }
  int getGreenBits() const noexcept { return greenBits_; }
  int getBlueBits() const noexcept { return blueBits_; }
  int getSubpixelBits() const noexcept { return subpixelBits_; }
  int getDepthBits() const noexcept { return depthBits_; }
  const std::array<int, 2>& getDepthRange() const noexcept { return depthRange_; }
  int getMaxRenderBufferSize() const noexcept { return maxRenderBufferSize_; }
  const std::vector<std::string>& getExtensions() const noexcept { return extensions_; }
  bool getAntialiasing() const noexcept { return antialiasing_; }
  RendererType getRendererType() const noexcept { return rendererType_; }

  /// By its whole name, in the same case.
  bool hasExtension(const std::string& name) const noexcept {
    // A linear search that compares complete strings, so a mere prefix of a listed name does not
    // match, and an empty list gives false.
    return std::ranges::find(extensions_, name) != extensions_.end();
  }

 private:
  // The constructor moves its by-value arguments into the members. Any copying that might throw
  // happens while the caller prepares the arguments, which lets the constructor itself be
  // noexcept.
  std::string vendor_;
  std::string renderer_;
  std::string version_;
  std::string shadingLanguageVersion_;
  int maxTextureSize_ = 0;
  std::array<int, 2> maxViewportDims_{};
  int alphaBits_ = 0;
  int redBits_ = 0;
  int greenBits_ = 0;
  int blueBits_ = 0;
  int subpixelBits_ = 0;
  int depthBits_ = 0;
  std::array<int, 2> depthRange_{};
  int maxRenderBufferSize_ = 0;
  std::vector<std::string> extensions_;
  bool antialiasing_ = false;
  // Needs its explicit initializer, since value-initialization would give `Hardware`.
  RendererType rendererType_ = RendererType::Unknown;
};

}  // namespace gui_objects
