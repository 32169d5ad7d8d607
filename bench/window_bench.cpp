/*
 * Times calls through a window's method table and the handle table that maps doubles to pointers.
 * The dispatcher is compared with a bare call through the same slot, and handle lookup with an
 * `unordered_map` holding the same pairs. A growth case replaces random handles over and over. The
 * handle context is global, and each set of handles starts by resetting it, so handles from an
 * earlier set must not be used afterwards.
 */
#include <algorithm>
#include <random>
#include <unordered_map>
#include <vector>

#include "bench/harness.hpp"
#include "gui/g_obj/window/handles.hpp"
#include "gui/g_obj/window/w_method.hpp"

namespace {

constexpr int kCallCount = 1000;
constexpr std::size_t kLookupCount = 1'000'000;

// Only the pointer is stored. The text is a literal, so nothing may write through it despite the
// cast.
void storeTitle(WinRec_tag* window, const char* title) { window->winSysData = const_cast<char*>(title); }

void callSlot(WinRec_tag* window, const char* title) { window->winMethods->SetWindowTitle(window, title); }

void setTitles(benchmark::State& state, void (*dispatcher)(WinRec_tag*, const char*)) {
  WinRec_tag window{.winMethods = wm_Create()};
  swm_SetWindowTitle(window.winMethods, storeTitle);
  benchmark::DoNotOptimize(dispatcher);  // Both sides stay out of line.
  for (auto _ : state) {
    for (int i = 0; i < kCallCount; ++i) dispatcher(&window, "Figure 1");
  }
  wm_Destroy(window.winMethods);
}

/// Starts the context afresh with `count` handles.
std::vector<double> makeHandles(std::size_t count) {
  // All handles refer to this one object. It is static so that the address stays valid after the
  // function returns.
  static char object;
  gui_objects::test::get_handle_context() = {};
  std::vector<double> handles(count);
  for (double& handle : handles) handle = new_handle(&object);
  return handles;
}

template <class Find>
void lookUpAll(benchmark::State& state, std::vector<double> handles, Find find) {
  // Lookups should not follow the order of creation. The fixed seed gives both sides the same
  // permutation.
  std::ranges::shuffle(handles, std::mt19937(1));
  for (auto _ : state) {
    for (const double handle : handles) benchmark::DoNotOptimize(find(handle));
  }
}

void lookUpInTable(benchmark::State& state) {
  lookUpAll(state, makeHandles(kLookupCount), [](double handle) { return handle2pointer(handle, 0); });
}

void lookUpInMap(benchmark::State& state) {
  const std::vector<double> handles = makeHandles(kLookupCount);
  std::unordered_map<double, void*> map;
  // The map is filled from the table itself, so both sides return the same pointers.
  for (const double handle : handles) map.emplace(handle, handle2pointer(handle, 0));
  lookUpAll(state, handles, [&](double handle) {
    const auto found = map.find(handle);
    return found != map.end() ? found->second : nullptr;
  });
}

void churn(benchmark::State& state, std::size_t count) {
  for (auto _ : state) {
    std::minstd_rand random(1);
    // Made inside the timed loop, so the case covers creating the handles as well as replacing
    // them.
    std::vector<double> handles = makeHandles(count);
    for (std::size_t round = 0; round < count; ++round) {
      double& handle = handles[random() % count];
      destroy_handle(handle);
      // The replacement goes back into the same slot, so a slot drawn twice still holds a live
      // handle and the number of live handles stays at `count`. The vector is never resized, so
      // the address of the slot stays valid.
      handle = new_handle(&handle);
    }
  }
}

const bench::Comparison kDispatch(
    "window_dispatch", 3, [](benchmark::State& state) { setTitles(state, wm_SetWindowTitle); },
    [](benchmark::State& state) { setTitles(state, callSlot); });
const bench::Comparison kLookup("handle_lookup", 0.5, lookUpInTable, lookUpInMap);
const bench::Growth kGrowth("handle_growth", 6, 25'000, churn);

}  // namespace
