#pragma once
// Opening structogram (and source) files with the editor's questions.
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
// the "existiert nicht" message and gives its DOS code.
ErrorCode open_for_reading(DosTextReader& reader, const std::string& file_name);

}  // namespace tavo
