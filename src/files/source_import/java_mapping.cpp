// Java: the main method of the class that has one is the main structogram,
// with the package, imports and that class's fields before its statements;
// that class's other methods keep their names, other classes' methods are
// named Class.name.
#include "files/source_import/brace_mapper.h"
#include "files/source_import/language_mappings.h"

namespace tavo::source_import {

namespace {

// A top-level node that is none of these four, such as a package or import declaration, becomes a
// plain statement step in map().
bool is_type_declaration(TSNode node) {
  return is(node, "class_declaration") || is(node, "interface_declaration") || is(node, "enum_declaration") ||
         is(node, "record_declaration");
}

// A constructor carries its class's name, so outside the main class that of Box becomes the
// structogram Box.Box.
bool is_method(TSNode node) { return is(node, "method_declaration") || is(node, "constructor_declaration"); }

// Walks the types of a file and sorts what it finds into three places: the main method into main_,
// other methods into methods_, and the rest into a list of file-level steps. map() joins them at
// the end. One mapper serves one map() call, because these members are moved out of it.
class JavaMapper : public BraceMapper {
 public:
  JavaMapper(const SourceText& source, SourceNotes& notes) : BraceMapper(source, notes, true) {}

  ImportedProgram map(TSNode program_node, const std::string& file_stem) {
    const std::vector<TSNode> top = children(program_node);
    for (const TSNode node : top) {
      // The first top-level type with a main method wins. It must be known before names are
      // collected, since prefix_of() depends on it.
      if (is_type_declaration(node) && ts_node_is_null(main_class_) && has_main(node)) main_class_ = node;
    }
    // Every top-level type is gone through before the first body is mapped, so the order of the
    // types in the file does not matter for defined_.
    for (const TSNode node : top) {
      if (is_type_declaration(node)) collect_names(node);
    }
    std::vector<Step> file_level;
    for (std::size_t i = 0; i < top.size(); ++i) {
      const TSNode node = top[i];
      if (!ts_node_is_named(node) || is_comment(node)) continue;
      if (is_type_declaration(node)) {
        type_declaration(node, file_level);
      } else {
        file_level.push_back(statement_step(node));
      }
    }
    ImportedProgram program;
    if (has_main_) {
      // The file-level steps go in front of main's own: package, imports and fields, but also the
      // headings and fields of other classes.
      main_.body.insert(main_.body.begin(), file_level.begin(), file_level.end());
      program.structograms.push_back(std::move(main_));
    } else if (!file_level.empty() || methods_.empty()) {
      // Without a main method the file-level steps get a structogram named after the file. It is
      // also made when there are no methods, so the program holds at least one structogram.
      ImportedStructogram s;
      s.name = name(file_stem, 1);
      s.body = std::move(file_level);
      program.structograms.push_back(std::move(s));
    }
    for (ImportedStructogram& s : methods_) program.structograms.push_back(std::move(s));
    return program;
  }

 private:
  bool is_main_method(TSNode node) const {
    // Neither the parameters nor the return type are looked at; a main without static is an
    // ordinary method.
    if (!is(node, "method_declaration") || raw(field(node, "name")) != "main") return false;
    const TSNode modifiers = child_of_type(node, "modifiers");
    return !ts_node_is_null(modifiers) && raw(modifiers).find("static") != std::string_view::npos;
  }

  bool has_main(TSNode type) const {
    for (const TSNode member : children(field(type, "body"))) {
      if (is_main_method(member)) return true;
    }
    return false;
  }

  std::string prefix_of(TSNode type) const {
    // For a main class App, its method run stays "run", while run in Box becomes "Box.run". With
    // no main class, main_class_ is a null node that equals no type, and every type gets its
    // prefix.
    return ts_node_eq(type, main_class_) ? std::string() : std::string(raw(field(type, "name"))) + ".";
  }

  void collect_names(TSNode type) {
    const std::string prefix = prefix_of(type);
    for (const TSNode member : members(type)) {
      if (is_method(member)) defined_.insert(prefix + std::string(raw(field(member, "name"))));
    }
  }

  // The members of a type's body (an enum's body declarations included).
  static std::vector<TSNode> members(TSNode type) {
    std::vector<TSNode> out;
    for (const TSNode member : children(field(type, "body"))) {
      // The grammar puts what follows an enum's constants one level deeper. Lifting it up lets the
      // callers treat it like the members of any other type.
      if (is(member, "enum_body_declarations")) {
        for (const TSNode inner : children(member)) out.push_back(inner);
      } else {
        out.push_back(member);
      }
    }
    return out;
  }

  // Methods leave for structograms of their own; everything else is added to file_level in source
  // order. A nested type recurses with the same list, and its prefix is its own name alone,
  // without that of the outer type.
  void type_declaration(TSNode type, std::vector<Step>& file_level) {
    const bool main_class = ts_node_eq(type, main_class_);
    const TSNode type_body = field(type, "body");
    if (!main_class) {
      // The class's header before what it holds.
      notes_.add(SourceLoss::kClassBody, line_of(type));
      // Ends as the last child before the body, so "class Box extends Base { ... }" is headed by
      // the part before the brace.
      TSNode last = type;
      for (const TSNode part : children(type)) {
        if (ts_node_eq(part, type_body)) break;
        last = part;
      }
      file_level.push_back(heading_step(heading(type, last)));
    }
    const std::string prefix = prefix_of(type);
    const std::vector<TSNode> list = members(type);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const TSNode member = list[i];
      if (!ts_node_is_named(member) || is_comment(member)) continue;
      if (is_method(member)) {
        // Once has_main_ is set, a further static main in the main class is an ordinary method, so
        // main_ is not overwritten.
        method(list, i, prefix, main_class && !has_main_ && is_main_method(member));
      } else if (is_type_declaration(member)) {
        type_declaration(member, file_level);
      } else if (is(member, "enum_constant")) {
        file_level.push_back(statement_step(member));
      } else if (is(member, "block") || is(member, "static_initializer")) {
        notes_.add(SourceLoss::kBlock, line_of(member));
        // An instance initializer is itself the block, a static one wraps it. Either way the
        // contents join the file-level steps.
        body(is(member, "block") ? member : child_of_type(member, "block"), file_level, 1);
      } else {
        file_level.push_back(statement_step(member));
      }
    }
  }

  void method(const std::vector<TSNode>& siblings, std::size_t index, const std::string& prefix, bool is_main) {
    const TSNode node = siblings[index];
    ImportedStructogram s;
    const long line = line_of(node);
    const TSNode parameters = field(node, "parameters");
    s.name = name(prefix + std::string(raw(field(node, "name"))), line);
    // Start runs the main structogram without arguments; its header keeps them.
    if (!is_main) s.params = inside_parentheses(parameters);
    // The text starts with the header up to the parameters, followed by the comment block above
    // the method.
    s.text = heading(node, parameters);
    const Lines about = comment_block_above(siblings, index);
    s.text.insert(s.text.end(), about.begin(), about.end());
    body(field(node, "body"), s.body, 1);
    if (is_main) {
      has_main_ = true;
      main_ = std::move(s);
    } else {
      methods_.push_back(std::move(s));
    }
  }

  TSNode main_class_{};
  bool has_main_ = false;
  ImportedStructogram main_;
  std::vector<ImportedStructogram> methods_;
};

}  // namespace

MappingResult map_java(const SourceText& source, TSNode root, const std::string& file_stem, SourceNotes& notes) {
  return map_with<JavaMapper>(source, root, file_stem, notes);
}

}  // namespace tavo::source_import
