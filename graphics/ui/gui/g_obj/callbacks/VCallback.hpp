#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <span>
#include <string>

#include <boost/exception_ptr.hpp>

#include "gui/export.hpp"
#include "host/array/vxArray.hpp"
#include "host/runtime/language_errors.hpp"
#include "host/utility/memory.hpp"

namespace vrt {
class VRT;
}

/// A callback in the host language: a text to evaluate in the base workspace, or a function that is called with a
/// source, an event and any extra arguments. It belongs to the virtual machine that was current when it was made.
///
/// It counts its references, and `delete` drops one: only the last destroys it. A run holds one of its own until it is
/// over. The count may change on any thread, for what runs on another machine may take references there while the
/// caller waits and serves requests that do the same. For the same reason what the callback keeps of its runs' errors
/// is locked; the rest never changes once it is made. Whatever makes or converts one throws
/// `foundation::core::except::bad_alloc` when the host's memory is exhausted.
///
/// Of its accessors, `getFunctionPtr`, `getNumberOfOptionalArgs`, `getOptionalArgs` and `getReference` are `noexcept`.
/// Those of what it keeps of its runs are not: they take the lock, which may throw `std::system_error`, and the two
/// that give a copy, `getVException` and `getExceptionID`, throw when memory is exhausted.
class GUI_API VCallback {
 public:
  using Envelope = Zelquor::VException::VExceptionEnvelope;

  explicit VCallback(const std::u16string& text);
  /// `text` is UTF-8 and not null.
  explicit VCallback(const char* text);
  /// From a text, a function handle, or cells that hold a function's name or handle and then the extra arguments. Null
  /// and any empty array give the empty text. Anything else throws a `kxd::GenericException*`, for the catcher to
  /// delete.
  explicit VCallback(const vxArray_tag* value);
  VCallback& operator=(const VCallback&) = delete;

  virtual ~VCallback();

  /// A copy with one reference, which belongs to the machine that is current now. Of the errors of earlier runs it has
  /// the exception ID alone, and it does not save its own until asked to.
  [[nodiscard]] virtual VCallback* clone() const;

  /// Runs it on the interpreter thread of its machine, with `source` as the current callback object, and waits.
  /// `source` and `event` are read on that machine while the caller, waiting, serves requests, so both must stay
  /// alive until the call returns.
  /// True means that it ended in an error or an interrupt, which has been dealt with. False means that it completed,
  /// was left through the debugger, or could not start, being empty or without a machine.
  ///
  /// An error goes to `vq::callbackservices::ErrorLoggingService`, and is then either saved or shown by the host. Only
  /// an exception that is neither the host's nor a standard one is thrown on. Throws std::runtime_error unless it is
  /// called from an interpreter thread, and `cmddistributor::RuntimeException` when its machine cannot be reached.
  virtual bool execute(vxArray_tag* source, vxArray_tag* event) const;

  /// While a session lives, "@name" gives a function handle. Any other text is evaluated, and null gives null.
  [[nodiscard]] static VCallback* createFromString(const char* text);

  /// A new array from which an equal callback can be made. With `share`, the extra arguments in it share their data
  /// with those of the callback.
  [[nodiscard]] vxArray_tag* convertToVorlanArray(bool share) const;

  /// The text, or the name of the function.
  std::u16string toString() const;

  /// Compares by value; an argument that holds a NaN equals nothing. `other` is not null.
  bool isEqual(const VCallback* other) const;
  /// False when there is nothing to run or the interpreter has ended.
  bool isExecutable() const;
  bool isNestedFunction() const;

  /// The function handle, or null.
  const vxArray_tag* getFunctionPtr() const noexcept { return handle_.get(); }
  int getNumberOfOptionalArgs() const noexcept { return argumentCount_; }
  /// Null when there are none.
  const vxArray_tag* const* getOptionalArgs() const noexcept { return arguments_.get(); }

  /// With `save`, an error is kept for `getVException` instead of being shown.
  void setSaveException(bool save);
  /// A later run that succeeds does not change this.
  bool wasExceptionCaughtAndSaved() const;
  /// A copy, as a run on another machine may replace the kept one at any time, and so it throws `std::bad_alloc`
  /// when memory is exhausted.
  Envelope getVException() const;

  /// These three tell of the last run, and are null when it did not end that way. An ID is kept only for an error of
  /// the host language that was raised in a function. The ID is a copy, for the same reason as above, and so it
  /// throws `foundation::core::except::bad_alloc` when the host's memory is exhausted.
  [[nodiscard]] host::UtPtr<char> getExceptionID() const;
  boost::exception_ptr getDbQuitException() const;
  boost::exception_ptr getInterruptException() const;

