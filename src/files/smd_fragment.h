#pragma once
// A detached object sequence (what the clipboard holds) as structogram-file
// lines and back. The chain is written as the one column of a PARALLEL, or of
// a CASE when it starts with a branch label, so the reader of the file format
// reads it unchanged.
#include "files/smd_context.h"
#include "model/struk.h"
#include "platform/dos/dos_text_file.h"

namespace tavo {

// Writes `chain` (nothing for an empty chain); 0 or the writer's code.
[[nodiscard]] ErrorCode write_fragment(const SymbolDefaults& defaults, DosTextWriter& out, const TreeNode* chain);
// Reads what write_fragment wrote into a new unlinked chain; the reader's
// code (its errors reported) or 0, with `chain` empty for an empty fragment.
[[nodiscard]] ErrorCode read_fragment(SmdContext& context, DosTextReader& in, OwnedTree& chain);

}  // namespace tavo
