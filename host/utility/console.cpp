/*
 * Formats console text in full, then offers it to the capture and writes it to standard output
 * only if the capture did not keep it.
 */
#include "host/utility/console.hpp"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "host/controls.hpp"

host::detail::Capture<std::string> host::detail::consoleCapture;

void utPrintf(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);
  if (length <= 0) return;

  std::string text(static_cast<std::size_t>(length), '\0');
  // The measuring pass used up the arguments, so they are started again.
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  va_end(arguments);

  if (!host::detail::consoleCapture.keep(text)) std::fwrite(text.data(), 1, text.size(), stdout);
}

void ioFlush() noexcept { std::fflush(stdout); }
