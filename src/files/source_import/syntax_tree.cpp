/*
 * Parses a source text with the tree-sitter grammar of its language and offers helpers for reading
 * the resulting nodes. The object owns the parser and the tree, so nodes taken from root() stay
 * usable only until the next parse or the destructor. Child lookups go through children(), which
 * turns a null node into an empty list.
 */
#include "files/source_import/syntax_tree.h"

extern "C" {
const TSLanguage* tree_sitter_python();
const TSLanguage* tree_sitter_c();
const TSLanguage* tree_sitter_java();
}

namespace tavo::source_import {

namespace {

const TSLanguage* grammar_of(SourceLanguage language) {
  switch (language) {
    case SourceLanguage::kPython: return tree_sitter_python();
    case SourceLanguage::kC: return tree_sitter_c();
    case SourceLanguage::kJava: return tree_sitter_java();
  }
  return nullptr;
}

}  // namespace

SyntaxTree::~SyntaxTree() {
  if (tree_ != nullptr) ts_tree_delete(tree_);
  if (parser_ != nullptr) ts_parser_delete(parser_);
}

bool SyntaxTree::parse(SourceLanguage language, std::string_view utf8) {
  if (parser_ == nullptr) parser_ = ts_parser_new();
  if (parser_ == nullptr || !ts_parser_set_language(parser_, grammar_of(language))) return false;
  // The parser is kept for the next text but its old tree is replaced; nodes taken from that tree
  // dangle from here on.
  if (tree_ != nullptr) ts_tree_delete(tree_);
  tree_ = ts_parser_parse_string(parser_, nullptr, utf8.data(), static_cast<std::uint32_t>(utf8.size()));
  return tree_ != nullptr;
}

std::optional<std::uint32_t> first_error_offset(TSNode root) {
  if (!ts_node_has_error(root)) return std::nullopt;
  TSNode node = root;
  // Walks down through the first child that carries an error until an ERROR or MISSING node is
  // reached. Unnamed children count too, since a missing token such as ";" is one.
  for (;;) {
    if (is(node, "ERROR") || ts_node_is_missing(node)) return ts_node_start_byte(node);
    bool descended = false;
    for (const TSNode child : children(node)) {
      if (ts_node_has_error(child) || ts_node_is_missing(child)) {
        node = child;
        descended = true;
        break;
      }
    }
    if (!descended) return ts_node_start_byte(node);
  }
}

TSNode field(TSNode node, std::string_view name) {
  return ts_node_child_by_field_name(node, name.data(), static_cast<std::uint32_t>(name.size()));
}

std::vector<TSNode> children(TSNode node) {
  std::vector<TSNode> out;
  if (ts_node_is_null(node)) return out;
  out.reserve(ts_node_child_count(node));
  TSTreeCursor cursor = ts_tree_cursor_new(node);
  if (ts_tree_cursor_goto_first_child(&cursor)) {
    do {
      out.push_back(ts_tree_cursor_current_node(&cursor));
    } while (ts_tree_cursor_goto_next_sibling(&cursor));
  }
  ts_tree_cursor_delete(&cursor);
  return out;
}

std::vector<TSNode> named_children(TSNode node) {
  std::vector<TSNode> out;
  for (const TSNode child : children(node)) {
    if (ts_node_is_named(child) && !is_comment(child)) out.push_back(child);
  }
  return out;
}

TSNode child_of_type(TSNode node, std::string_view type) {
  for (const TSNode child : children(node)) {
    if (node_type(child) == type) return child;
  }
  // A zeroed node has no id, so ts_node_is_null holds for it.
  return TSNode{};
}

// The node type depends on the grammar: Python and C say "comment", Java tells line and block
// comments apart.
bool is_comment(TSNode node) {
  const std::string_view type = node_type(node);
  return type == "comment" || type == "line_comment" || type == "block_comment";
}

}  // namespace tavo::source_import
