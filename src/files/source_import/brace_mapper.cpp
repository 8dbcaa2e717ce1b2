/*
 * Turns the syntax tree of a C or Java function body into a list of steps, where loops,
 * alternatives and cases hold nested columns. body unwraps a block, statement chooses by node
 * type, and compound statements come back to body through column and loop_body with a depth one
 * higher. What has no matching step stays as a statement or a heading, and losses of structure are
 * told in notes_. defined_ has to be filled before the walk, or calls remain plain statements.
 * in_case_ and case_end_breaks_ carry down from switch_step to statement what a break means at its
 * place.
 */
#include "files/source_import/brace_mapper.h"

#include "model/strings.h"
#include "model/struct_object.h"

namespace tavo::source_import {

namespace {

// A statement after which control does not go on to the next case.
bool ends_case(TSNode node) {
  // Judged by the node's own type, without a look into blocks or branches.
  return is(node, "break_statement") || is(node, "return_statement") || is(node, "continue_statement") ||
         is(node, "goto_statement") || is(node, "throw_statement") || is(node, "yield_statement");
}

}  // namespace

// Appends to `out`, so several bodies can go into one list. A null node, such as an absent else,
// and a node beyond the depth limit add nothing.
void BraceMapper::body(TSNode node, std::vector<Step>& out, int depth) {
  if (ts_node_is_null(node) || !within_limit(depth, node)) return;
  if (is_block(node)) {
    // The braces are children too; statement drops them because they are unnamed nodes.
    for (const TSNode child : children(node)) statement(child, out, depth);
  } else {
    statement(node, out, depth);
  }
}

// The label stays empty here; switch_step sets it for its own columns.
Column BraceMapper::column(TSNode node, int depth) {
  Column c;
  body(node, c.steps, depth);
  return c;
}

// Inside a loop a break leaves the loop and not the surrounding case, so the flag is off for the
// body and put back for the statements behind the loop.
void BraceMapper::loop_body(TSNode node, Column& c, int depth) {
  const bool was_in_case = in_case_;
  in_case_ = false;
  body(node, c.steps, depth);
  in_case_ = was_in_case;
}

void BraceMapper::statement(TSNode node, std::vector<Step>& out, int depth) {
  if (ts_node_is_null(node) || !ts_node_is_named(node) || is_comment(node)) return;
  // Labels and bare blocks recurse with an unchanged depth, so the depth alone would not bound
  // them; this level covers the nesting of the calls themselves.
  const WalkLevel level(*this);
  if (!level.within_limit(node)) return;
  const std::string_view type = node_type(node);
  if (type == "expression_statement") {
    out.push_back(call_or_statement(node));
  } else if (type == "break_statement") {
    // switch_step has registered this break as the one that closes its case from inside a block;
    // the end of the column already says the same.
    if (case_end_breaks_.count(ts_node_start_byte(node)) != 0) return;
    Step step = statement_step(node);
    // "break label;" jumps to the end of a labelled statement, as goto does:
    // a statement, since the Exit of the language definitions leaves the
    // innermost loop.
    if (named_children(node).empty()) {
      // In "case 1: if (a) break; b();" the break leaves the switch, but an Exit step leaves a
      // loop, so the change of meaning is told.
      if (in_case_) notes_.add(SourceLoss::kBreakInCase, line_of(node));
      step.kind = StepKind::kExit;
    }
    out.push_back(std::move(step));
  } else if (type == "if_statement") {
    Step step;
    step.kind = StepKind::kAlternative;
    step.text = condition(field(node, "condition"));
    step.columns.push_back(column(field(node, "consequence"), depth + 1));
    // The C tree wraps the else part in an else_clause, the Java tree gives the statement itself.
    // An else if becomes an alternative nested in the second column. Without an else that column
    // is pushed empty, so the step has two columns either way.
    TSNode other = field(node, "alternative");
    if (is(other, "else_clause")) {
      const std::vector<TSNode> inner = named_children(other);
      other = inner.empty() ? TSNode{} : inner.front();
    }
    step.columns.push_back(column(other, depth + 1));
    out.push_back(std::move(step));
  } else if (type == "while_statement") {
    Step step;
    step.kind = StepKind::kPreTestLoop;
    step.text = condition(field(node, "condition"));
    step.columns.emplace_back();
    loop_body(field(node, "body"), step.columns.back(), depth + 1);
    out.push_back(std::move(step));
  } else if (type == "do_statement") {
    out.push_back(post_test_loop(node, depth));
  } else if (type == "for_statement") {
    out.push_back(counted_loop(node, depth));
  } else if (type == "enhanced_for_statement") {
    out.push_back(for_each_loop(node, depth));
  } else if (type == "switch_statement" || type == "switch_expression") {
    out.push_back(switch_step(node, depth));
  } else if (type == "labeled_statement") {
    notes_.add(SourceLoss::kLabel, line_of(node));
    // The node itself marks that the colon has not been met yet. In "again: x = 1;" the part up to
    // the colon becomes the heading, and the first named node after it that is no comment is the
    // statement, which follows the heading in the same list.
    TSNode colon = node;
    TSNode inner{};
    for (const TSNode part : children(node)) {
      if (ts_node_eq(colon, node)) {
        if (is(part, ":")) colon = part;
      } else if (ts_node_is_named(part) && !is_comment(part) && ts_node_is_null(inner)) {
        inner = part;
      }
    }
    out.push_back(heading_step(heading(node, colon)));
    statement(inner, out, depth);
  } else if (is_block(node)) {
    notes_.add(SourceLoss::kBlock, line_of(node));
    // The statements of the block join the surrounding list; its braces are lost, hence the note.
    body(node, out, depth);
  } else if (type == "try_statement" || type == "try_with_resources_statement") {
    try_statement(node, out, depth);
  } else if (type == "synchronized_statement") {
    notes_.add(SourceLoss::kWith, line_of(node));
    const TSNode inner = field(node, "body");
    // Ends up as the last child before the body, so the heading covers the keyword and the lock
    // expression without the brace.
    TSNode last = node;
    for (const TSNode part : children(node)) {
      if (ts_node_eq(part, inner)) break;
      last = part;
    }
    out.push_back(heading_step(heading(node, last)));
    body(inner, out, depth);
  } else {
    // Declarations, returns and other types not named above are kept as statements.
    out.push_back(statement_step(node));
  }
}

// Makes a call step when the whole statement is a call of a name in defined_. In C the callee must
// be a plain identifier, so p->f() stays a statement. In Java f() is looked up as f and A.f() as
// A.f, while an object that is more than an identifier leaves the callee empty. An assignment such
// as x = f() stays a statement too, as its outer node is no call.
Step BraceMapper::call_or_statement(TSNode node) {
  const std::vector<TSNode> parts = named_children(node);
  if (parts.size() == 1) {
    std::string callee;
    TSNode arguments{};
    if (!java_ && is(parts[0], "call_expression") && is(field(parts[0], "function"), "identifier")) {
      callee = raw(field(parts[0], "function"));
      arguments = field(parts[0], "arguments");
    } else if (java_ && is(parts[0], "method_invocation")) {
      const TSNode object = field(parts[0], "object");
      if (ts_node_is_null(object)) {
        callee = raw(field(parts[0], "name"));
      } else if (is(object, "identifier")) {
        callee = std::string(raw(object)) + "." + std::string(raw(field(parts[0], "name")));
      }
      arguments = field(parts[0], "arguments");
    }
    if (!callee.empty() && is(arguments, "argument_list") && defined_.count(callee) != 0) {
      Step step;
      step.kind = StepKind::kCall;
      step.text = lines(node);
      step.name = name(callee, line_of(node));
      step.params = inside_parentheses(arguments);
      return step;
    }
  }
  return statement_step(node);
}

// do ... while (c) is the post-test loop that runs until !(c), the text the
// language definitions write back as while (!(!(c))) unless c is !(x).
Step BraceMapper::post_test_loop(TSNode node, int depth) {
  Step step;
  step.kind = StepKind::kPostTestLoop;
  const TSNode test = field(node, "condition");
  Lines inner = condition(test);
  const std::vector<TSNode> parts = named_children(test);
  bool negated = false;
  if (parts.size() == 1 && is(parts[0], "unary_expression")) {
    const std::vector<TSNode> pieces = children(parts[0]);
    // Only a negation around parentheses is undone: while (!(done)) gives "done", while (x > 0)
    // gives "!(x > 0)" and while (!done) gives "!(!done)".
    if (pieces.size() == 2 && is(pieces[0], "!") && is(pieces[1], "parenthesized_expression")) {
      step.text = condition(pieces[1]);
      negated = true;
    }
  }
  if (!negated) {
    // An empty condition gets one empty line, as front and back need a line to work on. The
    // opening goes on the first line and the parenthesis on the last, which wraps a condition of
    // several lines as a whole.
    if (inner.empty()) inner.emplace_back();
    inner.front().insert(0, "!(");
    inner.back() += ")";
    step.text = std::move(inner);
  }
  step.columns.emplace_back();
  loop_body(field(node, "body"), step.columns.back(), depth + 1);
  return step;
}

// for (a; b; c): the text "a", the second text "b; c", which the language
// definitions write back as for (a; b; c).
Step BraceMapper::counted_loop(TSNode node, int depth) {
  Step step;
  step.kind = StepKind::kCountedLoop;
  const std::vector<TSNode> parts = children(node);
  // Byte positions in the source, from which both texts are cut as written. "for (int i = 0; i <
  // 5; ++i)" gives "int i = 0" and "i < 5; ++i".
  std::uint32_t open = ts_node_start_byte(node);
  std::uint32_t close = open;
  std::uint32_t first_semicolon = 0;
  bool seen_open = false;
  for (const TSNode part : parts) {
    if (!seen_open) {
      if (is(part, "(")) {
        open = ts_node_end_byte(part);
        seen_open = true;
      }
      continue;
    }
    if (is(part, ")")) {
      close = ts_node_start_byte(part);
      break;
    }
    // Once the first semicolon is known the walk only looks for the closing parenthesis; later
    // semicolons belong to the second text.
    if (first_semicolon != 0) continue;
    if (is(part, ";")) first_semicolon = ts_node_start_byte(part);
    else if (raw(part).ends_with(";")) first_semicolon = ts_node_end_byte(part) - 1;
  }
  // Without a semicolon everything goes into the first text, and the second one covers no bytes.
  if (first_semicolon == 0) first_semicolon = close;
  step.text = lines(open, first_semicolon);
  step.text2 = lines(first_semicolon + 1 <= close ? first_semicolon + 1 : close, close);
  for (Lines* text : {&step.text, &step.text2}) {
    // Takes off the blanks behind the parenthesis or semicolon; later lines keep their own
    // indentation.
    if (!text->empty()) text->front() = std::string(trim_left(text->front()));
  }
  step.columns.emplace_back();
  loop_body(field(node, "body"), step.columns.back(), depth + 1);
  return step;
}

// for (T x : xs): the text "T x : xs" as written, no second text.
Step BraceMapper::for_each_loop(TSNode node, int depth) {
  Step step;
  step.kind = StepKind::kCountedLoop;
  std::uint32_t open = ts_node_start_byte(node);
  std::uint32_t close = open;
  for (const TSNode part : children(node)) {
    // Equality with the start of the node means that the parenthesis has not been seen yet.
    // Parentheses inside the iterated expression or the body are not direct children and do not
    // count.
    if (is(part, "(") && open == ts_node_start_byte(node)) open = ts_node_end_byte(part);
    if (is(part, ")")) close = ts_node_start_byte(part);
  }
  step.text = lines(open, close);
  if (!step.text.empty()) step.text.front() = std::string(trim_left(step.text.front()));
  step.text2 = {""};
  step.columns.emplace_back();
  loop_body(field(node, "body"), step.columns.back(), depth + 1);
  return step;
}

Step BraceMapper::switch_step(TSNode node, int depth) {
  Step step;
  step.kind = StepKind::kCase;
  step.text = condition(field(node, "condition"));
  const TSNode block = field(node, "body");
  // Each group: its labels and its statements.
  struct Group {
    std::vector<std::string> labels;
    std::vector<TSNode> statements;
    long line = 0;
    bool rule = false;  // Java's "case x ->": no fall-through
  };
  std::vector<Group> groups;
  auto label_text = [&](TSNode label_node, TSNode value) -> std::string {
    if (!ts_node_is_null(value)) return std::string(raw(value));
    std::string_view text = trim(raw(label_node));
    if (text.starts_with("case")) text = trim(text.substr(4));
    if (text.ends_with(":")) text = trim(text.substr(0, text.size() - 1));
    return std::string(text);
  };
  for (const TSNode entry : named_children(block)) {
    if (is(entry, "case_statement")) {
      // C: "case v:" or "default:" and the statements after it.
      if (groups.empty() || !groups.back().statements.empty()) groups.push_back(Group{{}, {}, line_of(entry), false});
      const TSNode value = field(entry, "value");
      groups.back().labels.push_back(ts_node_is_null(value) ? "default" : std::string(raw(value)));
      for (const TSNode part : named_children(entry)) {
        if (!ts_node_eq(part, value)) groups.back().statements.push_back(part);
      }
    } else if (is(entry, "switch_block_statement_group") || is(entry, "switch_rule")) {
      const bool rule = is(entry, "switch_rule");
      // An arrow rule opens a group of its own, and a colon label behind a rule does not join it.
      if (rule || groups.empty() || !groups.back().statements.empty() || groups.back().rule) {
        groups.push_back(Group{{}, {}, line_of(entry), rule});
      }
      for (const TSNode part : named_children(entry)) {
        if (is(part, "switch_label")) {
          const std::vector<TSNode> values = named_children(part);
          std::string text;
          if (values.empty()) {
            // Java's default has no value node, so its label is taken from the text, without a
            // colon.
            text = label_text(part, TSNode{});
          } else {
            // Cut from the first value to the last, so "case 1, 2" keeps its commas as written.
            text = std::string(raw(ts_node_start_byte(values.front()), ts_node_end_byte(values.back())));
          }
          groups.back().labels.push_back(text);
        } else {
          groups.back().statements.push_back(part);
        }
      }
    }
  }
  const bool was_in_case = in_case_;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    Group& group = groups[g];
    // The cases beyond the limit are left out, with one note at the first of them.
    if (step.columns.size() == static_cast<std::size_t>(kMaxColumns)) {
      notes_.add(SourceLoss::kTooManyColumns, group.line);
      break;
    }
    Column c;
    std::string label;
    for (const std::string& one : group.labels) label += (label.empty() ? "" : ", ") + one;
    c.label = {convert(label, group.line)};
    std::vector<TSNode> statements = group.statements;
    if (!group.rule) {
      // The break that ends a case is the end of the column; a case that
      // runs into the next one is told.
      const std::vector<TSNode> last_block =
          !statements.empty() && is_block(statements.back()) ? named_children(statements.back()) : std::vector<TSNode>{};
      if (!statements.empty() && is(statements.back(), "break_statement")) {
        statements.pop_back();
      } else if (!last_block.empty() && is(last_block.back(), "break_statement")) {
        // "case 2: { ...; break; }" ends the case as well.
        case_end_breaks_.insert(ts_node_start_byte(last_block.back()));
      } else if (g + 1 < groups.size() && (statements.empty() || !ends_case(statements.back()))) {
        notes_.add(SourceLoss::kFallThrough, group.line);
      }
    }
    in_case_ = true;
    // Beyond the depth limit the column keeps its label but gets no steps.
    if (within_limit(depth + 1, node)) {
      // Goes through body rather than statement, so braces around the statements of a case are
      // unwrapped without the note for a bare block.
      for (const TSNode part : statements) body(part, c.steps, depth + 1);
    }
    step.columns.push_back(std::move(c));
  }
  // A nested switch gives the flag back to the case or loop around it.
  in_case_ = was_in_case;
  return step;
}

// Writes all parts into the same list, as no step kind is used for a try. "try { a(); } catch (E
// e) { b(); } finally { c(); }" gives the heading try, a(), the heading catch (E e), b(), the
// heading finally and c().
void BraceMapper::try_statement(TSNode node, std::vector<Step>& out, int depth) {
  notes_.add(SourceLoss::kTry, line_of(node));
  for (const TSNode part : children(node)) {
    if (is(part, "block")) {
      // The try's own block: "try" or "try (resources)" before it.
      TSNode last = node;
      for (const TSNode piece : children(node)) {
        if (ts_node_eq(piece, part)) break;
        last = piece;
      }
      out.push_back(heading_step(heading(node, last)));
      body(part, out, depth);
    } else if (is(part, "catch_clause") || is(part, "finally_clause")) {
      // A catch clause has its block in the field "body"; the block of a finally clause is looked
      // up by type.
      const TSNode inner = is(part, "catch_clause") ? field(part, "body") : child_of_type(part, "block");
      TSNode last = part;
      for (const TSNode piece : children(part)) {
        if (ts_node_eq(piece, inner)) break;
        last = piece;
      }
      out.push_back(heading_step(heading(part, last)));
      body(inner, out, depth);
    }
  }
}

}  // namespace tavo::source_import
