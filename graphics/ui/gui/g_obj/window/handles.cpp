#include "gui/g_obj/window/handles.hpp"

#include <algorithm>
#include <bit>
#include <optional>
#include <span>

#include "gui/g_obj/window/marker_pointer.hpp"
#include "host/array/errors.hpp"
#include "host/runtime/settings.hpp"
#include "host/utility/memory.hpp"

using gui_objects::HandleContext;

namespace {

namespace message = VORLAN::gui::handle;

constexpr int kSlotsPerBlock = HandleBlock::kSlotCount;
constexpr int kFirstGeneration = 1;
constexpr int kRetired = 8192;
constexpr int kMaxIntegerHandle = 2147483646;
constexpr int kMaxDirectoryLength = 0x3FFFFF;
constexpr int kDirectoryStep = 32;
constexpr int kWordBits = 64;

/// A handle as a whole number of generations. An integer has generation 0.
/// It is one word, and not an optional, so that a lookup stays in registers and overlaps its cache miss with the next.
class Key {
 public:
  /// That of a number that is no handle. It lies beyond every directory, so nothing is found under it.
  Key() = default;
  Key(int slot, int generation) : steps_(std::uint64_t{kRetired} * slot + generation) {}

  /// The key at or below `handle`.
  static Key below(double handle) {
    const bool inRange = handle >= 0 && handle < kMaxIntegerHandle + 1.0;
    return inRange ? Key(static_cast<std::int64_t>(handle * kRetired)) : Key();
  }

  static Key exactly(double handle) {
    const Key key = below(handle);
    return key.handle() == handle ? key : Key();
  }

  bool isValid() const { return steps_ != kNone; }
  bool isInteger() const { return generation() == 0; }
  int generation() const { return static_cast<int>(steps_ % kRetired); }
  int slot() const { return static_cast<int>(steps_ / kRetired); }
  int position() const { return static_cast<int>(steps_ / kRetired % kSlotsPerBlock); }
  int blockIndex() const { return static_cast<int>(steps_ / kRetired / kSlotsPerBlock); }
  double handle() const { return static_cast<double>(static_cast<std::int64_t>(steps_)) / kRetired; }

  /// Where the integer table keeps an integer.
  Key inIntegerTable() const { return {slot(), kFirstGeneration}; }

 private:
  static constexpr std::uint64_t kNone = (std::uint64_t{1} << 48) - 1;

  explicit Key(std::uint64_t steps) : steps_(steps) {}

