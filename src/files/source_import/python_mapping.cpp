// Python: module-level statements in the structogram named after the file,
// each def (and each method, as Class.name) a structogram of its own.
#include <set>

#include "files/source_import/language_mappings.h"
#include "files/source_import/source_mapper.h"
#include "model/strings.h"

namespace tavo::source_import {

namespace {

// Turns a module into one main structogram and one for each def that stands directly in the module
// or in a class directly in it. Two levels of walking do this: top_level() sorts definitions from
// statements, and statement() turns everything inside a body into steps. A def or class met by
// statement() stays in the sequence as a heading followed by its contents.
class PythonMapper : public SourceMapper {
 public:
  using SourceMapper::SourceMapper;

  ImportedProgram map(TSNode module, const std::string& file_stem) {
    const std::vector<TSNode> top = children(module);
    // Must run before any body is walked: call_or_statement() looks names up in defined_, and a
    // function may be called above its definition.
    collect_names(top, "");
    ImportedStructogram main;
    main.name = name(file_stem, 1);
    std::size_t first = 0;
    // A module docstring becomes the text of the main structogram and is then stepped over, so
    // that it does not appear again as a statement.
    if (auto doc = docstring_of(top, first)) {
      main.text = *doc;
      ++first;
    }
    for (std::size_t i = first; i < top.size(); ++i) top_level(top, i, "", main.body);
    // The functions were added to program_ during the walk, so the main structogram has to be put
    // in front of them.
    program_.structograms.insert(program_.structograms.begin(), std::move(main));
    return std::move(program_);
  }

 private:
  // The names calls are found by: functions, and methods as Class.name.
  void collect_names(const std::vector<TSNode>& nodes, const std::string& prefix) {
    // Looks only where top_level() makes structograms: at direct children of the module and of its
    // classes. A def inside an if, a function or a nested class is not collected and gets no
    // structogram either, so a call step is not made for it.
    for (TSNode node : nodes) {
      if (is(node, "decorated_definition")) node = field(node, "definition");
      if (is(node, "function_definition")) {
        defined_.insert(prefix + std::string(raw(field(node, "name"))));
      } else if (is(node, "class_definition") && prefix.empty()) {
        collect_names(children(field(node, "body")), std::string(raw(field(node, "name"))) + ".");
      }
    }
  }

  // A definition or statement of the module (prefix "") or a class body.
  void top_level(const std::vector<TSNode>& siblings, std::size_t index, const std::string& prefix,
                 std::vector<Step>& main_body) {
    // Functions go to program_, everything else into main_body. A class directly in the module
    // adds its heading there, then its members pass through here again with the prefix "Class.". A
    // class inside a class has a non-empty prefix and so falls through to statement().
    TSNode node = siblings[index];
    if (!ts_node_is_named(node) || is_comment(node)) return;
    if (is(node, "decorated_definition")) {
      notes_.add(SourceLoss::kDecorators, line_of(node));
      node = field(node, "definition");
    }
    if (is(node, "function_definition")) {
      // The node may be the definition inside a decorated one, but siblings and index still point
      // at the outer node, so the comment block looked for is the one above the decorators.
      function(node, siblings, index, prefix);
    } else if (is(node, "class_definition") && prefix.empty()) {
      notes_.add(SourceLoss::kClassBody, line_of(node));
      const TSNode body = field(node, "body");
      main_body.push_back(heading_step(heading_to_colon(node, body)));
      const std::vector<TSNode> members = children(body);
      const std::string class_prefix = std::string(raw(field(node, "name"))) + ".";
      for (std::size_t i = 0; i < members.size(); ++i) top_level(members, i, class_prefix, main_body);
    } else {
      statement(node, main_body, 1);
    }
  }

  void function(TSNode node, const std::vector<TSNode>& siblings, std::size_t index, const std::string& prefix) {
    ImportedStructogram s;
    const long line = line_of(node);
    s.name = name(prefix + std::string(raw(field(node, "name"))), line);
    s.params = inside_parentheses(field(node, "parameters"));
    // Only a return type calls for the header as text: "def area(r) -> float:" has it up to float,
    // while for "def area(r):" the name and params already say it all.
    if (const TSNode result = field(node, "return_type"); !ts_node_is_null(result)) {
      s.text = heading(node, result);
    }
    const TSNode body = field(node, "body");
    const std::vector<TSNode> statements = children(body);
    std::size_t first = 0;
    Lines about;
    // A docstring takes precedence; the comment block above the function is used only when there
    // is none.
    if (auto doc = docstring_of(statements, first)) {
      about = *doc;
      ++first;
    } else {
      about = comment_block_above(siblings, index);
    }
    s.text.insert(s.text.end(), about.begin(), about.end());
    for (std::size_t i = first; i < statements.size(); ++i) {
      if (within_limit(1, node)) statement(statements[i], s.body, 1);
    }
    program_.structograms.push_back(std::move(s));
  }

