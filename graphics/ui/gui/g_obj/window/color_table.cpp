#include "gui/g_obj/window/color_table.hpp"

#include <algorithm>
#include <cstddef>
#include <new>
#include <span>

#include "gui/g_obj/window/WindowProxyRegistry.hpp"
#include "gui/g_obj/window/color_record.hpp"
#include "gui/g_obj/window/combined_colormap.hpp"
#include "gui/geometry/base/legacy_records.hpp"
#include "gui/geometry/drawing/Color.hpp"
#include "host/array/errors.hpp"
#include "host/utility/interrupts.hpp"
#include "host/utility/memory.hpp"

using gui_objects::WindowProxyRegistry;

namespace {

constexpr std::size_t kPlaneCount = 3;

/// A view of colours that lie plane by plane.
struct Planes {
  const double* data = nullptr;
  int length = 0;

  std::size_t size() const { return static_cast<std::size_t>(std::max(length, 0)); }
  std::span<const double> plane(std::size_t index) const { return {data + index * size(), size()}; }
};

Planes colormapOf(const Colortable_tag& table) { return {table.colormap_data, table.colormap_length}; }
Planes dithermapOf(const Colortable_tag& table) { return {table.dithermap_data, table.dithermap_length}; }
Planes fixedColorsOf(const Colortable_tag& table) { return {table.fixed_data, table.fixed_length}; }

/// The colours of `first` and then those of `second`.
host::UtPtr<double[]> concatenate(Planes first, Planes second = {}) {
  auto joined = host::allocateArray<double>(kPlaneCount * (first.size() + second.size()));
  double* out = joined.get();
  for (std::size_t plane = 0; plane < kPlaneCount; ++plane) {
    out = std::ranges::copy(first.plane(plane), out).out;
    out = std::ranges::copy(second.plane(plane), out).out;
  }
  return joined;
}

template <class T>
void replaceArray(T*& held, T* array) noexcept {
  if (held != array) utFree(held);
  held = array;
}

/// It is given the maps, so that a caller can have it succeed before storing anything else.
void rebuildCombinedColormap(Colortable_tag& table, Planes colormap, Planes dithermap, bool useDithermap) {
  if (!useDithermap) dithermap = {};
  replaceArray(table.combinedData, concatenate(colormap, dithermap).release());
  table.combinedLength = colormap.length + dithermap.length;
  table.colormapInstalled = false;
}

/// Checks `data` and gives `update` its colours twice: as a view, and as an array to keep.
template <class OutOfRange, class Update>
void setMap(const NReals& data, Update update) {
  const Planes map{data.values, std::max(data.count, 0) / static_cast<int>(kPlaneCount)};
  const std::span values(map.data, kPlaneCount * map.size());
  if (std::ranges::any_of(values, [](double value) { return value < 0 || value > 1; })) host::raiseError<OutOfRange>();
  auto copy = concatenate(map);

  utInterruptState::ThrowIfInterruptPending();
  {
    const utInterruptMode uninterrupted(utInterruptMode::Off);
    update(map, copy);
  }
  utInterruptState::ThrowIfInterruptPending();
}

void appendFixedColor(Colortable_tag& table, const Color_tag& color) {
  const Planes fixed = fixedColorsOf(table);
  const double channels[] = {color.red, color.green, color.blue};
  auto colors = concatenate(fixed, {channels, 1});
  auto usage = host::allocateZeroedArray<std::int32_t>(fixed.size() + 1);
  std::copy_n(table.fixedUsage, fixed.size(), usage.get());

  replaceArray(table.fixed_data, colors.release());
  replaceArray(table.fixedUsage, usage.release());
  ++table.fixed_length;
}

/// Closes the gap in place, so that it cannot fail.
void eraseFixedColor(Colortable_tag& table, std::size_t index) noexcept {
  const std::size_t length = fixedColorsOf(table).size();
  double* out = table.fixed_data;
  for (std::size_t i = 0; i < kPlaneCount * length; ++i) {
    if (i % length != index) *out++ = table.fixed_data[i];
  }
  std::shift_left(table.fixedUsage + index, table.fixedUsage + length, 1);
  --table.fixed_length;
}

}  // namespace

void gui_objects::switchDithermap(Colortable_tag& table, bool use) {
  rebuildCombinedColormap(table, colormapOf(table), dithermapOf(table), use);
  table.UseDithermap = use;
}

Colortable_tag* create_ColortablePtr() {
  host::UtPtr<Colortable_tag> table(new (utCallocWithCheck(1, sizeof(Colortable_tag))) Colortable_tag());
  table->wsd = WindowProxyRegistry::FindSystemMethodsProxy()->createColortablePtrWsd();
  return table.release();
}

void destroy_ColortablePtr(Colortable_tag* table) {
  WindowProxyRegistry::FindSystemMethodsProxy()->destroyColortablePtrWsd(table);
  utFree(table->combinedData);
  utFree(table->dithermap_data);
  utFree(table->colormap_data);
  utFree(table->fixed_data);
  utFree(table->fixedUsage);
  utFree(table->extern_data);
  utFree(table);
}

