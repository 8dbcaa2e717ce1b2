#pragma once
// Writing structogram files: every line unchanged and without indentation,
// followed by CR LF; reals in the 23-character scientific field.
#include <string>

#include "files/smd_context.h"
#include "platform/dos/dos_text_file.h"

namespace tavo {

// Program line, settings block and every structogram; clears the changed
// mark on success. `written` (when given) tells whether a file was written
// at all (the user may decline to overwrite).
[[nodiscard]] ErrorCode write_all(SmdContext& context, const std::string& file_name, bool* written = nullptr);
// As write_all; with `only_selected` just the structograms whose selected
// mark is set. The changed mark is left alone.
[[nodiscard]] ErrorCode write_selected(SmdContext& context, const std::string& file_name, bool only_selected,
                         bool* written = nullptr);
// Two empty lines, then only the active structogram.
[[nodiscard]] ErrorCode write_active(SmdContext& context, const std::string& file_name, bool* written = nullptr);

// The pieces, for writers that open the file themselves.
void write_program_line(DosTextWriter& out, const StructogramList& program);
void write_settings_block(DosTextWriter& out, const Settings& settings, const PrinterSettings& printer);
// One structogram: its PROCEDURE line, attribute block, body and the empty
// line after it. 1267 for a nil symbol.
[[nodiscard]] ErrorCode write_structogram(DosTextWriter& out, const TreeNode* root);
// The statements of the column that starts at `head`, with everything nested
// in them, and no END line. 1267 for a nil symbol.
[[nodiscard]] ErrorCode write_statements(DosTextWriter& out, const TreeNode* head);

}  // namespace tavo
