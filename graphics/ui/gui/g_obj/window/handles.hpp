#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gui/export.hpp"

// The numbers by which the host names its graphics objects. A figure has an integer. Any other object has a unique
// handle, slot + generation / 8192: destroying it raises the slot's generation, so that it never finds the object that
// takes the slot next. A handle is live from its binding to its destruction, whatever its object is, null included.
//
// Each graphics context has a table of its own. Nothing is locked, and no table owns its objects. A function that runs
// out of memory throws the host's `bad_alloc` and binds nothing.

class ZQObject;

struct HandleBlock {
  static constexpr int kSlotCount = 512;

  struct Slot {
    void* object;             ///< Null unless the slot is bound.
    std::int32_t generation;  ///< From 1. At 8192 the slot has retired.
  };

  Slot slots[kSlotCount];
  std::int32_t index;                        ///< In the directory.
  HandleBlock* next;                         ///< In ascending order of index.
  std::uint64_t freeSlots[kSlotCount / 64];  ///< A bit for each slot that is neither bound nor retired.
};

struct HandleDirEntry {
  HandleBlock* block = nullptr;  ///< It is freed with its last handle.
  std::int32_t boundCount = 0;
  std::int32_t generation = 1;  ///< The highest that a destruction has left here, at which a new block starts.
};

/// It owns all that it points to.
struct HandleTable_tag {
  HandleBlock* firstBlock;
  HandleDirEntry* directory;
  std::int32_t directoryLength;
  HandleTable_tag* integerTable;  ///< Holds the integer n as slot n in generation 1. Made on first use.
  std::uint64_t* blocksWithRoom;  ///< A bit for each directory entry whose block has a free slot.
};

/// An empty table, or null when memory is exhausted.
[[nodiscard]] GUI_API HandleTable_tag* newHandleTable() noexcept;
/// Null is ignored.
GUI_API void destroyHandleTable(HandleTable_tag* table) noexcept;

/// The object of a live handle of either kind, and null for any other number.
GUI_API void* handle2pointer_in_table(const HandleTable_tag* table, double handle) noexcept;
/// The same in the table of a context. An object pointer with every bit set is answered as null.
GUI_API void* handle2pointer(double handle, unsigned int context) noexcept;

/// Makes `handle`, rounded down to a whole generation, live in place of whatever its slot held.
/// False, with nothing done, for a number that is negative, not finite, or beyond the last handle of its kind.
GUI_API bool bind_handle_in_table(HandleTable_tag* table, double handle, void* object);

/// A new unique handle in the current context. Once the directory is at its limit, each new block brings the warning
/// "OutOfUniqueHandles" and retired slots are used again; if there are none, the host error is "AllocationFailed".
GUI_API double new_handle(void* object);
/// Gives a live unique handle of the current context another object. False for any other number.
GUI_API bool rebind_handle(double handle, void* object) noexcept;
/// Ends a live handle of either kind in the current context. Any other number changes nothing.
GUI_API void destroy_handle(double handle) noexcept;

/// Binds the integer `n` in the current context, even if it is live. A negative one is the host error "BadArguments".
/// False above `get_max_integer_handle()`, and from the warning "IntegerHandleArrayFull" until a figure is destroyed.
GUI_API bool assign_figure_handle(ZQObject* object, int n);
/// Binds the lowest integer that is not live, or answers -1. Callers may rely on the first being 0.
GUI_API double new_figure_handle(ZQObject* object);
GUI_API int get_max_integer_handle() noexcept;

namespace gui_objects {

struct HandleTableDeleter {
  void operator()(HandleTable_tag* table) const noexcept { destroyHandleTable(table); }
};

/// The handles of one graphics context.
struct HandleContext {
  std::int32_t nextUniqueSlot = 0;  ///< Where the search for a free slot begins.
  std::int32_t nextIntegerHandle = 0;
  std::unique_ptr<HandleTable_tag, HandleTableDeleter> table;
};

namespace test {

/// The live unique handles, in ascending order.
GUI_API std::vector<double> get_all_handles(const HandleTable_tag* table);
/// How many the current context has.
GUI_API std::size_t get_number_of_handles();
/// The current context, with its table made, until another is first used. Assigning `{}` to it starts it afresh.
GUI_API HandleContext& get_handle_context();

}  // namespace test
}  // namespace gui_objects
