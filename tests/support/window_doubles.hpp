/*
 * Gives tests a window record with its method table, and a mock in place of the window system's
 * calls. MockSystem puts itself behind one registered proxy when built and takes itself away when
 * destroyed, so only one should live at a time: the end of a second would leave the first
 * unserved.
 */
#pragma once

#include <gmock/gmock.h>

#include "gui/g_obj/window/WindowProxyRegistry.hpp"
#include "gui/g_obj/window/w_method.hpp"

namespace test_support {

/// A window with a table of its own.
class Window {
 public:
  // Takes ownership of the table, including one that the caller passes in.
  explicit Window(winMethods_tag* table = wm_Create()) : table_(table) { swr_winMethods(record_, table); }
  Window(const Window&) = delete;
  ~Window() {
    // The record refers to the table, so it goes first.
    wr_Destroy(record_);
    wm_Destroy(table_);
  }

  operator WinRec_tag*() const { return record_; }
  winMethods_tag* table() const { return table_; }

 private:
  WinRec_tag* record_ = wr_Create();
  winMethods_tag* table_;
};

/// The window system for as long as it lives.
class MockSystem : public gui_objects::SystemMethodsProxy {
 public:
  MockSystem() { proxy().serve(this); }
  ~MockSystem() override { proxy().serve(nullptr); }

  MOCK_METHOD(void*, createClipRegion, (), (const, override));
  MOCK_METHOD(void, destroyClipRegion, (void*), (const, override));
  MOCK_METHOD(void, unionRectRegion, (const zqrect*, void*), (const, override));
  // Without an expectation GoogleMock returns 0 here, and null from the methods that return
  // pointers.
  MOCK_METHOD(double, getDefaultScreenPixelsPerInch, (), (const, override));
  MOCK_METHOD(winSysColorData_tag*, createColortablePtrWsd, (), (const, override));
  MOCK_METHOD(void, destroyColortablePtrWsd, (Colortable_tag*), (const, override));
  MOCK_METHOD(void, setCurrentWindow, (WinRec_tag*), (const, override));

 private:
  struct Proxy : gui_objects::WindowProxy {
    Proxy() {
      windowClass_ = zqWindowClass{1000};
      gui_objects::WindowProxyRegistry::RegisterProxy(this);
    }
    void serve(const SystemMethodsProxy* system) { systemMethodsProxy_ = system; }
  };

  // A registration is for good, so one proxy serves every test.
  static Proxy& proxy() {
    static Proxy instance;
    return instance;
  }
};

}  // namespace test_support
