/*
 * Keeps a set of addresses in one sorted array that gains a slot for each new element. Lookup,
 * removal and the walk all find their place by binary search. The walk starts from the previous
 * address and not from a position, so it can go on even after that element has been removed.
 */
#include "host/utility/pointer_set.hpp"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>

#include "host/utility/memory.hpp"

// Sorted by address, so that each step of a walk is a binary search.
struct Set_tag {
  host::UtPtr<void*[]> elements;
  std::size_t size = 0;

  void** begin() const noexcept { return elements.get(); }
  void** end() const noexcept { return elements.get() + size; }
  void** placeOf(const void* element) const noexcept { return std::lower_bound(begin(), end(), element, std::less()); }
  bool holdsAt(void** place, const void* element) const noexcept { return place != end() && *place == element; }
};

Set_tag* utCreateSet() { return std::construct_at(static_cast<Set_tag*>(utMallocWithCheck(sizeof(Set_tag)))); }

void utDestroySet(Set_tag* set) noexcept {
  if (!set) return;
  std::destroy_at(set);
  utFree(set);
}

void utAddElementToSet(Set_tag* set, void* element) {
  if (set->holdsAt(set->placeOf(element), element)) return;
  // Growing comes first, since it may throw and then leaves the set as it was. It may also move
  // the array, so the place is looked up again.
  host::reallocateArray(set->elements, set->size + 1);
  void** const place = set->placeOf(element);
  std::move_backward(place, set->end(), set->end() + 1);
  *place = element;
  ++set->size;
}

void utRemoveElementFromSet(Set_tag* set, const void* element) noexcept {
  void** const place = set->placeOf(element);
  if (!set->holdsAt(place, element)) return;
  std::move(place + 1, set->end(), place);
  --set->size;
}

void* utGetNextSetElement(const Set_tag* set, const void* previous) noexcept {
  void** const next = previous ? std::upper_bound(set->begin(), set->end(), previous, std::less()) : set->begin();
  return next != set->end() ? *next : nullptr;
}
