#include "gui/g_obj/window/WinMethodsFactory.hpp"

#include <utility>

#include "gui/g_obj/window/method_table.hpp"

WinMethodsFactory::~WinMethodsFactory() { winMethodsDelete(winMethods_); }

winMethods_tag* WinMethodsFactory::createWinMethods() {
  if (!winMethods_) {
    initWinMethods();
    try {
      populateWinMethods();
    } catch (...) {
      winMethodsDelete(std::exchange(winMethods_, nullptr));
      throw;
    }
  }
  return copy_winMethods();
}

void WinMethodsFactory::destroyWinMethods(winMethods_tag* table) { winMethodsDelete(table); }

winMethods_tag* WinMethodsFactory::copy_winMethods() const { return winMethodsClone(winMethods_); }

void WinMethodsFactory::initWinMethods() { winMethodsDelete(std::exchange(winMethods_, winMethodsInitDefaults())); }
