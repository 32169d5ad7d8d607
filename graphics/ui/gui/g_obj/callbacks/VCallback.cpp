/*
 * Builds, copies, compares and converts callbacks, which hold either text or a function, by name
 * or handle, with extra arguments. The constructors sort a value by its class and pass the parts
 * to `init`; `saveArgs` adds the arguments afterwards, and `convertToVorlanArray` leads back to an
 * array. What is kept about exceptions is read and written under `keptMutex_`. Callbacks live in
 * the host's memory and are counted, so `delete` gives up one reference and destroys only with the
 * last. The free functions at the end wrap all this, mostly accepting null.
 */
#include "gui/g_obj/callbacks/VCallback.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "gui/g_obj/callbacks/array_data_type.hpp"
#include "gui/geometry/base/narrowing.hpp"
#include "gui/hostarray/AutoPtr.hpp"
#include "host/array/array_memory.hpp"
#include "host/array/char_arrays.hpp"
#include "host/array/containers.hpp"
#include "host/array/errors.hpp"
#include "host/array/function_handles.hpp"
#include "host/array/values.hpp"
#include "host/foundation/i18n.hpp"
#include "host/foundation/singletons.hpp"
#include "host/runtime/interpreter.hpp"
#include "host/runtime/machines.hpp"
#include "host/utility/strings.hpp"

using gui_objects::ArrayPtr;
using gui_objects::getVORLANArrayDataType;

