#pragma once

#include "gui/export.hpp"
#include "gui/g_obj/window/UI_EventRecord.hpp"

// What the process keeps of its input events. None of it is locked.

/// The record kept for one of the host's legacy event codes, 0x8101 to 0x8106, or for any other number.
/// It begins as a default one and lives as long as the library.
GUI_API UI_EventRecord& UIJ_GetEvent(int code);

/// Such as "UIJ_BUTTONDOWN". Empty for an unknown code.
GUI_API const char* UIJ_GetEventName(int code) noexcept;

/// Two flags for the host's own use, false at first.
GUI_API bool event_getMouseIsDown() noexcept;
GUI_API void event_setMouseIsDown(bool down) noexcept;
GUI_API bool event_getMouseWasDown() noexcept;
GUI_API void event_setMouseWasDown(bool down) noexcept;
