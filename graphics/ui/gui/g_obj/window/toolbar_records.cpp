#include "gui/g_obj/window/toolbar_records.hpp"

#include <new>

#include "host/array/errors.hpp"
#include "host/utility/memory.hpp"

namespace {

host::UtPtr<void> required(void* block) {
  if (!block) vxErrMsg(host::Error::kOutOfMemory);
  return host::UtPtr<void>(block);
}

template <class Record>
Record* allocate() {
  host::UtPtr<void> record = required(utMalloc(sizeof(Record)));
  host::UtPtr<void> data = required(utCalloc(1, Record::kDataSize));
  host::UtPtr<void> toolData;
  if constexpr (requires { Record::kToolDataSize; }) toolData = required(utCalloc(1, Record::kToolDataSize));
  return new (record.release()) Record{data.release(), toolData.release(), nullptr};
}

template <class Record>
void deallocate(Record* record) {
  if (!record) return;
  utFree(record->data);
  utFree(record->toolData);
  utFree(record);
}

}  // namespace

tag_ZQ_Toolbar* AllocateZQ_Toolbar() { return allocate<tag_ZQ_Toolbar>(); }
tag_ZQ_PushbuttonTool* AllocateZQ_PushbuttonTool() { return allocate<tag_ZQ_PushbuttonTool>(); }
tag_ZQ_TogglebuttonTool* AllocateZQ_TogglebuttonTool() { return allocate<tag_ZQ_TogglebuttonTool>(); }

void DeallocateZQ_Toolbar(tag_ZQ_Toolbar* toolbar) noexcept { deallocate(toolbar); }
void DeallocateZQ_PushbuttonTool(tag_ZQ_PushbuttonTool* tool) noexcept { deallocate(tool); }
void DeallocateZQ_TogglebuttonTool(tag_ZQ_TogglebuttonTool* tool) noexcept { deallocate(tool); }
