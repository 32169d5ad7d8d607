#pragma once

#include <cstdint>

#include "gui/export.hpp"
#include "gui/g_obj/window/window_slots.hpp"
#include "gui/geometry/base/legacy_records.hpp"

class vxFont;
class ZQObject;
struct Color_tag;
struct Colortable_tag;
struct Set_tag;
struct WinRec_tag;

// These enumerations name the values that mean something to this layer. The others are the back ends' to define.

enum class PositionMode : std::int32_t {
  Placed,  ///< The window is where `wm_SetWindowRect` put it.
};

enum class GOEraseMode : std::int32_t {
  Normal,
  FixedColor,  ///< Drawing keeps the colour that the mode began with, whatever foreground colour is set.
};

enum class LineJoins : std::int32_t {};

/// A colour that a window has been given.
struct WindowColorState {
  enum class Kind : std::int16_t { None = 0, Record = 2 };

  Kind kind = Kind::None;
  Color_tag* color = nullptr;  ///< Not owned.
  std::uint64_t backEndWords[2] = {};
};

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are names and types.

/// The functions through which a back end does the work of a class of windows, and between them the state that the
/// dispatchers keep. window_slots.hpp lists the members. Nothing in a table is locked.
struct winMethods_tag {
#define GUI_SLOT(slot, setter, ifNull, Result, parameters, ...) \
  Result(*slot) GUI_WINDOW_PARAMETERS parameters = nullptr;
#define GUI_FIELD(declaration) declaration;
  GUI_WINDOW_SLOTS(GUI_SLOT, GUI_SLOT, GUI_FIELD)
#undef GUI_SLOT
#undef GUI_FIELD
};

/// The setters, such as `swm_SetWindowTitle(table, function)`. Given null, most store the slot's default: a function
/// that does nothing and answers zero, false or null. Those marked Empty in the list store the null.
#define GUI_SETTER(slot, setter, ...) \
  GUI_API void setter(winMethods_tag* table, decltype(winMethods_tag::slot) method) noexcept;
GUI_WINDOW_SLOTS(GUI_SETTER, GUI_SETTER, GUI_WINDOW_SKIP)
#undef GUI_SETTER

// NOLINTEND(bugprone-macro-parentheses)

/// A table to release with `wm_Destroy`, or the host's `bad_alloc`. Its slots are empty, except that `WindowStyleFcn`,
/// `ExposeFcn`, `ResizeFcn` and the six input slots hold their defaults.
/// The first call registers the host features "WMProfileEnable", "WMProfileClear" and "WMProfileReport", which switch,
/// reset and print the timing of the dispatchers.
[[nodiscard]] GUI_API winMethods_tag* wm_Create();

/// The same, with the slots of `source` that do not depend on the class of window: those for exposing, moving,
/// resizing, input and closing, for fixed colours, and for making, joining and destroying clip regions.
[[nodiscard]] GUI_API winMethods_tag* wm_CreateWithWSIfcns(const winMethods_tag* source);

GUI_API void wm_Destroy(winMethods_tag* table) noexcept;

/// A table to release with `winMethodsDelete`, whose every slot holds its default. Callers may rely on the defaults
/// answering false, so its windows are neither valid nor exposed until `IsWindowValid` and `PreExposeFcn` are replaced.
[[nodiscard]] GUI_API winMethods_tag* winMethodsInitDefaults();

/// A copy, with a draw-mode colour of its own, to release with `winMethodsDelete`.
[[nodiscard]] GUI_API winMethods_tag* winMethodsClone(const winMethods_tag* source);

/// Null is ignored.
GUI_API void winMethodsDelete(winMethods_tag* table) noexcept;