  // The docstring that the statement at `first` (comments skipped) is.
  std::optional<Lines> docstring_of(const std::vector<TSNode>& nodes, std::size_t& first) {
    while (first < nodes.size() && (is_comment(nodes[first]) || !ts_node_is_named(nodes[first]))) ++first;
    // By now first has moved past leading comments, even if no docstring follows. The callers
    // begin their walk there and lose no step, since comments give none.
    if (first >= nodes.size() || !is(nodes[first], "expression_statement")) return std::nullopt;
    const std::vector<TSNode> parts = named_children(nodes[first]);
    // The string must be the whole statement; an assignment or a call as first statement is no
    // docstring.
    if (parts.size() != 1 || !is(parts[0], "string")) return std::nullopt;
    const std::vector<TSNode> pieces = children(parts[0]);
    if (pieces.size() < 2 || !is(pieces.front(), "string_start") || !is(pieces.back(), "string_end")) {
      return std::nullopt;
    }
    // Takes what lies between the opening and closing quotes as written in the source, so escapes
    // such as \n are not resolved.
    const std::string_view body = raw(ts_node_end_byte(pieces.front()), ts_node_start_byte(pieces.back()));
    std::vector<std::string> text;
    std::size_t start = 0;
    // Splits at line feeds and keeps empty lines: a body of "a", a line feed and "b" gives two
    // lines, and one ending in a line feed gives an empty last line. An empty body gives one empty
    // line.
    for (;;) {
      const std::size_t end = body.find('\n', start);
      text.emplace_back(body.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    return cleaned_lines(text, line_of(nodes[first]));
  }

  // The heading of a compound statement: from its start to the colon
  // before its body.
  Lines heading_to_colon(TSNode node, TSNode body) {
    // The last colon among the direct children before the body counts. Colons inside a lambda,
    // slice or dictionary belong to deeper nodes and do not end the heading early. If there is
    // none, node itself stands in as the end.
    TSNode colon = node;
    for (const TSNode child : children(node)) {
      if (ts_node_start_byte(child) >= ts_node_start_byte(body)) break;
      if (is(child, ":")) colon = child;
    }
    return heading(node, colon);
  }

  // The depth is that of the steps being added, not of the syntax. Callers pass depth + 1 when the
  // body goes into a column, and the same depth when it is laid out in the current sequence.
  void block(TSNode body, std::vector<Step>& out, int depth) {
    if (!within_limit(depth, body)) return;
    for (const TSNode child : children(body)) statement(child, out, depth);
  }

  Column column(TSNode body, int depth) {
    Column c;
    block(body, c.steps, depth);
    return c;
  }

  // Adds the steps for one statement to out. Compound statements with a structogram symbol become
  // one step with columns; try, with, nested definitions and loop else have none, so they become a
  // heading and their contents in the same sequence, with a note.
  void statement(TSNode node, std::vector<Step>& out, int depth) {
    if (ts_node_is_null(node) || !ts_node_is_named(node) || is_comment(node)) return;
    // Depth does not grow when a with stands in a with, though the recursion does. This second
    // check, held for the length of the call, covers such nesting too.
    const WalkLevel level(*this);
    if (!level.within_limit(node)) return;
    const std::string_view type = node_type(node);
    if (type == "expression_statement") {
      out.push_back(call_or_statement(node));
    } else if (type == "break_statement") {
      Step step = statement_step(node);
      step.kind = StepKind::kExit;
      out.push_back(std::move(step));
    } else if (type == "if_statement") {
      std::vector<TSNode> alternatives;
      // The grammar hangs all elif and else clauses side by side under the if. They are gathered
      // in order here and nested by alternative().
      for (const TSNode child : children(node)) {
        if (is(child, "elif_clause") || is(child, "else_clause")) alternatives.push_back(child);
      }
      out.push_back(alternative(node, alternatives, 0, depth));
    } else if (type == "while_statement") {
      out.push_back(while_loop(node, depth));
      loop_else(node, out, depth);
    } else if (type == "for_statement") {
      Step step;
      step.kind = StepKind::kCountedLoop;
      // "for i in range(3):" gives the text "i" and the second text "range(3)".
      step.text = lines(field(node, "left"));
      step.text2 = lines(field(node, "right"));
      step.columns.push_back(column(field(node, "body"), depth + 1));
      out.push_back(std::move(step));
      loop_else(node, out, depth);
    } else if (type == "match_statement") {
      out.push_back(match(node, depth));
    } else if (type == "try_statement") {
      notes_.add(SourceLoss::kTry, line_of(node));
      const TSNode body = field(node, "body");
      out.push_back(heading_step(heading_to_colon(node, body)));
      block(body, out, depth);
      for (const TSNode clause : named_children(node)) {
        // The try body is a child like the clauses and has already been written, so it must not
        // come twice.
        if (ts_node_eq(clause, body)) continue;
        const TSNode part = clause_body(clause);
        // Children without a body, such as comments between the clauses, add nothing.
        if (ts_node_is_null(part)) continue;
        out.push_back(heading_step(heading_to_colon(clause, part)));
        block(part, out, depth);
      }
    } else if (type == "with_statement") {
      notes_.add(SourceLoss::kWith, line_of(node));
      in_place(node, field(node, "body"), out, depth);
    } else if (type == "function_definition") {
      notes_.add(SourceLoss::kNestedFunction, line_of(node));
      in_place(node, field(node, "body"), out, depth);
    } else if (type == "class_definition") {
      notes_.add(SourceLoss::kClassBody, line_of(node));
      in_place(node, field(node, "body"), out, depth);
    } else if (type == "decorated_definition") {
      notes_.add(SourceLoss::kDecorators, line_of(node));
      // The inner definition goes through statement() again, so a decorated nested function is
      // noted twice, once for the decorators and once as a nested function.
      statement(field(node, "definition"), out, depth);
    } else {
      out.push_back(statement_step(node));
    }
  }

  // A heading and its body, both in the sequence.
  void in_place(TSNode node, TSNode body, std::vector<Step>& out, int depth) {
    out.push_back(heading_step(heading_to_colon(node, body)));
    block(body, out, depth);
  }

  static TSNode clause_body(TSNode clause) {
    // Some clauses have their block under the field "body", others only as a plain child.
    TSNode body = field(clause, "body");
    if (ts_node_is_null(body)) body = child_of_type(clause, "block");
    return body;
  }

  // The else of a loop, after it.
  void loop_else(TSNode loop, std::vector<Step>& out, int depth) {
    const TSNode clause = field(loop, "alternative");
    if (ts_node_is_null(clause)) return;
    notes_.add(SourceLoss::kLoopElse, line_of(clause));
    in_place(clause, field(clause, "body"), out, depth);
  }

  Step call_or_statement(TSNode node) {
    const std::vector<TSNode> parts = named_children(node);
    if (parts.size() == 1 && is(parts[0], "call")) {
      const TSNode function = field(parts[0], "function");
      const TSNode arguments = field(parts[0], "arguments");
      // Only f(...) and name.f(...) qualify; a longer chain such as a.b.f(...) does not. Since
      // methods are stored as Class.name, Box.area(b) is found but self.area() stays a plain
      // statement.
      const bool plain = is(function, "identifier") || (is(function, "attribute") && is(field(function, "object"), "identifier"));
      // The check for argument_list keeps out f(x for x in y), whose argument is a generator
      // expression without a list around it.
      if (plain && is(arguments, "argument_list") && defined_.count(std::string(raw(function))) != 0) {
        Step step;
        step.kind = StepKind::kCall;
        step.text = lines(node);
        step.name = name(raw(function), line_of(node));
        step.params = inside_parentheses(arguments);
        return step;
      }
    }
    return statement_step(node);
  }

  // if / elif ... / else, the elif nested in the else branch.
  Step alternative(TSNode node, const std::vector<TSNode>& alternatives, std::size_t next, int depth) {
    // For if a, elif b, else, the list holds [elif, else]. The call with next 0 puts a second
    // alternative for b into its no branch, and that one, with next 1, takes the else body as its
    // own. Each elif goes one level deeper, so a long chain counts towards the nesting limit.
    Step step;
    step.kind = StepKind::kAlternative;
    step.text = condition(field(node, "condition"));
    step.columns.push_back(column(field(node, "consequence"), depth + 1));
    Column no;
    if (next < alternatives.size()) {
      const TSNode other = alternatives[next];
      if (is(other, "elif_clause")) {
        if (within_limit(depth + 1, other)) no.steps.push_back(alternative(other, alternatives, next + 1, depth + 1));
      } else {
        no = column(field(other, "body"), depth + 1);
      }
    }
    // Added even when empty, so that an alternative has both its columns, yes first.
    step.columns.push_back(std::move(no));
    return step;
  }

  // `while True:` whose body ends in `if c: break` is the post-test loop.
  Step while_loop(TSNode node, int depth) {
    Step step;
    const TSNode body = field(node, "body");
    const std::vector<TSNode> statements = named_children(body);
    // The condition is compared as text, so "while 1:" remains a pre-test loop. An elif or else on
    // the last if also rules out the post-test form, because its steps would have no place there.
    if (raw(field(node, "condition")) == "True" && !statements.empty() && is(statements.back(), "if_statement") &&
        ts_node_is_null(field(statements.back(), "alternative"))) {
      const TSNode last = statements.back();
      const std::vector<TSNode> inner = named_children(field(last, "consequence"));
      if (inner.size() == 1 && is(inner[0], "break_statement")) {
        step.kind = StepKind::kPostTestLoop;
        // For a body of "x = read()" and "if x > 9: break", the loop's text is "x > 9" and its
        // column holds only "x = read()".
        step.text = condition(field(last, "condition"));
        Column c;
        if (within_limit(depth + 1, body)) {
          // column() would take in the closing if as well, hence the separate walk that stops
          // before it and the limit check of its own.
          for (const TSNode child : children(body)) {
            if (ts_node_eq(child, last)) break;
            statement(child, c.steps, depth + 1);
          }
        }
        step.columns.push_back(std::move(c));
        return step;
      }
    }
    step.kind = StepKind::kPreTestLoop;
    step.text = condition(field(node, "condition"));
    step.columns.push_back(column(body, depth + 1));
    return step;
  }

  Step match(TSNode node, int depth) {
    Step step;
    step.kind = StepKind::kCase;
    const TSNode body = field(node, "body");
    // The subject runs from the second child, after the keyword match, to the first colon, so
    // "match x, y:" keeps "x, y" whole.
    std::uint32_t subject_end = ts_node_start_byte(body);
    for (const TSNode child : children(node)) {
      if (is(child, ":")) {
        subject_end = ts_node_start_byte(child);
        break;
      }
    }
    const std::vector<TSNode> parts = children(node);
    const std::uint32_t subject_start = parts.size() > 1 ? ts_node_start_byte(parts[1]) : ts_node_start_byte(node);
    step.text = lines(subject_start, subject_end);
    for (const TSNode clause : named_children(body)) {
      if (!is(clause, "case_clause")) continue;
      // The 65th case clause is noted with its line and ends the loop. Later clauses are not
      // noted, so one match adds one line to this note.
      if (step.columns.size() == static_cast<std::size_t>(kMaxCaseColumns)) {
        notes_.add(SourceLoss::kTooManyColumns, line_of(clause));
        break;
      }
      const TSNode consequence = field(clause, "consequence");
      const std::vector<TSNode> pieces = children(clause);
      // The label ends at the last colon before the consequence and includes a guard: "case 1 if
      // y:" gives "1 if y". If no colon is found, it reaches to the consequence.
      std::uint32_t label_end = ts_node_start_byte(consequence);
      for (const TSNode piece : pieces) {
        if (ts_node_start_byte(piece) >= ts_node_start_byte(consequence)) break;
        if (is(piece, ":")) label_end = ts_node_start_byte(piece);
      }
      const std::uint32_t label_start = pieces.size() > 1 ? ts_node_start_byte(pieces[1]) : ts_node_start_byte(clause);
      Column c = column(consequence, depth + 1);
      c.label = lines(label_start, label_end);
      step.columns.push_back(std::move(c));
    }
    return step;
  }

  // The message for kTooManyColumns in import_notes.cpp names this number, so the two have to
  // change together.
  static constexpr int kMaxCaseColumns = 64;
  std::set<std::string> defined_;
  // Moved out at the end of map(), so a mapper is good for one module.
  ImportedProgram program_;
};

}  // namespace

MappingResult map_python(const SourceText& source, TSNode root, const std::string& file_stem, SourceNotes& notes) {
  return map_with<PythonMapper>(source, root, file_stem, notes);
}

}  // namespace tavo::source_import
