#pragma once
// Importing NSD diagrams into the structogram list, through the same tree
// operations the SMD reader uses.
#include <string>
#include <vector>

#include "files/smd_context.h"

namespace tavo {

inline constexpr ErrorCode kErrNsdDamaged = 1286;

// Reads every file before anything changes: malformed XML, a document that
// is no diagram, a second "program" or no diagram at all is told (with the
// file and line) and gives 1286, and the program stays as it was.
// As new, the program becomes the diagrams in the order of their TAVO
// positions; the others follow, the "program" diagram (else the first
// file's) first, then in the order of the files. The program name and the
// settings come from TAVO's attributes where a diagram has them, else the
// name is the "program" diagram's (else the first file's); the changed mark
// is cleared. In addition, the structograms are added after
// the existing ones and the changed mark is set.
// A structogram whose name is taken already is renamed NAME_2 ... (as new
// only the diagrams that TAVO did not write). What SMD cannot hold is told
// once per file and kind of loss.
[[nodiscard]] ErrorCode import_nsd_files(SmdContext& context, const std::vector<std::string>& file_names, bool as_new);

// Whether a file name ends in ".nsd" (any case).
bool is_nsd_file_name(const std::string& file_name);

}  // namespace tavo
