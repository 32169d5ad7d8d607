/*
 * Checks that toolbar and tool records come with zeroed data blocks and no link, and that a failed
 * allocation surfaces as an error instead of a partly built record.
 */
#include "gui/g_obj/window/toolbar_records.hpp"

#include <algorithm>

#include "tests/support/arrays.hpp"

namespace {

bool isZeroed(const void* block, std::size_t size) {
  const auto* const bytes = static_cast<const char*>(block);
  return std::all_of(bytes, bytes + size, [](char byte) { return byte == 0; });
}

template <class Record>
void expectWholeOrNothing(Record* (*allocate)(), void (*deallocate)(Record*) noexcept) {
  host::Session session;
  // In a run where an allocation fails, allocate throws and the checks below it are skipped.
  test_support::expectEachAllocationFailureThrows<host::Error>(session, [&] {
    Record* const record = allocate();
    EXPECT_TRUE(isZeroed(record->data, Record::kDataSize));
    // Decided at compile time: a record type without a tool data size must leave that pointer
    // null.
    if constexpr (requires { Record::kToolDataSize; }) {
      EXPECT_TRUE(isZeroed(record->toolData, Record::kToolDataSize));
    } else {
      EXPECT_EQ(record->toolData, nullptr);
    }
    EXPECT_EQ(record->link, nullptr);
    deallocate(record);
    deallocate(nullptr);
  });
}

TEST(ToolbarRecords, AreMadeWholeOrNotAtAll) {
  expectWholeOrNothing(AllocateZQ_Toolbar, DeallocateZQ_Toolbar);
  expectWholeOrNothing(AllocateZQ_PushbuttonTool, DeallocateZQ_PushbuttonTool);
  expectWholeOrNothing(AllocateZQ_TogglebuttonTool, DeallocateZQ_TogglebuttonTool);
}

}  // namespace
