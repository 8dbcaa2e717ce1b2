/*
 * Puts the user between a file name and the DOS file layer, asking before an overwrite and showing
 * a message box when a file cannot be opened, created or read. Both ways of reading share one byte
 * limit: one hands back an open reader, the other collects the raw bytes itself. Failures are
 * shown here before their code is returned, so a caller that reports them again would tell the
 * user twice.
 */
#include "files/smd_open.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"
#include "platform/heap_budget.h"
#include "ui/dialogs.h"

namespace tavo {

using namespace tavo::literals;

namespace {

std::string name_and_extension(const std::string& file_name) {
  SplitPath split = split_path(file_name);
  return split.name + split.ext;
}

}  // namespace

OpenResult open_for_writing(DosTextWriter& writer, const std::string& file_name, ErrorCode* error) {
  // Stays kOk when the user declines, so only the return value tells a refusal from success.
  if (error != nullptr) *error = kOk;
  // Devices and FIFOs are written as they are, without a question.
  if (dos_file_exists(file_name) && !dos_is_stream(file_name)) {
    std::string question = "|Das File »"_cp437;
    question += name_and_extension(file_name);
    question += "«|existiert schon!||Wollen Sie es überschreiben?"_cp437;
    // Any answer but the first button counts as no, and the old file is still untouched then.
    if (message_box(1, question, 1, "    Ja|   Nein") != 1) return OpenResult::kDeclined;
  }
  // The old file becomes the backup once the new one is complete.
  if (ErrorCode code = writer.create(file_name, DosBackup::kKeep); code != kOk) {
    report_error(code, file_name);
    if (error != nullptr) *error = code;
    return OpenResult::kFailed;
  }
  return OpenResult::kOpened;
}

std::uint64_t named_input_byte_limit() {
  return std::max<std::uint64_t>(kTextFileByteLimit, heap_budget().limit());
}

ErrorCode open_for_reading(DosTextReader& reader, const std::string& file_name) {
  const ErrorCode code = reader.open(file_name, DosWait::kForWriter);
  reader.set_byte_limit(named_input_byte_limit());
  if (code == kOk) return kOk;
  tell_missing_file(file_name);
  return code;
}

ErrorCode read_named_file(const std::string& file_name, std::string& bytes) {
  bytes.clear();
  DosHandle handle = -1;
  if (ErrorCode code = dos_open(file_name, DosOpenMode::kRead, handle, DosWait::kForWriter); code != kOk) {
    tell_missing_file(file_name);
    return code;
  }
  const std::uint64_t limit = named_input_byte_limit();
  char buffer[65536];
  ErrorCode code = kOk;
  for (;;) {
    std::size_t count = 0;
    code = dos_read(handle, buffer, sizeof buffer, count);
    if (code != kOk || count == 0) break;
    // Checked before appending, so `bytes` never grows past the limit: with a limit of 100000, one
    // full chunk of 65536 fits and a second (131072) is refused.
    if (bytes.size() + count > limit) {
      code = kDosInputTooLong;
      break;
    }
    bytes.append(buffer, count);
  }
  (void)dos_close(handle);  // a file only read: closing loses nothing
  // Chunks read before the failure are dropped, so no caller sees half a file.
  if (code != kOk) {
    bytes.clear();
    report_error(code, file_name);
  }
  return code;
}

void tell_missing_file(const std::string& file_name) {
  std::string message = "|Ein File unter dem Namen|»"_cp437;
  message += name_and_extension(file_name);
  message += "«|existiert nicht!"_cp437;
  message_box(5, message, 1, "    OK");
}

}  // namespace tavo
