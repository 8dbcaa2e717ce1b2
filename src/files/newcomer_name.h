#pragma once
// Structograms are found by name, so a structogram that joins a program
// (loading in addition, an import) must not bring a name the program has.
#include "model/structogram_list.h"

namespace tavo {

// When another structogram of `program` has the name of `newcomer`, the
// newcomer is renamed NAME_2, NAME_3 ... (cut to 32 characters) and the user
// is told in a box. True when it was renamed.
bool rename_clashing_newcomer(StructogramList& program, TreeNode* newcomer);

}  // namespace tavo
