#pragma once
// The steps an import (NSD diagrams, program sources) takes on the program
// it fills, alike for each kind of file.
#include <cstddef>
#include <functional>

#include "model/structogram_list.h"
#include "model/struk.h"

namespace tavo {

// Empties `program` for an import as new: it keeps only its main
// structogram (made when there is none), which `old_main` names so that it
// can go once the import has brought its own; the program line is cleared.
// A failure is reported and returned.
[[nodiscard]] ErrorCode clear_program_for_import(const SymbolDefaults& d, StructogramList& program, TreeNode*& old_main);

// A new symbol of `kind` after `cursor`, which then stands on it; below a
// branch label the first symbol takes the placeholder's place.
[[nodiscard]] ErrorCode insert_imported_symbol(const SymbolDefaults& d, TreeNode*& cursor, ObjectKind kind, TreeNode*& symbol);

// The columns of a new CASE or PARALLEL `symbol` made as the SMD reader
// makes them: the three it was created with give way to `count` new ones,
// each filled by `fill` (its index, its column head); with `count` 0 it
// keeps one empty column.
[[nodiscard]] ErrorCode replace_columns(const SymbolDefaults& d, TreeNode* symbol, std::size_t count,
                                        const std::function<ErrorCode(std::size_t, TreeNode*)>& fill);

}  // namespace tavo
