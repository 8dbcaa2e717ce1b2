#pragma once
// The one nesting limit of the editor, the reader and the writer. Levels
// count sequences: a structogram's body is level 1, the body of a loop in it
// level 2, and so on. Every recursive walk of a structogram (layout,
// drawing, writing, source output, copying) is safe down to this level.
#include "model/tree_node.h"

namespace tavo {

inline constexpr int kMaxNesting = 255;

// Whether a symbol of `kind` brings columns of its own (one level more).
constexpr bool opens_level(ObjectKind kind) {
  return is_loop(kind) || kind == ObjectKind::SimpleAlternative || has_column_table(kind);
}

// The level of the sequence that holds `node`; 0 for a root.
int sequence_level(const TreeNode* node);
// The levels that the columns of `node` reach below its own sequence: 0 for
// a symbol without columns, 1 for a loop around statements.
int levels_below(const TreeNode* node);
// The most levels_below of any node of the chain from `first`.
int chain_levels_below(const TreeNode* first);

// Whether a chain reaching `levels_below` levels fits into the sequence
// that holds `target`.
bool fits_nesting(const TreeNode* target, int levels_below);

}  // namespace tavo