  std::uint64_t steps_ = kNone;
};

std::size_t wordCount(int bitCount) { return static_cast<std::size_t>(bitCount + kWordBits - 1) / kWordBits; }

bool getBit(const std::uint64_t* words, int bit) { return (words[bit / kWordBits] >> bit % kWordBits & 1) != 0; }

void setBit(std::uint64_t* words, int bit, bool value) {
  const std::uint64_t mask = std::uint64_t{1} << bit % kWordBits;
  words[bit / kWordBits] = value ? words[bit / kWordBits] | mask : words[bit / kWordBits] & ~mask;
}

/// The first bit that is set in [first, last). All from `last` on must be clear.
std::optional<int> findBit(const std::uint64_t* words, int first, int last) {
  for (int bit = first; bit < last; bit += kWordBits - bit % kWordBits) {
    if (const std::uint64_t rest = words[bit / kWordBits] >> bit % kWordBits) return bit + std::countr_zero(rest);
  }
  return std::nullopt;
}

std::span<HandleDirEntry> directoryOf(const HandleTable_tag& table) {
  return {table.directory, static_cast<std::size_t>(table.directoryLength)};
}

HandleBlock* blockAt(const HandleTable_tag& table, int index) {
  return index < table.directoryLength ? table.directory[index].block : nullptr;
}

/// The slot of `key`, if it is in that generation. It may yet be free.
HandleBlock::Slot* findSlot(const HandleTable_tag* table, Key key) {
  HandleBlock* const block = table ? blockAt(*table, key.blockIndex()) : nullptr;
  if (!block) return nullptr;
  HandleBlock::Slot& slot = block->slots[key.position()];
  return slot.generation == key.generation() ? &slot : nullptr;
}

bool isBound(const HandleBlock& block, int position) {
  return !getBit(block.freeSlots, position) && block.slots[position].generation != kRetired;
}

bool isLive(const HandleTable_tag* table, Key key) {
  return findSlot(table, key) && isBound(*blockAt(*table, key.blockIndex()), key.position());
}

void noteRoom(HandleTable_tag& table, const HandleBlock& block) {
  setBit(table.blocksWithRoom, block.index, findBit(block.freeSlots, 0, kSlotsPerBlock).has_value());
}

template <class T>
void growArray(T*& array, std::size_t oldCount, std::size_t newCount) {
  array = static_cast<T*>(utReallocWithCheck(array, newCount * sizeof(T)));
  std::fill(array + oldCount, array + newCount, T());
}

/// Makes room for the entry `index` and a few more. The highest integers need one entry beyond the limit.
void growHandleBlockDirectory(HandleTable_tag& table, int index) {
  const int length = std::max(index + 1, std::min(index + kDirectoryStep, kMaxDirectoryLength));
  growArray(table.blocksWithRoom, wordCount(table.directoryLength), wordCount(length));
  growArray(table.directory, table.directoryLength, length);
  table.directoryLength = length;
}

void recycleRetiredEntries(HandleTable_tag& table) {
  vxWarningMsgId(resource_core::makeMsgID<message::OutOfUniqueHandles>());
  for (HandleDirEntry& entry : directoryOf(table)) {
    if (!entry.block && entry.generation == kRetired) entry.generation = kFirstGeneration;
  }
}

/// The lowest index at which a block of free slots can be made.
int allocateUniqueHandleSlot(HandleTable_tag& table) {
  if (table.directoryLength >= kMaxDirectoryLength) recycleRetiredEntries(table);
  const auto directory = directoryOf(table);
  const auto isVacant = [](const HandleDirEntry& entry) { return !entry.block && entry.generation != kRetired; };
  const auto index = static_cast<int>(std::ranges::find_if(directory, isVacant) - directory.begin());
  if (index >= kMaxDirectoryLength) host::raiseError<message::AllocationFailed>();
  return index;
}

/// The pointer of the list that leads to the block at `index`, or would if there were one.
HandleBlock*& linkTo(HandleTable_tag& table, int index) {
  if (!table.firstBlock || table.firstBlock->index >= index) return table.firstBlock;
  int before = index - 1;
  while (!table.directory[before].block) --before;
  return table.directory[before].block->next;
}

HandleBlock& newHandleBlock(HandleTable_tag& table, int index) {
  if (index >= table.directoryLength) growHandleBlockDirectory(table, index);
  HandleDirEntry& entry = table.directory[index];
  HandleBlock& block = *static_cast<HandleBlock*>(utMallocWithCheck(sizeof(HandleBlock)));
  std::ranges::fill(block.slots, HandleBlock::Slot{nullptr, entry.generation});
  std::ranges::fill(block.freeSlots, entry.generation == kRetired ? 0 : ~std::uint64_t{0});
  block.index = index;

  HandleBlock*& link = linkTo(table, index);
  block.next = link;
  link = entry.block = &block;
  noteRoom(table, block);
  return block;
}

void freeHandleBlock(HandleTable_tag& table, HandleBlock* block) {
  linkTo(table, block->index) = block->next;
  table.directory[block->index].block = nullptr;
  setBit(table.blocksWithRoom, block->index, false);
  utFree(block);
}

Key keyAt(const HandleBlock& block, int position) {
  return {block.index * kSlotsPerBlock + position, block.slots[position].generation};
}

/// The first free slot from `position` in `block` upwards, and failing that the first of a new block.
Key advanceUniqueSlot(HandleTable_tag& table, const HandleBlock& block, int position) {
  if (const auto found = findBit(block.freeSlots, position, kSlotsPerBlock)) return keyAt(block, *found);
  const auto later = findBit(table.blocksWithRoom, block.index + 1, table.directoryLength);
  const HandleBlock& next = later ? *blockAt(table, *later) : newHandleBlock(table, allocateUniqueHandleSlot(table));
  return advanceUniqueSlot(table, next, 0);
}

void bindHandle(HandleTable_tag& table, Key key, void* object) {
  HandleBlock* const existing = blockAt(table, key.blockIndex());
  HandleBlock& block = existing ? *existing : newHandleBlock(table, key.blockIndex());
  if (!isBound(block, key.position())) ++table.directory[block.index].boundCount;
  block.slots[key.position()] = {object, key.generation()};
  setBit(block.freeSlots, key.position(), false);
  noteRoom(table, block);
}

void bindIntegerHandle(HandleTable_tag& table, int n, void* object) {
  if (!table.integerTable) table.integerTable = host::allocateRecord<HandleTable_tag>().release();
  bindHandle(*table.integerTable, {n, kFirstGeneration}, object);
}

/// False, with nothing done, unless `key` is live.
bool freeHandleInTable(HandleTable_tag* table, Key key) {
  if (!isLive(table, key)) return false;
  HandleDirEntry& entry = table->directory[key.blockIndex()];
  const int generation = key.generation() + 1;
  entry.block->slots[key.position()] = {nullptr, generation};
  entry.generation = std::max(entry.generation, generation);
  setBit(entry.block->freeSlots, key.position(), generation != kRetired);
  noteRoom(*table, *entry.block);
  if (--entry.boundCount == 0) freeHandleBlock(*table, entry.block);
  return true;
}

constinit std::vector<HandleContext> contexts;

/// Null for a context that has no table yet.
HandleContext* findContext(std::size_t index) {
  return index < contexts.size() && contexts[index].table ? &contexts[index] : nullptr;
}

HandleContext& currentContext() {
  const std::size_t index = graphics_util::getContextIndex();
  if (index >= contexts.size()) contexts.resize(index + 1);
  HandleContext& context = contexts[index];
  if (!context.table) context.table.reset(host::allocateRecord<HandleTable_tag>().release());
  return context;
}

/// Moves the next integer past those that are live, and past the last one when it gets there.
void skipLiveIntegers(HandleContext& context) {
  std::int32_t& next = context.nextIntegerHandle;
  const auto isNextLive = [&] { return isLive(context.table->integerTable, {next, kFirstGeneration}); };
  if (next > kMaxIntegerHandle || !isNextLive()) return;
  while (next < kMaxIntegerHandle && isNextLive()) ++next;
  if (next < kMaxIntegerHandle) return;
  ++next;
  vxWarningMsgId(resource_core::makeMsgID<message::IntegerHandleArrayFull>());
}

}  // namespace

