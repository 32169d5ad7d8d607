/*
 * Checks that the constructor's long argument list reaches the right getters and that extension
 * lookup compares whole names, with case.
 */
#include "gui/geometry/drawing/GLInfo.hpp"

#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

TEST(GLInfo, TakesItsArgumentsInOrderAndMatchesWholeExtensionNames) {
  // The numbers are all different, so two exchanged arguments show up as a wrong value. Note that
  // alpha bits come before red, green and blue.
  const GLInfo info("a", "b", "c", "d", 1, {2, 3}, 4, 5, 6, 7, 8, 9, {10, 11}, 12, {"GL_one", "GL_two"}, true,
                    RendererType::Software);
  EXPECT_EQ(info.getVendor() + info.getRenderer() + info.getVersion() + info.getShadingLanguageVersion(), "abcd");
  EXPECT_EQ((std::array{info.getMaxTextureSize(), info.getMaxViewportDims()[1], info.getAlphaBits(), info.getRedBits(),
                        info.getGreenBits(), info.getBlueBits(), info.getSubpixelBits(), info.getDepthBits(),
                        info.getDepthRange()[0], info.getMaxRenderBufferSize()}),
            (std::array{1, 3, 4, 5, 6, 7, 8, 9, 10, 12}));
  EXPECT_TRUE(info.hasExtension("GL_two"));
  EXPECT_FALSE(info.hasExtension("GL_tw") || info.hasExtension("gl_two"));
  // Pins the number behind the default renderer type, so reordering the enumerators fails here.
  EXPECT_EQ(static_cast<int>(GLInfo().getRendererType()), 3);
}

}  // namespace
}  // namespace gui_objects