namespace {

// Both stay null until registered. The holder belongs to one machine, so each machine has its own
// pair.
struct GetSetCallbackObjectFcnsHolder {
  vxArray_tag* (*get)() = nullptr;
  void (*set)(vxArray_tag*) = nullptr;
};

using Holder = foundation::usm::Singleton<GetSetCallbackObjectFcnsHolder, foundation::usm::scope::Vrt>;

GetSetCallbackObjectFcnsHolder& findOrCreateCallbackObjectFcnsHolder() { return Holder::instance(); }

/// Those of the current machine, without making a holder for it.
GetSetCallbackObjectFcnsHolder registeredFunctions() {
  const auto* const holder = Holder::find();
  return holder ? *holder : GetSetCallbackObjectFcnsHolder();
}

/// Null gives null.
host::UtPtr<char> duplicate(const char* text) {
  host::UtPtr<char> copy(utStrdup(text));
  if (text && !copy) throw foundation::core::except::bad_alloc();
  return copy;
}

// Gives `init` an empty text to point to, which differs from null: the callback then has a text,
// an empty one.
const std::u16string kNoText;

bool areEqual(const vxArray_tag* a, const vxArray_tag* b) {
  // An absent array equals only another absent one.
  return a && b ? vxAreMatricesEqualNanOptional(a, b, /*nansAreEqual=*/false) : a == b;
}

// Only a lack of memory becomes null. A refused value leaves as the exception that the constructor
// threw.
template <class Value>
VCallback* createOrNull(const Value* value) {
  try {
    return new VCallback(value);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

// Delegating to the default constructor matters in all of these: the object then counts as
// constructed, so if the rest throws, the destructor still runs and releases what was stored.
VCallback::VCallback(const std::u16string& text) : VCallback() { init(&text, nullptr, nullptr, nullptr); }

VCallback::VCallback(const char* text) : VCallback(fl::i18n::to_ustring(text)) {}

VCallback::VCallback(const vxArray_tag* value) : VCallback() {
  // Empty values go first, so `initFromCells` can rely on a first cell.
  if (!value || vxIsEmpty(value)) {
    init(&kNoText, nullptr, nullptr, nullptr);
  } else if (vxGetClassID(value) == vxClassID::Char) {
    // Characters on their own are text, whereas in the first cell of a cell array they name a
    // function.
    const std::u16string text(host::textOf(value));
    init(&text, nullptr, nullptr, nullptr);
  } else if (vxGetClassID(value) == vxClassID::Cell) {
    initFromCells(value);
  } else {
    initFunction(value);
  }
}

VCallback::VCallback(const VCallback& other) : VCallback() {
  init(other.text_ ? &*other.text_ : nullptr, other.name_.get(), other.handle_.get(), nullptr);
  // After the name and the handle, which is the order of a copy's requests for the host's memory.
  exceptionID_ = other.getExceptionID();
  const kxd::KXType& type = getVORLANArrayDataType();
  saveArgs(other.argumentCount_, [&](int i) { return type.copy(other.arguments_[i]); });
}

VCallback::~VCallback() {
  for (vxArray_tag* argument : extraArguments()) getVORLANArrayDataType().destroy(argument);
}

void VCallback::init(const std::u16string* text, const char* name, const vxArray_tag* handle,
                     host::UtPtr<char> exceptionID) {
  if (text) text_ = *text;
  name_ = duplicate(name);
  // `duplicate` and `keep` give the callback its own name and handle, so the caller's can go away.
  if (handle) handle_.reset(getVORLANArrayDataType().keep(handle));
  exceptionID_ = std::move(exceptionID);
  // Without a session `machine_` stays empty, and `isExecutable` asks about the whole process
  // instead.
  if (vrt::ProcessSession::session()) machine_ = vrt::Factory::getCurrentLocalVRT();
}

void VCallback::initFunction(const vxArray_tag* nameOrHandle) {
  if (vxGetClassID(nameOrHandle) == vxClassID::Char) {
    const host::VxPtr<char> name(vxCreateCStrFromArray(nameOrHandle, vxMallocEx));
    init(nullptr, name.get(), nullptr, nullptr);
  } else if (vxGetClassID(nameOrHandle) == vxClassID::Function) {
    init(nullptr, nullptr, nameOrHandle, nullptr);
  } else {
    // Thrown as a pointer, so whoever catches it must delete it, as `MatrixToVCallback` does.
    throw new kxd::GenericException(
        "Value must be a string, a function handle, or a cell array containing string or function handle");
  }
}

void VCallback::initFromCells(const vxArray_tag* cells) {
  const int count = gui_objects::checkedSizeToInt(vxGetElementCount(cells));
  if (const vxArray_tag* const function = vxGetCell(cells, 0)) {
    initFunction(function);
  } else {
    init(&kNoText, nullptr, nullptr, nullptr);
  }
  // For three cells, a function and two values, `count` - 1 is 2, and index 0 reads cell 1.
  saveArgs(count - 1, [&](int i) { return getVORLANArrayDataType().keep(vxGetCell(cells, i + 1)); });
}

template <class Copy>
void VCallback::saveArgs(int count, Copy copyOf) {
  if (count == 0) return;
  arguments_ = host::allocateZeroedArray<vxArray_tag*>(count);
  // The member itself counts, so if `copyOf` throws, the destructor releases just the arguments
  // already stored.
  for (; argumentCount_ < count; ++argumentCount_) arguments_[argumentCount_] = copyOf(argumentCount_);
}

std::span<vxArray_tag* const> VCallback::extraArguments() const noexcept {
  return {arguments_.get(), static_cast<std::size_t>(argumentCount_)};
}

VCallback* VCallback::clone() const { return new VCallback(*this); }

VCallback* VCallback::createFromString(const char* text) {
  if (!text) return nullptr;
  // Making a handle needs a session. Without one, "@f" is kept as plain text, with its sign.
  if (text[0] != '@' || !vrt::ProcessSession::session()) return new VCallback(text);
  const ArrayPtr handle(vxCreateNumericMatrix(1, 1, vxClassID::Function, vxComplexity::Real));
  vxFunctionHandleFromString(vxGetFunctionHandle(handle.get()), text + 1);
  return new VCallback(handle.get());
}

vxArray_tag* VCallback::convertToVorlanArray(bool share) const {
  if (text_) return matrix::to_vorlan(host::createCharRow(*text_));

  const auto sharedCopy = [](const vxArray_tag* array) { return array ? vxCreateSharedDataCopy(array) : nullptr; };
  // A lone handle is returned bare, but a lone name still goes into a cell, since bare characters
  // would be read back as text.
  if (!name_ && argumentCount_ == 0) return sharedCopy(handle_.get());

  ArrayPtr cells(vxCreateCellMatrix(extraArguments().size() + 1, 1));
  std::size_t row = 0;
  vxSetCell(cells.get(), row++, name_ ? vxCreateString(name_.get()) : sharedCopy(handle_.get()));
  for (const vxArray_tag* argument : extraArguments()) {
    // Shared copies serve when `share` is set; otherwise each argument is copied for a call.
    vxSetCell(cells.get(), row++, share ? sharedCopy(argument) : getVORLANArrayDataType().copyForCall(argument));
  }
  return cells.release();
}

std::u16string VCallback::toString() const {
  if (text_) return *text_;
  if (name_) return fl::i18n::to_ustring(name_.get());
  return handle_ ? vxFunctionHandleToUString(vxGetFunctionHandle(handle_.get())) : std::u16string();
}

bool VCallback::isEqual(const VCallback* other) const {
  // A missing text or name compares like an empty one. `other` must not be null.
  const auto textOf = [](const VCallback* c) { return c->text_ ? std::u16string_view(*c->text_) : u""; };
  const auto nameOf = [](const VCallback* c) { return std::string_view(c->name_ ? c->name_.get() : ""); };
  return textOf(this) == textOf(other) && nameOf(this) == nameOf(other) &&
         areEqual(handle_.get(), other->handle_.get()) &&
         std::ranges::equal(extraArguments(), other->extraArguments(), areEqual);
}

bool VCallback::isExecutable() const {
  const bool hasText = text_ && !text_->empty();
  if (!hasText && !name_ && !handle_) return false;
  // The lock fails when the machine is gone or none was recorded.
  const auto machine = machine_.lock();
  return machine ? machine->isRunning() : !inIsTerminated();
}

bool VCallback::isNestedFunction() const {
  if (!handle_) return false;
  const ArrayPtr description(vxFunctionHandleToStruc(vxGetFunctionHandle(handle_.get()), 1));
  const vxArray_tag* const type = vxGetField(description.get(), 0, "type");
  // `type` lies within `description`, so it has to be compared before that goes out of scope.
  return type && host::textOf(type) == u"nested";
}

void VCallback::setSaveException(bool save) {
  const std::lock_guard lock(keptMutex_);
  saved_.isWanted = save;
}

bool VCallback::wasExceptionCaughtAndSaved() const {
  const std::lock_guard lock(keptMutex_);
  // Turning saving off hides an exception that was caught before.
  return saved_.isWanted && saved_.wasCaught;
}

VCallback::Envelope VCallback::getVException() const {
  const std::lock_guard lock(keptMutex_);
  return saved_.envelope;
}

host::UtPtr<char> VCallback::getExceptionID() const {
  const std::lock_guard lock(keptMutex_);
  // The caller gets a copy made under the lock, which a later change of the ID cannot touch.
  return duplicate(exceptionID_.get());
}

boost::exception_ptr VCallback::getDbQuitException() const {
  const std::lock_guard lock(keptMutex_);
  return debugQuit_;
}

boost::exception_ptr VCallback::getInterruptException() const {
  const std::lock_guard lock(keptMutex_);
  return interrupt_;
}

vxArray_tag* VCallback::getCallbackObject() {
  const auto get = registeredFunctions().get;
  return get ? get() : nullptr;
}

void VCallback::setCallbackObject(vxArray_tag* object) {
  if (const auto set = registeredFunctions().set) set(object);
}

// The memory comes zeroed from the host, so it must go back through `utFree`, as both forms of
// `delete` do.
void* VCallback::operator new(std::size_t size) { return utCallocWithCheck(size, 1); }

void VCallback::operator delete(VCallback* callback, std::destroying_delete_t) noexcept {
  // The last owner must see all that the others did to the callback before they let go.
  if (!callback || callback->referenceCount_.fetch_sub(1, std::memory_order_acq_rel) > 1) return;
  // A subclass may have other bases before this one.
  void* const storage = dynamic_cast<void*>(callback);
  // The cast has to come before this call, as it needs an object that still exists.
  callback->~VCallback();
  utFree(storage);
}

// Frees storage alone, without destructor or count, as when a constructor throws within a `new`
// expression.
void VCallback::operator delete(void* storage) noexcept { utFree(storage); }

VCallback* MatrixToVCallback(const vxArray_tag* value) {
  try {
    return createOrNull(value);
  } catch (const kxd::Exception* error) {
    delete error;
  }
  // Reached only for a refused value, after its exception has been deleted. A lack of memory
  // returns null above.
  host::raiseError<VORLAN::datatypes::callback::CreateCallback>();
}

// A leading '@' has no special meaning here, unlike in `createFromString`.
VCallback* StringToVCallback(const char* text) { return createOrNull(text); }

vxArray_tag* VCallbackToMatrix(const VCallback* callback) {
  vxArray_tag* const value = callback ? callback->convertToVorlanArray(/*share=*/false) : nullptr;
  // A null callback, or one that converts to nothing, gives an empty string array.
  return value ? value : vxCreateString("");
}

VCallback* CopyVCallback(const VCallback* callback) { return callback ? callback->clone() : nullptr; }

VCallback* GetVCallbackReference(VCallback* callback) noexcept { return callback ? callback->getReference() : nullptr; }

void DestroyVCallback(VCallback* callback) noexcept { delete callback; }

bool CompareVCallback(const VCallback* a, const VCallback* b) {
  // A null callback equals one that cannot be executed, such as an empty text. Two nulls are equal
  // too.
  return a && b ? a->isEqual(b) : !IsVCallbackExecutable(a ? a : b);
}

bool IsVCallbackExecutable(const VCallback* callback) { return callback && callback->isExecutable(); }

// Unlike its neighbours, this needs a callback that is not null.
bool ExecuteVCallback(const VCallback* callback, vxArray_tag* source, vxArray_tag* event) {
  return callback->execute(source, event);
}

// Registering makes the holder if needed, while the queries below only look for one.
void VCallbackRegisterGetCallbackObjectFcn(vxArray_tag* (*get)()) { findOrCreateCallbackObjectFcnsHolder().get = get; }

void VCallbackRegisterSetCallbackObjectFcn(void (*set)(vxArray_tag*)) {
  findOrCreateCallbackObjectFcnsHolder().set = set;
}

bool VCallbackIsGetCallbackObjectFcnSet() { return registeredFunctions().get != nullptr; }

bool VCallbackIsSetCallbackObjectFcnSet() { return registeredFunctions().set != nullptr; }
