/*
 * Runs the real handle functions next to a map from handles to objects and compares the two as it
 * goes. One byte of the script picks an operation in step, further bytes pick its handle or count,
 * and the operation changes live_ as the table ought to change. Handles with a fraction are unique
 * ones: the whole part is the slot, and the fraction tells its successive uses apart. Whole
 * numbers are figures. Handles stay in seen_ once met, so stale ones are tried again, and play
 * looks them all up at the end.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <vector>

#include "gui/g_obj/window/handles.hpp"

namespace test_support {

/// Plays a script of bytes on the current context's handles and on a plain map, and throws where the two differ.
class HandleModel {
 public:
  explicit HandleModel(std::span<const std::uint8_t> script) : script_(script) {}
  // Assigning a new context drops the handles that this model made, so that the next model starts
  // without them. Two models must not overlap, because table_ was taken from the context that is
  // replaced here.
  ~HandleModel() { gui_objects::test::get_handle_context() = {}; }

  void play() {
    while (!script_.empty()) step();
    // The map is sorted, so this list is ascending, and the table has to report the same order.
    std::vector<double> unique;
    for (const auto& [handle, object] : live_) {
      if (!isInteger(handle)) unique.push_back(handle);
    }
    require(gui_objects::test::get_all_handles(table_) == unique, "the list of handles is wrong");
    for (const double handle : seen_) checkLookup(handle);
  }

 private:
  static constexpr double kStep = 1.0 / 8192;
  enum class Action { New, NewMany, Destroy, DestroyMany, Rebind, Bind, AssignFigure, NewFigure, Count };

  static void require(bool holds, const char* otherwise) {
    if (!holds) throw std::logic_error(otherwise);
  }
  static bool isInteger(double handle) { return handle == std::floor(handle); }

  int byte() {
    // A script that ends within a step reads on as zeros, so the step can still complete.
    if (script_.empty()) return 0;
    const int first = script_.front();
    script_ = script_.subspan(1);
    return first;
  }
  std::size_t number() {
    // Two statements fix the order, high byte first; in a single expression the two calls could
    // run in either order.
    const int high = byte();
    return static_cast<std::size_t>(high << 8 | byte());
  }

  /// One of a few objects, or null.
  void* anyObject() { return ++objectCount_ % 7 == 0 ? nullptr : &objects_[objectCount_ % std::size(objects_)]; }

  /// Half of the time a handle that is or was live, and otherwise a forgery of one.
  double anyHandle() {
    const double known = seen_[number() % seen_.size()];
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double forgeries[] = {known + kStep,
                                known + 1,
                                known + 512,
                                known + 1e-5,
                                -known,
                                kInfinity,
                                std::floor(known),
                                std::nextafter(known, -kInfinity),
                                known + 3e9,
                                NAN,
                                std::floor(known) + 8191 * kStep};
    const auto choice = static_cast<std::size_t>(byte()) % (2 * std::size(forgeries));
    return choice < std::size(forgeries) ? forgeries[choice] : known;
  }

  // NaN is neither less nor greater than any key, so the map would take it for a key that it
  // holds.
  bool isLive(double handle) const { return !std::isnan(handle) && live_.contains(handle); }

  void checkLookup(double handle) const {
    require(handle2pointer_in_table(table_, handle) == (isLive(handle) ? live_.at(handle) : nullptr), "a wrong object");
  }

  /// The live unique handle in the slot of `handle`, if any.
  auto occupant(double handle) {
    // Searching above the whole number skips the figure of that number: 7.25 looks strictly
    // between 7 and 8 and cannot return figure 7.
    const auto found = live_.upper_bound(std::floor(handle));
    return found != live_.end() && found->first < std::floor(handle) + 1 ? found : live_.end();
  }

  void remember(double handle, void* object) {
    live_[handle] = object;
    seen_.push_back(handle);
    checkLookup(handle);
  }

  void makeHandle() {
    void* const object = anyObject();
    const double handle = new_handle(object);
    require(!isInteger(handle) && occupant(handle) == live_.end(), "a bound slot was handed out");
    require(issued_.insert(handle).second || forcedSlots_.contains(std::floor(handle)), "a handle was issued twice");
    remember(handle, object);
  }

  void destroy(double handle) {
    destroy_handle(handle);
    if (isLive(handle)) live_.erase(handle);
    checkLookup(handle);
  }

  void rebind(double handle, void* object) {
    const bool expected = isLive(handle) && !isInteger(handle);
    require(rebind_handle(handle, object) == expected, "rebinding gave the wrong answer");
    if (expected) live_[handle] = object;
    checkLookup(handle);
  }

  void bind(double handle, void* object) {
    // NaN fails both comparisons, so it too must be refused.
    const bool expected = handle >= 0 && handle < 3e9;
    require(bind_handle_in_table(table_, handle, object) == expected, "binding gave the wrong answer");
    if (!expected) return;
    // The fraction is rounded down to a whole step: 5.3 is 43417.6 steps and is bound as 43417 /
    // 8192, about 5.29993.
    const double bound = std::floor(handle / kStep) * kStep;
    if (!isInteger(bound)) {
      // A slot holds one unique handle, so binding another one there makes the previous one stale.
      if (const auto previous = occupant(bound); previous != live_.end()) live_.erase(previous);
      forcedSlots_.insert(std::floor(bound));
    }
    remember(bound, object);
  }

  void assignFigure(int n, void* object) {
    require(assign_figure_handle(static_cast<ZQObject*>(object), n), "a figure number was refused");
    remember(n, object);
  }

  void makeFigure(void* object) {
    double lowest = 0;
    while (isLive(lowest)) ++lowest;
    require(new_figure_handle(static_cast<ZQObject*>(object)) == lowest, "not the lowest free figure number");
    remember(lowest, object);
  }

  void step() {
    switch (Action{byte() % static_cast<int>(Action::Count)}) {
      case Action::NewMany:
        for (int left = byte(); left > 0; --left) makeHandle();
        return;
      case Action::Destroy:
        return destroy(anyHandle());
      case Action::DestroyMany: {
        // Enough to empty whole blocks.
        const auto first = static_cast<double>(byte() % 8 * 256);
        // Bytes 10 and 64 cover the slots 512 to 767, because 10 % 8 * 256 is 512 and 4 * 64 is
        // 256.
        for (double slot = first, last = first + 4 * byte(); slot < last; ++slot) {
          if (const auto found = occupant(slot); found != live_.end()) destroy(found->first);
        }
        return;
      }
      case Action::Rebind:
        // anyObject reads nothing from the script, so the order in which the arguments are
        // evaluated does not change what the bytes mean.
        return rebind(anyHandle(), anyObject());
      case Action::Bind:
        return bind(anyHandle(), anyObject());
      case Action::AssignFigure:
        return assignFigure(byte(), anyObject());
      case Action::NewFigure:
        return makeFigure(anyObject());
      default:
        return makeHandle();
    }
  }

  std::span<const std::uint8_t> script_;
  HandleTable_tag* table_ = gui_objects::test::get_handle_context().table.get();
  std::map<double, void*> live_;
  // Starts with two entries so that the remainder in anyHandle never divides by zero.
  std::vector<double> seen_{0, kStep};
  std::set<double> issued_;
  std::set<double> forcedSlots_;  ///< Binding may set a generation back, and so repeat a handle.
  char objects_[251] = {};
  std::size_t objectCount_ = 0;
};

}  // namespace test_support
