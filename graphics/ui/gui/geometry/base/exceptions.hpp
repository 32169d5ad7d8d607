#pragma once

#include <string>

#include "gui/export.hpp"
#include "host/foundation/exceptions.hpp"
#include "host/foundation/message_ids.hpp"

namespace gui_objects {

/// Throws a default `Error` from cold code of its own, so that a check in an inline function costs only its branch.
template <class Error>
[[noreturn, gnu::cold, gnu::noinline]] void throwError() {
  throw Error();
}

/// The error of the message `Key`, made from `resource_core::makeMsgID<Key>()`.
template <class Key>
using MessageError = foundation::core::except::Exception<Key, std::exception, void>;

/// The descriptor of the error for a size or value that is too large for a narrower integer.
GUI_API resource_core::BaseMsgID makeP64BitSizeMsgID();

/// The family of broken preconditions. `Derived::kWhat` is the text.
template <class Derived>
class GUI_API InternalError
    : public foundation::core::except::Cloneable<Derived, foundation::core::except::IInternalException> {
 public:
  const char* what() const noexcept final { return Derived::kWhat; }
};

struct GUI_API IntOverflowException final : InternalError<IntOverflowException> {
  static constexpr const char* kWhat = "Attempt to cast a point to an int which had coordinates which were too large";
};

struct GUI_API ShortOverflowException final : InternalError<ShortOverflowException> {
  static constexpr const char* kWhat = "Attempt to cast a point to 16 bits which had coordinates which were too large";
};

struct GUI_API InvalidWException final : InternalError<InvalidWException> {
  static constexpr const char* kWhat = "Attempt to project a Point4d with W==0";
};

struct GUI_API ZeroLengthException final : InternalError<ZeroLengthException> {
  static constexpr const char* kWhat = "Attempt to normalize a zero length vector";
};

struct GUI_API InvalidAxisException final : InternalError<InvalidAxisException> {
  static constexpr const char* kWhat = "Attempt to rotate around a zero length axis";
};

struct GUI_API InvalidBoundsException final : InternalError<InvalidBoundsException> {
  static constexpr const char* kWhat = "Cannot create a projection matrix with volume <= 0";
};

struct GUI_API InvalidCoordinateFrameException final : InternalError<InvalidCoordinateFrameException> {
  static constexpr const char* kWhat = "Basis vectors are not orthogonal and right handed";
};

struct GUI_API InvalidJacobianException final : InternalError<InvalidJacobianException> {
  static constexpr const char* kWhat = "Cannot compute the Jacobian of a nonaffine transform";
};

/// For the host to throw: the library's own factories accept any scale.
struct GUI_API InvalidScaleException final : InternalError<InvalidScaleException> {
  static constexpr const char* kWhat = "Scale factor <= 0";
};

struct GUI_API UntransformException final : InternalError<UntransformException> {
  static constexpr const char* kWhat = "Cannot untransform a point, matrix may be invalid or singular";
};

struct GUI_API InvalidWidthException final : InternalError<InvalidWidthException> {
  static constexpr const char* kWhat = "Invalid width";
};

struct GUI_API InvalidAxisAlignedBoundingBoxException final : InternalError<InvalidAxisAlignedBoundingBoxException> {
  static constexpr const char* kWhat = "Invalid AxisAlignedBoundingBox";
};

/// An array that the end user passed cannot be used. `what` is the error identifier.
class GUI_API InvalidArrayException
    : public foundation::core::except::Cloneable<InvalidArrayException, foundation::core::except::IUserException>,
      public std::exception {
 public:
  const char* what() const noexcept override { return getID(); }
  const char* getID() const noexcept { return errorId_.c_str(); }
  std::string GetID() const override { return errorId_; }
  std::u16string GetUnicodeMessageTxt() const override { return message_; }

 protected:
  explicit InvalidArrayException(const resource_core::BaseMsgID& id);

 private:
  std::string errorId_;
  std::u16string message_;
};

/// The family of array errors, one for each message `Key`.
template <class Derived, class Key>
class GUI_API ArrayError : public foundation::core::except::Cloneable<Derived, InvalidArrayException> {
 public:
  ArrayError() : ArrayError::Cloneable(resource_core::makeMsgID<Key>()) {}
};

class GUI_API InvalidArrayClassException final
    : public ArrayError<InvalidArrayClassException, VORLAN::gui::array::InvalidArrayClass> {};

class GUI_API InvalidArrayDataException final
    : public ArrayError<InvalidArrayDataException, VORLAN::gui::array::InvalidArrayData> {};

class GUI_API InvalidArrayShapeException final
    : public ArrayError<InvalidArrayShapeException, VORLAN::gui::array::InvalidArrayShape> {};

class GUI_API NullArrayException final : public ArrayError<NullArrayException, VORLAN::gui::array::NullArray> {};

// Local validation throws these tags. They have no base, so they are caught by their own type.

class GUI_API RectangleCrossedPointsException{};
class GUI_API RectangleOutOfRangeException{};
class GUI_API InvalidInsetException{};
class GUI_API ParallelException{};
class GUI_API InvalidDataExtentsException{};
class GUI_API InvalidQuadException{};
class GUI_API InvalidFrustumException{};

/// For the host to throw: the library's own colours clamp instead.
class GUI_API ColorComponentOutOfRangeException{};

namespace vertex_vector {
class GUI_API BindingMismatchException{};
class GUI_API AppendException{};
class GUI_API InvalidIndexException{};
}  // namespace vertex_vector

}  // namespace gui_objects
