#pragma once

#include "gui/export.hpp"

struct winMethods_tag;

/// The base of a back end's factory of method tables. It fills one table, when first asked, and hands out copies.
class GUI_API WinMethodsFactory {
 public:
  WinMethodsFactory() = default;
  WinMethodsFactory(const WinMethodsFactory&) = delete;
  WinMethodsFactory& operator=(const WinMethodsFactory&) = delete;
  virtual ~WinMethodsFactory();

  /// A table of the caller's own, to release with `destroyWinMethods`.
  [[nodiscard]] virtual winMethods_tag* createWinMethods();
  virtual void destroyWinMethods(winMethods_tag* table);

  /// A copy of the held table, which must exist.
  [[nodiscard]] winMethods_tag* copy_winMethods() const;

  /// Holds a new table of defaults, which is handed out as it is.
  void initWinMethods();

 protected:
  /// Sets the slots of `winMethods_`. If it throws, the next `createWinMethods` starts afresh.
  virtual void populateWinMethods() = 0;

  winMethods_tag* winMethods_ = nullptr;  ///< Owned.
};
