#include "host/runtime/data_dictionary.hpp"

namespace kxd {
namespace {

class ArrayType final : public KXType {
 public:
  vxArray_tag* keep(const vxArray_tag* array) const override {
    vxArray_tag* const kept = copyForCall(array);
    if (kept) vxSetArrayScope(kept, host::kPersistentScope);
    return kept;
  }

  vxArray_tag* copy(const vxArray_tag* kept) const override { return keep(kept); }

  vxArray_tag* copyForCall(const vxArray_tag* kept) const override {
    return matrix::detail::do_deep_copy(kept).release();
  }

  void destroy(vxArray_tag* kept) const noexcept override { matrix::destroyArray(kept); }
};

constexpr ArrayType kArrayType;

}  // namespace

const KXType* KXTypeRepository::getType(std::string_view name, bool) noexcept {
  return name == "VORLAN array" ? &kArrayType : nullptr;
}

}  // namespace kxd
