/*
 * Writes text to stdout and closes it at the end of the run; one flag shared by the functions
 * makes later writes fail without a second message.
 */
#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>

#include "cli/cli_dialogs.h"
#include "platform/dos/host_error.h"
#include "ui/dialogs.h"

namespace tavo::cli {

namespace {

bool failed = false;

bool tell_failure(int error) {
  if (!failed) {
    failed = true;
    // An errno still at 0 gives no reason, so EIO stands in for it.
    const ErrorCode code = dos_error_from_errno(error != 0 ? error : EIO, HostAccess::kWrite);
    write_message(kStandardOutputName, "error " + std::to_string(code) + ": " + error_text(code));
  }
  return false;
}

}  // namespace

void standard_output_failed() { failed = true; }

bool write_standard_output(std::string_view text) {
  if (failed) return false;
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::ferror(stdout)) {
    return tell_failure(errno);
  }
  return true;
}

bool close_standard_output() {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
  // Kept before fclose, which may set errno anew; the flush error is told first.
  const int flush_error = errno;
  errno = 0;
  const bool closed = std::fclose(stdout) == 0;
  if (!flushed) return tell_failure(flush_error);
  if (!closed) return tell_failure(errno);
  return !failed;
}

}  // namespace tavo::cli
