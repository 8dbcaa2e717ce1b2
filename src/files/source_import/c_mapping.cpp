// C: main first with what stands at file level before its own statements,
// then every other function in the order of the file.
#include "files/source_import/brace_mapper.h"
#include "files/source_import/language_mappings.h"

namespace tavo::source_import {

namespace {

// #else and #elif count too, because the tree nests them inside the #if they belong to; the
// searches below reach their functions that way.
bool is_preprocessor_conditional(TSNode node) {
  return is(node, "preproc_if") || is(node, "preproc_ifdef") || is(node, "preproc_else") ||
         is(node, "preproc_elif") || is(node, "preproc_elifdef");
}

class CMapper : public BraceMapper {
 public:
  CMapper(const SourceText& source, SourceNotes& notes) : BraceMapper(source, notes, false) {}

  // The names come first, so a call to a function defined further down is already recognised when
  // the bodies are mapped. The results are moved out of the members, which makes a mapper good for
  // one run.
  ImportedProgram map(TSNode unit, const std::string& file_stem) {
    collect_names(unit);
    std::vector<Step> file_level;
    top_level(unit, file_level);
    ImportedProgram program;
    if (has_main_) {
      main_.body.insert(main_.body.begin(), file_level.begin(), file_level.end());
      program.structograms.push_back(std::move(main_));
    } else if (!file_level.empty() || functions_.empty()) {
      ImportedStructogram s;
      s.name = name(file_stem, 1);
      s.body = std::move(file_level);
      program.structograms.push_back(std::move(s));
    }
    for (ImportedStructogram& s : functions_) program.structograms.push_back(std::move(s));
    return program;
  }

 private:
  // Goes down through declarators wrapped around the function, such as the pointer in "char *f(int
  // a)". Ends with a null node when there is no function declarator.
  static TSNode function_declarator(TSNode declarator) {
    while (!ts_node_is_null(declarator) && !is(declarator, "function_declarator")) {
      declarator = field(declarator, "declarator");
    }
    return declarator;
  }

  // Descends into conditionals as well, so the functions on both sides of an #else are known as
  // call targets.
  void collect_names(TSNode node) {
    for (const TSNode child : children(node)) {
      if (is(child, "function_definition")) {
        const TSNode declarator = function_declarator(field(child, "declarator"));
        if (!ts_node_is_null(declarator)) defined_.insert(std::string(raw(field(declarator, "declarator"))));
      } else if (is_preprocessor_conditional(child)) {
        collect_names(child);
      }
    }
  }

  static bool holds_function(TSNode node) {
    for (const TSNode child : children(node)) {
      // A function in a nested conditional or in an #else counts as well.
      if (is(child, "function_definition") || (is_preprocessor_conditional(child) && holds_function(child))) {
        return true;
      }
    }
    return false;
  }

  void top_level(TSNode parent, std::vector<Step>& file_level) {
    const std::vector<TSNode> nodes = children(parent);
    for (std::size_t i = 0; i < nodes.size(); ++i) file_item(nodes, i, file_level);
  }

  // Takes the siblings and an index instead of the node, since function looks among them for the
  // comment above it. Comments themselves add no step here.
  void file_item(const std::vector<TSNode>& nodes, std::size_t i, std::vector<Step>& file_level) {
    const TSNode node = nodes[i];
    if (!ts_node_is_named(node) || is_comment(node)) return;
    if (is(node, "function_definition")) {
      function(nodes, i);
    } else if (is_preprocessor_conditional(node) && holds_function(node)) {
      // #if ... #endif around functions: its lines stay statements.
      notes_.add(SourceLoss::kBlock, line_of(node));
      conditional(node, file_level);
      // The #endif is a child of the outermost part, so it is written here once and not by
      // conditional, which calls itself for the #else.
      const TSNode end = child_of_type(node, "#endif");
      if (!ts_node_is_null(end)) file_level.push_back(heading_step(lines(end)));
    } else {
      file_level.push_back(statement_step(node));
    }
  }

  // The first line of a conditional, its body, then its #else / #elif part.
  void conditional(TSNode node, std::vector<Step>& file_level) {
    const std::uint32_t start = ts_node_start_byte(node);
    const std::size_t line_end = source_.utf8.find('\n', start);
    // When no newline follows, the line ends with the node.
    const std::uint32_t end = line_end == std::string::npos ? ts_node_end_byte(node) : static_cast<std::uint32_t>(line_end);
    file_level.push_back(heading_step(lines(start, end)));
    const TSNode condition_node = field(node, "condition");
    const TSNode name_node = field(node, "name");
    const TSNode alternative = field(node, "alternative");
    const std::vector<TSNode> nodes = children(node);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const TSNode part = nodes[i];
      // Condition and name are already in the heading line, and the alternative follows after the
      // loop with a heading of its own.
      if (ts_node_eq(part, condition_node) || ts_node_eq(part, name_node) || ts_node_eq(part, alternative)) continue;
      file_item(nodes, i, file_level);
    }
    if (!ts_node_is_null(alternative)) conditional(alternative, file_level);
  }

  void function(const std::vector<TSNode>& siblings, std::size_t index) {
    const TSNode node = siblings[index];
    const TSNode declarator = function_declarator(field(node, "declarator"));
    ImportedStructogram s;
    const long line = line_of(node);
    const TSNode name_node = ts_node_is_null(declarator) ? TSNode{} : field(declarator, "declarator");
    // A definition whose name is not found still becomes a structogram, with "?" handed to name
    // instead.
    s.name = name(ts_node_is_null(name_node) ? std::string_view("?") : raw(name_node), line);
    if (!ts_node_is_null(declarator)) s.params = inside_parentheses(field(declarator, "parameters"));
    // The header as written keeps the result type in sight.
    s.text = heading(node, field(node, "declarator"));
    const Lines about = comment_block_above(siblings, index);
    s.text.insert(s.text.end(), about.begin(), about.end());
    body(field(node, "body"), s.body, 1);
    // The first main is set apart so that map can put the file level in front of its body; a
    // second one, as in an #else, is listed with the other functions.
    if (!has_main_ && !ts_node_is_null(name_node) && raw(name_node) == "main") {
      has_main_ = true;
      main_ = std::move(s);
    } else {
      functions_.push_back(std::move(s));
    }
  }

  // main_ holds a structogram only when this is set.
  bool has_main_ = false;
  ImportedStructogram main_;
  std::vector<ImportedStructogram> functions_;
};

}  // namespace

MappingResult map_c(const SourceText& source, TSNode root, const std::string& file_stem, SourceNotes& notes) {
  return map_with<CMapper>(source, root, file_stem, notes);
}

}  // namespace tavo::source_import
