/*
 * Checks how window proxies, window records and published method objects are registered and looked
 * up. The registries are process-wide, so what a test adds stays until it is removed or reset, and
 * entries must outlive their use. In both registries the first entry for a key wins over later
 * ones, and requests to the proxies go out in order of window class. The method objects publish
 * themselves when constructed and differ in whether a newcomer destroys its predecessor.
 */
#include <memory>
#include <string>

#include "gui/g_obj/window/WinRecRegistry.hpp"
#include "gui/g_obj/window/WindowProxyRegistry.hpp"
#include "gui/g_obj/window/color_record.hpp"
#include "gui/g_obj/window/published_methods.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/window_doubles.hpp"

namespace gui_objects {
namespace {

using Registry = WindowProxyRegistry;

TEST(WindowProxyRegistry, AnswersWithHarmlessDefaultsForAnUnknownClass) {
  const WindowProxy* const proxy = Registry::FindProxy(zqWindowClass{-1});
  EXPECT_EQ(Registry::FindProxy(zqWindowClass{-2}), proxy);
  EXPECT_FALSE(proxy->isObjectValid(1.0));
  EXPECT_FALSE(proxy->isObjectValid(nullptr));
  EXPECT_NE(proxy->getPixelPositionFast(nullptr), proxy->getPixelOuterPositionFast(nullptr));
  host::Session session;
  test_support::expectEachAllocationFailureThrows<std::bad_alloc>(session, [proxy] {
    using Color = std::unique_ptr<Color_tag, decltype(&destroy_ColorPtr)>;
    // The caller owns each colour. Holding the first in a smart pointer frees it when the
    // allocation of the second fails.
    const Color foreground(proxy->getDefaultMenuForegroundColor(nullptr), destroy_ColorPtr);
    const Color background(proxy->getDefaultMenuBackgroundColor(nullptr), destroy_ColorPtr);
    EXPECT_TRUE(Is_ColorPtrRGB_Equal(foreground.get(), 0, 0, 0) && Is_ColorPtrRGB_Equal(background.get(), 1, 1, 1));
  });

  EXPECT_EQ(proxy->getScreenPixelsPerInch(nullptr), 72);
  // Constructing the mock is enough to make it the system that the proxy asks; before that the
  // answer is 72.
  test_support::MockSystem system;
  EXPECT_CALL(system, getDefaultScreenPixelsPerInch()).WillOnce(testing::Return(96));
  EXPECT_EQ(proxy->getScreenPixelsPerInch(nullptr), 96);
}

std::string heard;

struct NumberedProxy : WindowProxy {
  explicit NumberedProxy(int number) {
    // The class must be set before registering, because the registry receives nothing but the
    // pointer.
    windowClass_ = zqWindowClass{number};
    Registry::RegisterProxy(this);
  }
  WinRec_tag* getRootWindow() const override { return root; }
  void setLanguage(const char* language) const override { heard += name() + language; }
  void commitAllDatabaseUpdates() const override { heard += name(); }
  std::string name() const { return std::to_string(static_cast<int>(windowClass_)); }

  using WindowProxy::systemMethodsProxy_;
  WinRec_tag* root = nullptr;
};

TEST(WindowProxyRegistry, KeepsTheFirstProxyOfAClassAndAsksInOrderOfClass) {
  // Static, because the registry keeps these pointers beyond the test. They register as 7, 3, 5, 5
  // but are heard as 3, 5, 7, and the second 5 stays silent.
  static NumberedProxy seven(7), three(3), five(5), secondFive(5);
  const WinRec_tag ofClassFive{.WindowClass = 5};
  EXPECT_EQ(Registry::FindProxy(&ofClassFive), &five);

  heard.clear();
  Registry::setLanguage("fr ");
  Registry::commitAllDatabaseUpdates();
  EXPECT_EQ(heard, "3fr 5fr 7fr 357");

  EXPECT_EQ(Registry::getRootWindow(), nullptr);
  WinRec_tag roots[2];
  const SystemMethodsProxy systems[2];
  // Class 3 has no root, so the search moves on and 5 answers before 7.
  five.root = &roots[0];
  seven.root = &roots[1];
  five.systemMethodsProxy_ = &systems[0];
  seven.systemMethodsProxy_ = &systems[1];
  EXPECT_EQ(Registry::getRootWindow(), &roots[0]);
  EXPECT_EQ(Registry::FindSystemMethodsProxy(), &systems[0]);
  // The proxies outlive these local arrays, so their pointers must not be left behind.
  five.root = seven.root = nullptr;
  five.systemMethodsProxy_ = seven.systemMethodsProxy_ = nullptr;
}

TEST(WinRecRegistry, KeepsTheFirstWindowOfAHandleUntilItIsRemoved) {
  WinRecRegistry& registry = *WinRecRegistry::getInstance();
  // Both values are 0, so only the addresses can tell the two handles apart.
  int handle = 0, stranger = 0;
  WinRec_tag first, second;
  registry.add(&handle, &first);
  registry.add(&handle, &second);
  registry.remove(&stranger);
  EXPECT_EQ(WinRecRegistry::getInstance()->find(&handle), &first);
  registry.remove(&handle);
  EXPECT_EQ(registry.find(&handle), nullptr);
}

template <class Base>
struct Published : Base {
  explicit Published(bool& destroyed) : destroyed_(destroyed) {}
  ~Published() override { destroyed_ = true; }
  void backEndOperation1() override {}
  void backEndOperation2() override {}
  bool& destroyed_;
};

TEST(PublishedMethods, OnlyFigureMethodsDestroyTheirPredecessor) {
  bool destroyed = false, other = false;
  {
    const Published<FigureDrawingMethods> first(destroyed), second(other);
    EXPECT_FALSE(destroyed);
  }
  destroyed = false;
  // Must be on the heap and is not deleted here, since the next object's constructor destroys it.
  static_cast<void>(new Published<FigureMethods>(destroyed));
  delete new Published<FigureMethods>(other);
  EXPECT_TRUE(destroyed);
  // The previous object is already deleted; if it were still published, this constructor would
  // delete it a second time.
  delete new Published<FigureMethods>(other);

  struct Root : Published<RootMethods> {
    using Published::Published;
    void backEndOperation3() override {}
  };
  auto root = std::make_unique<Root>(other);
  // Copying must not publish the copy: the original stays the instance, and its end clears the
  // instance while the copy still lives.
  const Root copy = *root;
  EXPECT_EQ(RootMethods::getInstance(), root.get());
  root.reset();
  EXPECT_EQ(RootMethods::getInstance(), nullptr);
}

}  // namespace
}  // namespace gui_objects
