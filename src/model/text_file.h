#pragma once
// Whole text files as line lists.
#include <string>

#include "model/text_lines.h"

namespace tavo {

// Reading stops quietly when less than this much memory is free.
inline constexpr std::size_t kReadReserveBytes = 1000;

// False when the file cannot be opened or read to its end (a read error, or
// more bytes than the heap budget's size): the list is untouched. Otherwise
// the lines of the DOS text file go into `list`, which must be nil; a line
// longer than 255 characters is cut. Short memory ends the list early,
// silently. A FIFO is the user's: the reading waits for its writer.
bool read_text_file(const std::string& file_name, TextLineList& list);

// Writes every line with CR LF after it; an existing file becomes the backup
// (".BAK") first, and when that fails nothing is written. True when no
// input/output error occurred.
bool write_text_file(const std::string& file_name, const TextLineList& list);

}  // namespace tavo
