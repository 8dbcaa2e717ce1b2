#pragma once
// Opening structogram (and source) files with the editor's questions.
#include <cstdint>
#include <string>

#include "platform/dos/dos_text_file.h"

namespace tavo {

enum class OpenResult { kOpened, kDeclined, kFailed };

// Creates `file_name` for writing. An existing file is only replaced when
// the user agrees; it then becomes the ".BAK" backup first. A failure is
// reported with its DOS code and nothing is written.
// `error` (when given) receives the reported DOS code.
OpenResult open_for_writing(DosTextWriter& writer, const std::string& file_name, ErrorCode* error = nullptr);

// Opens `file_name` for reading; a file that cannot be opened is told with
// the "existiert nicht" message and gives its DOS code. The file is one the
// user named: a FIFO is waited for and read to its end, as long as the heap
// budget (at least kTextFileByteLimit) allows.
[[nodiscard]] ErrorCode open_for_reading(DosTextReader& reader, const std::string& file_name);
// A whole file the user named (an NSD diagram, a source file), read once: a
// FIFO is waited for and read to its end; more than named_input_byte_limit
// bytes is refused with 107. A file that cannot be opened is told as
// open_for_reading tells it, a read error is reported; `bytes` is then empty.
[[nodiscard]] ErrorCode read_named_file(const std::string& file_name, std::string& bytes);
// The "existiert nicht" message for a file that could not be opened.
void tell_missing_file(const std::string& file_name);
// What a file the user named may hold: everything goes into the heap, so
// the heap budget's size, but never less than kTextFileByteLimit.
std::uint64_t named_input_byte_limit();

}  // namespace tavo
