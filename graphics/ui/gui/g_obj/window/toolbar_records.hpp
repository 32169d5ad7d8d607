#pragma once

#include <cstddef>

#include "gui/export.hpp"

// The records of a figure's toolbars. This layer only makes and frees them: the host defines what their blocks hold,
// within the sizes given here. `data` and `toolData` are owned blocks of the host's utility allocator; `link` is not.

struct tag_ZQ_Toolbar {
  static constexpr std::size_t kDataSize = 128;

  void* data;
  void* toolData;  ///< Null in a new toolbar.
  void* link;
};

struct tag_ZQ_PushbuttonTool {
  static constexpr std::size_t kDataSize = 96;
  static constexpr std::size_t kToolDataSize = 64;

  void* data;
  void* toolData;
  void* link;
};

struct tag_ZQ_TogglebuttonTool {
  static constexpr std::size_t kDataSize = tag_ZQ_Toolbar::kDataSize;
  static constexpr std::size_t kToolDataSize = tag_ZQ_PushbuttonTool::kToolDataSize;

  void* data;
  void* toolData;
  void* link;
};

/// A record whose blocks are filled with zeros and whose `link` is null, or the host's out-of-memory error, number 17.
[[nodiscard]] GUI_API tag_ZQ_Toolbar* AllocateZQ_Toolbar();
[[nodiscard]] GUI_API tag_ZQ_PushbuttonTool* AllocateZQ_PushbuttonTool();
[[nodiscard]] GUI_API tag_ZQ_TogglebuttonTool* AllocateZQ_TogglebuttonTool();

/// Null is ignored.
GUI_API void DeallocateZQ_Toolbar(tag_ZQ_Toolbar* toolbar) noexcept;
GUI_API void DeallocateZQ_PushbuttonTool(tag_ZQ_PushbuttonTool* tool) noexcept;
GUI_API void DeallocateZQ_TogglebuttonTool(tag_ZQ_TogglebuttonTool* tool) noexcept;
