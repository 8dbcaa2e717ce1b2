/*
 * Builds the program's structogram trees from an imported program. build_structograms() clears the
 * old program if asked, has TreeBuilder append the structograms one by one, and then settles
 * names, calls, the active structogram, the layout and the changed mark. Inside TreeBuilder,
 * sequence() and symbol() call each other, so the recursion follows the nesting of the imported
 * steps. The first error ends the building, but the closing steps still run for the structograms
 * already made.
 */
#include "files/source_import/structogram_building.h"

#include <algorithm>
#include <map>
#include <string>

#include "files/imported_structograms.h"
#include "files/newcomer_name.h"
#include "files/smd_errors.h"
#include "model/struk.h"
#include "ui/dialogs.h"

namespace tavo::source_import {

namespace {

class TreeBuilder {
 public:
  explicit TreeBuilder(const SymbolDefaults& d) : d_(d) {}

  // `made` can be set even though an error comes back, for a structogram that was appended but not
  // filled completely; the caller has to look at both.
  [[nodiscard]] ErrorCode structogram(StructogramList& program, const ImportedStructogram& s, TreeNode*& made) {
    ErrorCode code = append_structogram(d_, program, s.name, made);
    if (code != kOk) return code;
    StructObject& o = *made->object;
    if ((code = set_lines(o.text, s.text)) != kOk) return code;
    RootPart& root = *o.root();
    if (s.params) {
      if ((code = set_lines(root.params, *s.params)) != kOk) return code;
    } else {
      free_lines(root.params);
    }
    TreeNode* cursor = made->first_column;
    return sequence(s.body, cursor);
  }

 private:
  [[nodiscard]] static ErrorCode set_lines(TextLineList& list, const Lines& lines) {
    // The lines are collected in a separate list and moved over at the end, so running out of
    // memory leaves `list` as it was.
    TextLineList made;
    for (const std::string& line : lines) {
      if (!append_line(made, line)) return kErrSmdNoMemoryForText;
    }
    list = std::move(made);
    return kOk;
  }

  [[nodiscard]] ErrorCode insert(TreeNode*& cursor, ObjectKind kind, TreeNode*& symbol) const {
    return insert_imported_symbol(d_, cursor, kind, symbol);
  }

  // The steps share one cursor, passed by reference, so that a move made by one insertion carries
  // over to the next.
  [[nodiscard]] ErrorCode sequence(const std::vector<Step>& steps, TreeNode*& cursor) {
    for (const Step& step : steps) {
      if (ErrorCode code = symbol(step, cursor); code != kOk) return code;
    }
    return kOk;
  }

  static ObjectKind kind_of(StepKind kind) {
    switch (kind) {
      case StepKind::kStatement: return ObjectKind::Statement;
      case StepKind::kCall: return ObjectKind::ProcedureCall;
      case StepKind::kExit: return ObjectKind::Exit;
      case StepKind::kAlternative: return ObjectKind::SimpleAlternative;
      case StepKind::kCase: return ObjectKind::MultipleAlternative;
      case StepKind::kPreTestLoop: return ObjectKind::PreTestLoop;
      case StepKind::kPostTestLoop: return ObjectKind::PostTestLoop;
      case StepKind::kCountedLoop: return ObjectKind::CountedLoop;
    }
    // Reached only by a value outside the enumeration. The switch has no default, which lets a
    // compiler warn when a new kind is not handled.
    return ObjectKind::Statement;
  }

  [[nodiscard]] ErrorCode symbol(const Step& step, TreeNode*& cursor) {
    TreeNode* made = nullptr;
    ErrorCode code = insert(cursor, kind_of(step.kind), made);
    if (code != kOk) return code;
    StructObject& o = *made->object;
    if ((code = set_lines(o.text, step.text)) != kOk) return code;
    switch (step.kind) {
      case StepKind::kCall: {
        CallPart& call = *o.call();
        call.name.assign(step.name);
        if (step.params) return set_lines(call.params, *step.params);
        free_lines(call.params);
        return kOk;
      }
      // An exit keeps its data in the same part as a call, but takes no name or parameters from
      // the import, so both are emptied.
      case StepKind::kExit:
        o.call()->name.assign("");
        free_lines(o.call()->params);
        return kOk;
      // A counted loop differs from the other loops only by its second text; its body is then
      // filled by the code they share.
      case StepKind::kCountedLoop:
        if ((code = set_lines(o.counted()->text2, step.text2)) != kOk) return code;
        [[fallthrough]];
      case StepKind::kPreTestLoop:
      case StepKind::kPostTestLoop: {
        TreeNode* body = made->first_column;
        return step.columns.empty() ? kOk : sequence(step.columns.front().steps, body);
      }
      case StepKind::kAlternative: {
        TreeNode* yes = made->first_column;
        TreeNode* no = yes->next_column;
        // Column 0 holds the yes branch and column 1 the no branch. A branch missing from the
        // import stays as the new symbol has it.
        if (step.columns.size() > 0 && (code = sequence(step.columns[0].steps, yes)) != kOk) return code;
        if (step.columns.size() > 1) return sequence(step.columns[1].steps, no);
        return kOk;
      }
      case StepKind::kCase: return case_columns(step, made);
      case StepKind::kStatement: return kOk;
    }
    return kOk;
  }

