#pragma once

#include <cstdint>

#include "gui/export.hpp"

struct Color_tag;
struct NReals;
struct winSysColorData_tag;

/// A window's colours, as the host and the platform back end share them. The table owns its arrays, which come from the
/// host's utility allocator. Colours lie plane by plane: all reds, then all greens, then all blues.
/// A function that runs out of memory throws the host's `bad_alloc` and leaves the table as it was.
struct Colortable_tag {
  double* colormap_data = nullptr;
  std::int32_t colormap_length = 0;
  std::int32_t min_colormap_length = 64;  ///< Kept for the back end.
  double* dithermap_data = nullptr;
  std::int32_t dithermap_length = 0;
  double* combinedData = nullptr;  ///< What the back end installs: the colormap, then the dithermap if it is in use.
  std::int32_t combinedLength = 0;
  bool UseDithermap = false;
  double* fixed_data = nullptr;
  std::int32_t fixed_length = 0;
  std::int32_t* fixedUsage = nullptr;  ///< How often each fixed colour has been added and not removed.
  double* extern_data = nullptr;       ///< Kept for the back end.
  std::int32_t extern_length = 0;
  winSysColorData_tag* wsd = nullptr;  ///< Made and destroyed by the system-methods proxy.
  bool colormapInstalled = true;       ///< Cleared by a change, until a window has been given it.
  bool dithermapInstalled = false;
  bool auxTableFlag = true;       ///< Kept for the back end.
  std::int32_t num_reserved = 0;  ///< Kept for the back end.
};

[[nodiscard]] GUI_API Colortable_tag* create_ColortablePtr();
GUI_API void destroy_ColortablePtr(Colortable_tag* table);

/// These two copy `data->count / 3` colours. A value below 0 or above 1 raises the host error
/// "ColormapElementOutOfRange" or "DithermapElementOutOfRange"; NaN passes, as callers may rely on.
/// A user's interrupt is thrown before the table changes or after, never in between.
GUI_API void set_ColortablePtr_colormap_data(Colortable_tag* table, const NReals* data);
GUI_API void set_ColortablePtr_dithermap_data(Colortable_tag* table, const NReals* data);

/// These two take over `data` and free the array held before, unless it is the same.
GUI_API void set_ColortablePtr_fixed_data(Colortable_tag* table, double* data) noexcept;
GUI_API void set_ColortablePtr_extern_data(Colortable_tag* table, double* data) noexcept;

GUI_API double* get_ColortablePtr_dithermap_data(const Colortable_tag* table) noexcept;
GUI_API double* get_ColortablePtr_fixed_data(const Colortable_tag* table) noexcept;
GUI_API double* get_ColortablePtr_extern_data(const Colortable_tag* table) noexcept;

GUI_API int get_ColortablePtr_colormap_length(const Colortable_tag* table) noexcept;
GUI_API int get_ColortablePtr_dithermap_length(const Colortable_tag* table) noexcept;
GUI_API int get_ColortablePtr_fixed_length(const Colortable_tag* table) noexcept;
GUI_API int get_ColortablePtr_extern_length(const Colortable_tag* table) noexcept;
GUI_API int get_ColortablePtr_min_colormap_length(const Colortable_tag* table) noexcept;
GUI_API int get_ColortablePtr_num_reserved(const Colortable_tag* table) noexcept;
GUI_API winSysColorData_tag* get_ColortablePtr_wsd(const Colortable_tag* table) noexcept;

/// These only store: the caller keeps a length in step with its arrays.
GUI_API void set_ColortablePtr_colormap_length(Colortable_tag* table, int length) noexcept;
GUI_API void set_ColortablePtr_dithermap_length(Colortable_tag* table, int length) noexcept;
GUI_API void set_ColortablePtr_fixed_length(Colortable_tag* table, int length) noexcept;
GUI_API void set_ColortablePtr_extern_length(Colortable_tag* table, int length) noexcept;
GUI_API void set_ColortablePtr_min_colormap_length(Colortable_tag* table, int length) noexcept;
GUI_API void set_ColortablePtr_num_reserved(Colortable_tag* table, int count) noexcept;
GUI_API void set_ColortablePtr_wsd(Colortable_tag* table, winSysColorData_tag* data) noexcept;

/// The first fixed colour that has the same three 8-bit levels as `color`, or `fixed_length` if there is none.
/// A channel beyond 0 or 1 has the level of that end, and NaN has level 0.
GUI_API std::uint32_t fixed_ColorPtr_to_index(const Color_tag* color, const Colortable_tag* table) noexcept;
/// The same, counted in a colour space that lists the combined colours first.
GUI_API int fixed_ColorPtr_to_VorlanColorspaceIndex(const Color_tag* color, const Colortable_tag* table) noexcept;
/// `index` must be below `fixed_length`.
GUI_API int fixed_index_to_usage(int index, const Colortable_tag* table) noexcept;

/// Counts a use of the colour, which is appended if it is new, and marks `color` as gotten.
GUI_API void add_ColorPtr_to_fixed_data(Color_tag* color, Colortable_tag* table);
/// Takes a use back, and with the last one the entry, and clears the mark. For a colour not there it does nothing.
GUI_API void remove_ColorPtr_from_fixed_data(Color_tag* color, Colortable_tag* table) noexcept;
