#pragma once
// Structograms from Python, C and Java source files.
#include <string>

#include "files/smd_context.h"
#include "files/source_import/source_language.h"

namespace tavo {

inline constexpr ErrorCode kErrSourceRefused = 1287;

// Reads, decodes, parses and maps the whole file before anything changes: a
// file that is not text in its declared encoding, has a syntax error or
// nests deeper than 255 levels is told (file and line) and gives 1287, and
// the program stays as it was. As new, the program becomes the file's
// structograms (main first, the program named after it, the changed mark
// cleared); in addition they follow the existing ones. What the structograms
// cannot hold as written is told once per kind, the dropped comments in one
// count.
[[nodiscard]] ErrorCode import_source_file(SmdContext& context, const std::string& file_name, SourceLanguage language,
                             bool as_new);

}  // namespace tavo
