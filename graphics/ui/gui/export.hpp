#pragma once

/// Marks what libgui_objects exports. Everything else in it is hidden.
#define GUI_API __attribute__((visibility("default")))
