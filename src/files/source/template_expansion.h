#pragma once
// Expanding templates: every symbol's template with its escapes, the
// children through \@ and \%, labels, indentation, column tabs, includes.
#include <cstdint>
#include <string_view>

#include "files/source/generation_state.h"
#include "model/tree_node.h"

namespace tavo {

// What a template is expanded for. In the column template of a Parallel the
// current symbol is the column's first symbol; there \@ expands that symbol
// itself (it has no label in front of it), so "\@\%" writes the whole column.
enum class TemplateRole { kSymbol, kParallelColumn };

// One template with `symbol` (nullptr: none) and the label base `base`.
// When the base equals the label counter, the labels base .. base + d are
// reserved, d being the largest label digit of the template.
[[nodiscard]] ErrorCode expand_template(GenerationState& state, std::string_view text, TreeNode* symbol, std::uint32_t base,
                          TemplateRole role = TemplateRole::kSymbol);

// The template(s) of one symbol; nullptr expands the prologue and sets the
// level to 0 afterwards. 1277 for a kind outside 0 to 12.
[[nodiscard]] ErrorCode expand_symbol(GenerationState& state, TreeNode* symbol);

// expand_symbol for `node` and every node below it in its column; stops at
// the first error. Nothing for nullptr.
[[nodiscard]] ErrorCode expand_sequence(GenerationState& state, TreeNode* node);

// "L" and the number with at least four digits (L0000, L10000).
std::string label_text(std::uint32_t number);

}  // namespace tavo
