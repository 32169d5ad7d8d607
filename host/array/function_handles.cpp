#include "host/array/function_handles.hpp"

#include <string_view>
#include <utility>

#include "host/array/char_arrays.hpp"
#include "host/array/containers.hpp"

// Laid out as a cell, so that handles are copied, compared and destroyed as cells are.
struct vxFunctionHandle {
  vxArray_tag* text;
};

namespace {

std::u16string_view textOf(const vxFunctionHandle* handle) noexcept {
  return handle && handle->text ? host::textOf(handle->text) : std::u16string_view();
}

bool isAnonymous(std::u16string_view text) noexcept { return text.starts_with(u'('); }

std::u16string_view typeOf(std::u16string_view text) noexcept {
  if (isAnonymous(text)) return u"anonymous";
  return text.find(u'/') != std::u16string_view::npos ? u"nested" : u"simple";
}

}  // namespace

vxFunctionHandle* vxGetFunctionHandle(const vxArray_tag* array) noexcept {
  return vxGetClassID(array) == vxClassID::Function ? static_cast<vxFunctionHandle*>(vxGetData(array)) : nullptr;
}

void vxFunctionHandleFromString(vxFunctionHandle* handle, const char* text) {
  matrix::destroyArray(std::exchange(handle->text, vxCreateString(text)));
}

std::u16string vxFunctionHandleToUString(const vxFunctionHandle* handle) {
  const std::u16string_view text = textOf(handle);
  return std::u16string(isAnonymous(text) ? u"@" : u"").append(text);
}

vxArray_tag* vxFunctionHandleToStruc(const vxFunctionHandle* handle, int detail) {
  const host::OwnedArray function = host::createCharRow(vxFunctionHandleToUString(handle));
  if (detail == 0) return host::createStruct({{"function", function.get()}}).release();
  const host::OwnedArray type = host::createCharRow(typeOf(textOf(handle)));
  return host::createStruct({{"function", function.get()}, {"type", type.get()}}).release();
}
