#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "host/array/vxArray.hpp"
#include "host/export.hpp"

/// The host's data dictionary, which knows how values of each type are copied and destroyed.
namespace kxd {

/// Thrown by pointer: whoever catches one deletes it.
class GUI_HOST_API Exception {
 public:
  virtual ~Exception() = default;
  virtual const char* what() const noexcept = 0;
};

class GUI_HOST_API GenericException final : public Exception {
 public:
  explicit GenericException(std::string text) : text_(std::move(text)) {}
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
};

/// A type whose values are arrays. Each copy is the caller's and shares nothing with its source; null gives null.
class GUI_HOST_API KXType {
 public:
  /// A copy that outlasts the present call of the interpreter, until `destroy`.
  [[nodiscard]] virtual vxArray_tag* keep(const vxArray_tag* array) const = 0;
  /// Another kept array like `kept`.
  [[nodiscard]] virtual vxArray_tag* copy(const vxArray_tag* kept) const = 0;
  /// An ordinary array like `kept`, to pass to the interpreter.
  [[nodiscard]] virtual vxArray_tag* copyForCall(const vxArray_tag* kept) const = 0;
  /// Null is ignored.
  virtual void destroy(vxArray_tag* kept) const noexcept = 0;

 protected:
  ~KXType() = default;
};

class GUI_HOST_API KXTypeRepository {
 public:
  /// Null for an unknown name. The embedded host knows "VORLAN array", and has nothing to load.
  static const KXType* getType(std::string_view name, bool loadIfNeeded) noexcept;
};

}  // namespace kxd
