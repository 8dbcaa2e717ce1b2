#pragma once
// Imported structograms into the program, through the tree operations the
// SMD reader uses.
#include "files/smd_context.h"
#include "files/source_import/imported_program.h"

namespace tavo::source_import {

// As new, the program becomes the structograms (the first is the main one,
// its name the program name; the changed mark is cleared); in addition they
// follow the existing ones and the changed mark is set. A name taken already
// is renamed NAME_2 ... and told. Each structogram is laid out.
[[nodiscard]] ErrorCode build_structograms(SmdContext& context, const ImportedProgram& imported, bool as_new);

}  // namespace tavo::source_import
