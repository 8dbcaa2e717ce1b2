#pragma once
// The tree-sitter parse of one source text, and the node helpers the
// mappings read it with.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <tree_sitter/api.h>

#include "files/source_import/source_language.h"

namespace tavo::source_import {

class SyntaxTree {
 public:
  SyntaxTree() = default;
  SyntaxTree(const SyntaxTree&) = delete;
  SyntaxTree& operator=(const SyntaxTree&) = delete;
  ~SyntaxTree();

  // Parses `utf8` (which must outlive the tree); false when the parser
  // could not be set up.
  bool parse(SourceLanguage language, std::string_view utf8);
  TSNode root() const { return ts_tree_root_node(tree_); }

 private:
  TSParser* parser_ = nullptr;
  TSTree* tree_ = nullptr;
};

// The byte offset of the first syntax error (an ERROR or a MISSING node),
// or none.
std::optional<std::uint32_t> first_error_offset(TSNode root);

inline std::string_view node_type(TSNode node) { return ts_node_type(node); }
inline bool is(TSNode node, std::string_view type) { return !ts_node_is_null(node) && node_type(node) == type; }
TSNode field(TSNode node, std::string_view name);
// Every child, named or not, in order (one walk of a cursor).
std::vector<TSNode> children(TSNode node);
// The named children that are not comments.
std::vector<TSNode> named_children(TSNode node);
// The first child (named or not) of that type, or a null node.
TSNode child_of_type(TSNode node, std::string_view type);
bool is_comment(TSNode node);

}  // namespace tavo::source_import
