#include "gui/g_obj/window/event_state.hpp"

#include <map>
#include <utility>

namespace {

constexpr std::pair<int, const char*> kEventNames[] = {{0x8101, "UIJ_BUTTONDOWN"}, {0x8102, "UIJ_BUTTONUP"},
                                                       {0x8103, "UIJ_KEYDOWN"},    {0x8104, "UIJ_KEYUP"},
                                                       {0x8105, "UIJ_BUTTONDRAG"}, {0x8106, "UIJ_BUTTONMOTION"}};

std::map<int, UI_EventRecord> eventRecords;
bool mouseIsDown = false;
bool mouseWasDown = false;

}  // namespace

UI_EventRecord& UIJ_GetEvent(int code) { return eventRecords[code]; }

const char* UIJ_GetEventName(int code) noexcept {
  for (const auto& [known, name] : kEventNames) {
    if (known == code) return name;
  }
  return "";
}

bool event_getMouseIsDown() noexcept { return mouseIsDown; }
void event_setMouseIsDown(bool down) noexcept { mouseIsDown = down; }
bool event_getMouseWasDown() noexcept { return mouseWasDown; }
void event_setMouseWasDown(bool down) noexcept { mouseWasDown = down; }
