#pragma once

#include <cstddef>
#include <string_view>

#include "host/array/vxArray.hpp"
#include "host/export.hpp"

// The interpreter is a table of functions, not a language. Its two entries call one on the calling thread, after taking
// up a pending interrupt, and pass on what it throws. An unknown name is a `Zelquor::VException::VExceptionEnvelope`.
// Outputs are handed over as by `inCallFcn`.

namespace host {

enum class Workspace { Base = 0 };

}

/// Calls the function whose name is `text`, without arguments.
GUI_HOST_API void inLegacyEvalStringInVorlanWS(std::u16string_view text, host::Workspace workspace, int outputCount,
                                               vxArray_tag** outputs, bool echo, bool trapErrors);

/// Calls the function that the first input gives, by its name or its handle, with the other inputs.
GUI_HOST_API void inFullFevalFcn(int outputCount, vxArray_tag** outputs, int inputCount,
                                 const vxArray_tag* const* inputs);

/// Tells those who watch the workspace that it may have changed. In the embedded host the session counts the calls.
GUI_HOST_API void inPublishWSEvents() noexcept;

/// True from the end of one session to the start of the next.
GUI_HOST_API bool inIsTerminated() noexcept;

/// A function that throws stays on the calling thread's execution stack, so that the handler can ask where the error
/// happened. This takes off, at the end of its scope, whatever has been left there since its start.
class GUI_HOST_API VStackWatermark {
 public:
  [[nodiscard]] VStackWatermark() noexcept;
  ~VStackWatermark();
  VStackWatermark(const VStackWatermark&) = delete;
  VStackWatermark& operator=(const VStackWatermark&) = delete;

 private:
  std::size_t depth_;
};
