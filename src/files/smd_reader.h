#pragma once
// Reading structogram files into the structogram list.
#include <string>

#include "files/smd_context.h"
#include "platform/dos/dos_text_file.h"

namespace tavo {

// The three line readers over one open file, counting every line read.
class SmdLineReader {
 public:
  explicit SmdLineReader(DosTextReader& in) : in_(in) {}

  // The next non-empty line without leading control characters; "END" (and
  // false) at the end of the file.
  bool keyword_line(std::string& line);
  // The next line even if empty, without leading control characters; "END"
  // (and false) at the end of the file.
  bool name_line(std::string& line);
  // The next line unchanged (in old-format mode without leading control
  // characters); "TEXTEND" (and false) at the end of the file.
  bool text_line(std::string& line);

  bool at_end() { return in_.at_end(); }
  long line_count() const { return line_count_; }
  void reset_line_count() { line_count_ = 0; }
  bool old_format = false;

 private:
  bool next(std::string& line);
  DosTextReader& in_;
  long line_count_ = 0;
};

// The attribute block of one symbol (ATTRIBUTE ... ATTR_END) into `node`.
[[nodiscard]] ErrorCode read_attribute_block(SmdLineReader& reader, TreeNode* node);
// The program's settings block, after its ATTRIBUTE line.
[[nodiscard]] ErrorCode read_settings_block(SmdLineReader& reader, SmdContext& context);
// Statements into a column, each inserted after `cursor`, until END or ELSE.
[[nodiscard]] ErrorCode read_sequence(SmdLineReader& reader, SmdContext& context, TreeNode*& cursor, int depth = 1);

// Reads a whole file into the structogram list: as new (program name and
// settings from the file) or in addition (both stay). Structograms read
// before an error stay; the error is reported (1272 to 1274 as 1285) and
// returned. A file that cannot be opened is told and gives its DOS code.
[[nodiscard]] ErrorCode read_program(SmdContext& context, const std::string& file_name, bool as_new);
[[nodiscard]] ErrorCode read_program(SmdContext& context, DosTextReader& opened, bool as_new);

// The load command's two ways without its questions: "Neu" replaces the
// program by the file (an empty file leaves one empty structogram) and clears
// the changed mark; "Dazu" adds the file's structograms (renaming those whose
// names are taken, and telling so) and sets it.
[[nodiscard]] ErrorCode load_as_new(SmdContext& context, const std::string& file_name);
[[nodiscard]] ErrorCode load_in_addition(SmdContext& context, const std::string& file_name);

}  // namespace tavo