void set_ColortablePtr_colormap_data(Colortable_tag* table, const NReals* data) {
  setMap<VORLAN::gui::colorptr::ColormapElementOutOfRange>(*data, [table](Planes map, host::UtPtr<double[]>& copy) {
    rebuildCombinedColormap(*table, map, dithermapOf(*table), table->UseDithermap);
    replaceArray(table->colormap_data, copy.release());
    table->colormap_length = map.length;
  });
}

void set_ColortablePtr_dithermap_data(Colortable_tag* table, const NReals* data) {
  setMap<VORLAN::gui::colorptr::DithermapElementOutOfRange>(*data, [table](Planes map, host::UtPtr<double[]>& copy) {
    if (table->UseDithermap) rebuildCombinedColormap(*table, colormapOf(*table), map, true);
    replaceArray(table->dithermap_data, copy.release());
    table->dithermap_length = map.length;
    table->dithermapInstalled = false;
  });
}

void set_ColortablePtr_fixed_data(Colortable_tag* table, double* data) noexcept {
  replaceArray(table->fixed_data, data);
}
void set_ColortablePtr_extern_data(Colortable_tag* table, double* data) noexcept {
  replaceArray(table->extern_data, data);
}

double* get_ColortablePtr_dithermap_data(const Colortable_tag* table) noexcept { return table->dithermap_data; }
double* get_ColortablePtr_fixed_data(const Colortable_tag* table) noexcept { return table->fixed_data; }
double* get_ColortablePtr_extern_data(const Colortable_tag* table) noexcept { return table->extern_data; }

int get_ColortablePtr_colormap_length(const Colortable_tag* table) noexcept { return table->colormap_length; }
int get_ColortablePtr_dithermap_length(const Colortable_tag* table) noexcept { return table->dithermap_length; }
int get_ColortablePtr_fixed_length(const Colortable_tag* table) noexcept { return table->fixed_length; }
int get_ColortablePtr_extern_length(const Colortable_tag* table) noexcept { return table->extern_length; }
int get_ColortablePtr_min_colormap_length(const Colortable_tag* table) noexcept { return table->min_colormap_length; }
int get_ColortablePtr_num_reserved(const Colortable_tag* table) noexcept { return table->num_reserved; }
winSysColorData_tag* get_ColortablePtr_wsd(const Colortable_tag* table) noexcept { return table->wsd; }

void set_ColortablePtr_colormap_length(Colortable_tag* table, int length) noexcept { table->colormap_length = length; }
void set_ColortablePtr_dithermap_length(Colortable_tag* table, int length) noexcept {
  table->dithermap_length = length;
}
void set_ColortablePtr_fixed_length(Colortable_tag* table, int length) noexcept { table->fixed_length = length; }
void set_ColortablePtr_extern_length(Colortable_tag* table, int length) noexcept { table->extern_length = length; }
void set_ColortablePtr_min_colormap_length(Colortable_tag* table, int length) noexcept {
  table->min_colormap_length = length;
}
void set_ColortablePtr_num_reserved(Colortable_tag* table, int count) noexcept { table->num_reserved = count; }
void set_ColortablePtr_wsd(Colortable_tag* table, winSysColorData_tag* data) noexcept { table->wsd = data; }

std::uint32_t fixed_ColorPtr_to_index(const Color_tag* color, const Colortable_tag* table) noexcept {
  using gui_objects::detail::channelToByte;
  const Planes fixed = fixedColorsOf(*table);
  const auto matches = [&](std::size_t plane, std::size_t index, double channel) {
    return channelToByte(fixed.plane(plane)[index]) == channelToByte(channel);
  };
  std::uint32_t index = 0;
  for (; index < fixed.size(); ++index) {
    if (matches(0, index, color->red) && matches(1, index, color->green) && matches(2, index, color->blue)) break;
  }
  return index;
}

int fixed_ColorPtr_to_VorlanColorspaceIndex(const Color_tag* color, const Colortable_tag* table) noexcept {
  return static_cast<int>(fixed_ColorPtr_to_index(color, table)) + table->combinedLength;
}

int fixed_index_to_usage(int index, const Colortable_tag* table) noexcept { return table->fixedUsage[index]; }

void add_ColorPtr_to_fixed_data(Color_tag* color, Colortable_tag* table) {
  const std::size_t index = fixed_ColorPtr_to_index(color, table);
  if (index == fixedColorsOf(*table).size()) appendFixedColor(*table, *color);
  ++table->fixedUsage[index];
  color->gotten = true;
}

void remove_ColorPtr_from_fixed_data(Color_tag* color, Colortable_tag* table) noexcept {
  const std::size_t index = fixed_ColorPtr_to_index(color, table);
  if (index == fixedColorsOf(*table).size()) return;
  if (--table->fixedUsage[index] == 0) eraseFixedColor(*table, index);
  color->gotten = false;
}
