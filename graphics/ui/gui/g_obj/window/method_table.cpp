#include "gui/g_obj/window/method_table.hpp"

#include <memory>
#include <new>

#include "gui/g_obj/window/color_record.hpp"
#include "gui/g_obj/window/method_profile.hpp"
#include "host/utility/memory.hpp"

namespace {

/// The default of every slot: the slot's type chooses the instance.
template <class Result, class... Parameters>
Result wmDefaultMethod(WinRec_tag*, Parameters...) {
  return Result();
}

enum class IfNull { Default, Empty };

template <class Method>
void setSlot(Method& slot, Method method, IfNull ifNull) {
  slot = method;
  if (!method && ifNull == IfNull::Default) slot = wmDefaultMethod;
}

template <class... Methods>
void setDefaults(Methods&... slots) {
  ((slots = wmDefaultMethod), ...);
}

template <auto... Slots>
void copySlots(const winMethods_tag& source, winMethods_tag& target) {
  ((target.*Slots = source.*Slots), ...);
}

}  // namespace

#define GUI_SETTER(slot, setter, ifNull, ...)                                          \
  void setter(winMethods_tag* table, decltype(winMethods_tag::slot) method) noexcept { \
    setSlot(table->slot, method, IfNull::ifNull);                                      \
  }
GUI_WINDOW_SLOTS(GUI_SETTER, GUI_SETTER, GUI_WINDOW_SKIP)
#undef GUI_SETTER

winMethods_tag* wm_Create() {
  gui_objects::registerProfileFeatures();
  auto* const table = new (utCallocWithCheck(1, sizeof(winMethods_tag))) winMethods_tag();
  setDefaults(table->WindowStyleFcn, table->ExposeFcn, table->ResizeFcn, table->KeydownFcn, table->KeyupFcn,
              table->ButtondownFcn, table->ButtonmotionFcn, table->ButtonupFcn, table->ScrollwheelFcn);
  return table;
}

winMethods_tag* wm_CreateWithWSIfcns(const winMethods_tag* source) {
  using Table = winMethods_tag;
  Table* const table = wm_Create();
  copySlots<&Table::PreExposeFcn, &Table::ExposeFcn, &Table::ResizeFcn, &Table::FigureMoved,
            &Table::Resize_With_Rects_Fcn, &Table::KeydownFcn, &Table::KeyupFcn, &Table::ButtondownFcn,
            &Table::ButtonmotionFcn, &Table::ButtonupFcn, &Table::ScrollwheelFcn, &Table::CloseWindow,
            &Table::AllocateFixedColors, &Table::DeallocateFixedColors, &Table::CreateClipRegion,
            &Table::DestroyClipRegion, &Table::UnionRectRegion>(*source, *table);
  return table;
}

void wm_Destroy(winMethods_tag* table) noexcept {
  destroy_ColorPtr(table->drawModeColor);
  utFree(table);
}

winMethods_tag* winMethodsInitDefaults() {
  auto* const table = new winMethods_tag();
#define GUI_DEFAULT(slot, ...) setDefaults(table->slot);
  GUI_WINDOW_SLOTS(GUI_DEFAULT, GUI_DEFAULT, GUI_WINDOW_SKIP)
#undef GUI_DEFAULT
  setDefaults(table->IsWindowValid);
  return table;
}

winMethods_tag* winMethodsClone(const winMethods_tag* source) {
  auto clone = std::make_unique<winMethods_tag>(*source);
  clone->drawModeColor = copy_ColorPtr(source->drawModeColor);
  return clone.release();
}

void winMethodsDelete(winMethods_tag* table) noexcept {
  if (table) destroy_ColorPtr(table->drawModeColor);
  delete table;
}