HandleTable_tag* newHandleTable() noexcept {
  return static_cast<HandleTable_tag*>(utCalloc(1, sizeof(HandleTable_tag)));
}

void destroyHandleTable(HandleTable_tag* table) noexcept {
  if (!table) return;
  destroyHandleTable(table->integerTable);
  while (table->firstBlock) freeHandleBlock(*table, table->firstBlock);
  utFree(table->blocksWithRoom);
  utFree(table->directory);
  utFree(table);
}

void* handle2pointer_in_table(const HandleTable_tag* table, double handle) noexcept {
  const Key key = Key::exactly(handle);
  const HandleBlock::Slot* const slot =
      key.isInteger() ? findSlot(table->integerTable, key.inIntegerTable()) : findSlot(table, key);
  return slot ? slot->object : nullptr;
}

void* handle2pointer(double handle, unsigned int context) noexcept {
  const HandleContext* const found = findContext(context);
  void* const object = found ? handle2pointer_in_table(found->table.get(), handle) : nullptr;
  return gui_objects::isMarker(object) ? nullptr : object;
}

bool bind_handle_in_table(HandleTable_tag* table, double handle, void* object) {
  const Key key = Key::below(handle);
  if (!key.isValid()) return false;
  if (key.isInteger()) {
    bindIntegerHandle(*table, key.slot(), object);
    return true;
  }
  if (key.blockIndex() >= kMaxDirectoryLength) return false;
  bindHandle(*table, key, object);
  return true;
}

double new_handle(void* object) {
  HandleContext& context = currentContext();
  HandleTable_tag& table = *context.table;
  const HandleBlock* start = blockAt(table, context.nextUniqueSlot / kSlotsPerBlock);
  if (!start) start = &newHandleBlock(table, allocateUniqueHandleSlot(table));
  const Key key = advanceUniqueSlot(table, *start, context.nextUniqueSlot % kSlotsPerBlock);
  context.nextUniqueSlot = key.slot();

  // Finding the slot after it may need a block. That comes first, so that a failure leaves no handle that nobody knows.
  context.nextUniqueSlot = advanceUniqueSlot(table, *blockAt(table, key.blockIndex()), key.position() + 1).slot();
  bindHandle(table, key, object);
  return key.handle();
}

bool rebind_handle(double handle, void* object) noexcept {
  const HandleContext* const context = findContext(graphics_util::getContextIndex());
  const Key key = Key::exactly(handle);
  if (!context || !isLive(context->table.get(), key)) return false;
  findSlot(context->table.get(), key)->object = object;
  return true;
}

void destroy_handle(double handle) noexcept {
  HandleContext* const context = findContext(graphics_util::getContextIndex());
  const Key key = Key::exactly(handle);
  if (!context) return;
  if (key.isInteger()) {
    if (freeHandleInTable(context->table->integerTable, key.inIntegerTable())) {
      context->nextIntegerHandle = std::min(context->nextIntegerHandle, key.slot());
    }
  } else if (freeHandleInTable(context->table.get(), key) && key.generation() + 1 != kRetired) {
    context->nextUniqueSlot = std::min(context->nextUniqueSlot, key.slot());
  }
}

bool assign_figure_handle(ZQObject* object, int n) {
  if (n < 0) host::raiseError<message::BadArguments>();
  HandleContext& context = currentContext();
  if (std::max(n, context.nextIntegerHandle) > kMaxIntegerHandle) return false;
  bindIntegerHandle(*context.table, n, object);
  if (n == context.nextIntegerHandle) skipLiveIntegers(context);
  return true;
}

double new_figure_handle(ZQObject* object) {
  HandleContext& context = currentContext();
  skipLiveIntegers(context);  // bind_handle_in_table may have taken the next one.
  const int n = context.nextIntegerHandle;
  return assign_figure_handle(object, n) ? n : -1;
}

int get_max_integer_handle() noexcept { return kMaxIntegerHandle; }

namespace gui_objects::test {

std::vector<double> get_all_handles(const HandleTable_tag* table) {
  std::vector<double> handles;
  for (const HandleBlock* block = table->firstBlock; block; block = block->next) {
    for (int position = 0; position < kSlotsPerBlock; ++position) {
      if (isBound(*block, position)) handles.push_back(keyAt(*block, position).handle());
    }
  }
  return handles;
}

std::size_t get_number_of_handles() { return get_all_handles(currentContext().table.get()).size(); }

HandleContext& get_handle_context() { return currentContext(); }

}  // namespace gui_objects::test
