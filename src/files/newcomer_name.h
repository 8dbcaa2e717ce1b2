#pragma once
// Structograms are found by name, so a structogram that joins a program
// (loading in addition, an import) must not bring a name the program has.
#include "model/structogram_list.h"

namespace tavo {

// When a structogram before `newcomer` in `program` has its name, the
// newcomer is renamed NAME_2, NAME_3 ... (cut to 32 characters, a name no
// other structogram has) and the user is told in a box. Called for each
// newcomer in list order. True when it was renamed.
bool rename_clashing_newcomer(StructogramList& program, TreeNode* newcomer);

}  // namespace tavo