  // The three columns a new multiple alternative has give way to the
  // imported ones; without any it keeps one empty column.
  [[nodiscard]] ErrorCode case_columns(const Step& step, TreeNode* symbol) {
    // Limits the columns to kMaxColumns, so the callback is meant for indexes that exist in
    // step.columns.
    const std::size_t count = std::min<std::size_t>(step.columns.size(), kMaxColumns);
    return replace_columns(d_, symbol, count, [&](std::size_t i, TreeNode* head) {
      ErrorCode code = set_lines(head->object->text, step.columns[i].label);
      if (code != kOk) return code;
      // The label goes into the column head itself, and the steps are inserted from that head on.
      TreeNode* cursor = head;
      return sequence(step.columns[i].steps, cursor);
    });
  }

  const SymbolDefaults& d_;
};

// Every call below `node` (a column head) to a renamed structogram names
// the new name.
void follow_renamed_calls(TreeNode* node, const std::map<std::string, std::string>& renamed) {
  // Loops along the sequence and recurses only into columns, so a long sequence costs no stack
  // depth.
  for (TreeNode* n = node; n != nullptr; n = n->next) {
    if (n->kind() == ObjectKind::ProcedureCall) {
      CallPart& call = *n->object->call();
      // Each call is looked up once, so renames do not chain: with "a" to "b" and "b" to "c", a
      // call of "a" ends as "b".
      if (auto it = renamed.find(call.name.str()); it != renamed.end()) call.name.assign(it->second);
    }
    for (TreeNode* column = n->first_column; column != nullptr; column = column->next_column) {
      follow_renamed_calls(column, renamed);
    }
  }
}

}  // namespace

ErrorCode build_structograms(SmdContext& context, const ImportedProgram& imported, bool as_new) {
  StructogramList& program = context.program;
  const SymbolDefaults& defaults = context.settings.symbol_defaults;
  // Set by the clearing when the program is replaced. The old main structogram stays in the list
  // until the imported ones have been appended, and is deleted after that.
  TreeNode* old_main = nullptr;
  if (as_new) {
    if (ErrorCode code = clear_program_for_import(defaults, program, old_main); code != kOk) return code;
  }
  TreeBuilder builder(defaults);
  ErrorCode code = kOk;
  std::vector<TreeNode*> made_roots;
  for (const ImportedStructogram& s : imported.structograms) {
    TreeNode* root = nullptr;
    code = builder.structogram(program, s, root);
    // Checked before the error code, so a structogram that was only partly filled is still renamed
    // and laid out with the others.
    if (root != nullptr) {
      made_roots.push_back(root);
      if (as_new && made_roots.size() == 1) program.program_name.assign(root->object->root()->name.view());
    }
    if (code != kOk) break;
  }
  if (as_new) {
    (void)delete_structogram(defaults, program, old_main);  // the old main structogram is in the list
  }
  if (!made_roots.empty()) program.active = made_roots.front();
  // Applies when the import made no structogram and none was active before.
  if (program.active == nullptr) program.active = program.first;
  // Structograms are found by name: an imported one whose name is taken
  // already is renamed.
  std::map<std::string, std::string> renamed;
  for (TreeNode* root : made_roots) {
    const std::string before = root->object->root()->name.str();
    // The rename stands first in the condition and so runs for each root. If two imported
    // structograms share a name, only the first new name is recorded, and calls of the old name
    // follow that one.
    if (rename_clashing_newcomer(program, root) && renamed.count(before) == 0) {
      renamed[before] = root->object->root()->name.str();
    }
  }
  // The imported calls follow their structograms' new names.
  if (!renamed.empty()) {
    // Has to wait until all roots are renamed, since a call may name a structogram that comes
    // later in the list.
    for (TreeNode* root : made_roots) follow_renamed_calls(root->first_column, renamed);
  }
  // Assigned again because the renaming above may have changed the first structogram's name.
  if (as_new && !made_roots.empty()) program.program_name.assign(made_roots.front()->object->root()->name.view());
  // The layout callback is optional, and runs once names and calls have their final text.
  if (context.layout) {
    for (TreeNode* root : made_roots) context.layout(root);
  }
  if (as_new) {
    // Cleared last, so that nothing done above leaves a replaced program marked as changed.
    program.modified = false;
  } else {
    mark_modified(program);
  }
  // Reported once the program is in order again; the structograms made before the error stay in
  // it.
  if (code != kOk) report_error(reported_read_error(code));
  return code;
}

}  // namespace tavo::source_import