  /// Adds a reference.
  VCallback* getReference() noexcept {
    referenceCount_.fetch_add(1, std::memory_order_relaxed);
    return this;
  }

  /// These call the functions registered for the current machine. Without them, the first gives null and the second
  /// does nothing. The array that comes back is the caller's, and the one passed in stays so.
  [[nodiscard]] static vxArray_tag* getCallbackObject();
  static void setCallbackObject(vxArray_tag* object);

  static void* operator new(std::size_t size);
  /// Drops a reference, and with the last one destroys and frees the callback.
  static void operator delete(VCallback* callback, std::destroying_delete_t) noexcept;
  /// For a constructor that throws.
  static void operator delete(void* storage) noexcept;

 protected:
  VCallback(const VCallback& other);

 private:
  struct SavedException {
    bool isWanted = false;
    bool wasCaught = false;
    Envelope envelope;
  };

  /// An empty callback. Every other constructor starts with this one, so that the destructor cleans up if it throws.
  VCallback() = default;

  /// Keeps copies of what is not null, takes the exception ID, which is a copy already, and links the callback to
  /// the current machine.
  void init(const std::u16string* text, const char* name, const vxArray_tag* handle, host::UtPtr<char> exceptionID);
  void initFunction(const vxArray_tag* nameOrHandle);
  void initFromCells(const vxArray_tag* cells);
  template <class Copy>
  void saveArgs(int count, Copy copyOf);
  std::span<vxArray_tag* const> extraArguments() const noexcept;

  bool executeImpl(vxArray_tag* source, vxArray_tag* event) const;
  bool executeFunction(vxArray_tag* source, vxArray_tag* event) const;
  bool _execute(vxArray_tag* source, std::span<vxArray_tag* const> call) const;
  bool evaluateAndHandleErrors(vxArray_tag* source, std::span<vxArray_tag* const> call) const;
  void evaluate(vxArray_tag* source, std::span<vxArray_tag* const> call) const;
  void handleLanguageError(Envelope& error) const;
  void processException(const Envelope& envelope) const;
  /// Keeps the error when the owner wants that, and tells whether it did.
  bool keepIfWanted(const Envelope& envelope) const;

  std::optional<std::u16string> text_;
  host::UtPtr<char> name_;
  host::OwnedArray handle_;
  /// It owns the arrays as well.
  host::UtPtr<vxArray_tag*[]> arguments_;
  int argumentCount_ = 0;
  mutable std::atomic<int> referenceCount_ = 1;
  std::weak_ptr<vrt::VRT> machine_;
  /// Guards the four members below. It is never held while the callback runs, nor while anyone is told of an error.
  mutable std::mutex keptMutex_;
  mutable host::UtPtr<char> exceptionID_;
  mutable SavedException saved_;
  mutable boost::exception_ptr debugQuit_;
  mutable boost::exception_ptr interrupt_;
};

/// These two give null when memory is exhausted. A value that is no callback raises the host error
/// "VORLAN:datatypes:callback:CreateCallback".
[[nodiscard]] GUI_API VCallback* MatrixToVCallback(const vxArray_tag* value);
[[nodiscard]] GUI_API VCallback* StringToVCallback(const char* text);

/// A new array; empty text for null.
[[nodiscard]] GUI_API vxArray_tag* VCallbackToMatrix(const VCallback* callback);

/// Each of these three takes null, and the first two then give null.
[[nodiscard]] GUI_API VCallback* CopyVCallback(const VCallback* callback);
GUI_API VCallback* GetVCallbackReference(VCallback* callback) noexcept;
GUI_API void DestroyVCallback(VCallback* callback) noexcept;

/// Null counts as equal to any callback that is not executable.
GUI_API bool CompareVCallback(const VCallback* a, const VCallback* b);
/// False for null.
GUI_API bool IsVCallbackExecutable(const VCallback* callback);
/// `VCallback::execute` of a callback that is not null. `source` and `event` are read on the callback's machine while
/// the caller, waiting, serves requests, so both must stay alive until the call returns.
GUI_API bool ExecuteVCallback(const VCallback* callback, vxArray_tag* source, vxArray_tag* event);

/// Give the current machine the functions behind `VCallback::getCallbackObject` and `VCallback::setCallbackObject`.
GUI_API void VCallbackRegisterGetCallbackObjectFcn(vxArray_tag* (*get)());
GUI_API void VCallbackRegisterSetCallbackObjectFcn(void (*set)(vxArray_tag*));
GUI_API bool VCallbackIsGetCallbackObjectFcnSet();
GUI_API bool VCallbackIsSetCallbackObjectFcnSet();
