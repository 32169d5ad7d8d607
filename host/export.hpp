#pragma once

/// Marks what libgui_objects_host exports. Everything else in it is hidden.
#define GUI_HOST_API __attribute__((visibility("default")))
