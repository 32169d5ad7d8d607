#include "host/array/containers.hpp"

#include <string>
#include <utility>

#include "host/array/array_memory.hpp"
#include "host/array/char_arrays.hpp"
#include "host/array/storage.hpp"
#include "host/foundation/i18n.hpp"

using host::detail::heldArrays;

vxArray_tag* vxCreateCellMatrix(std::size_t rows, std::size_t columns) {
  return vxCreateNumericMatrix(rows, columns, vxClassID::Cell, vxComplexity::Real);
}

void vxSetCell(vxArray_tag* cells, std::size_t index, vxArray_tag* value) noexcept {
  vxArray_tag* const previous = std::exchange(heldArrays(cells)[index], value);
  if (previous != value) matrix::destroyArray(previous);
}

vxArray_tag* vxGetField(const vxArray_tag* structure, std::size_t index, const char* name) {
  if (!structure->fieldNames || index >= vxGetElementCount(structure)) return nullptr;
  const std::u16string wanted = fl::i18n::to_ustring(name);
  const auto names = heldArrays(structure->fieldNames);
  for (std::size_t field = 0; field < names.size(); ++field) {
    if (host::textOf(names[field]) == wanted) return heldArrays(structure)[index * names.size() + field];
  }
  return nullptr;
}

host::OwnedArray host::createStruct(std::initializer_list<Field> fields) {
  OwnedArray structure = matrix::detail::do_create_numeric({1, 1}, vxClassID::Struct, vxComplexity::Real);
  structure->fieldNames = vxCreateCellMatrix(fields.size(), 1);
  structure->data = vxCalloc(fields.size(), sizeof(vxArray_tag*));
  std::size_t index = 0;
  for (const Field& field : fields) {
    vxSetCell(structure->fieldNames, index, vxCreateString(field.name));
    heldArrays(structure.get())[index++] = vxCreateSharedDataCopy(field.value);
  }
  return structure;
}
