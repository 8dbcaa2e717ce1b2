/*
 * Finds out which structogram calls which and turns the answer into a text report shown in the
 * text editor. A walk over each structogram fills a square matrix of calls and, per caller, a list
 * of names that match no structogram; the report then reads the matrix by column for callers and
 * by row for callees. The matrix and the lists are reserved against the heap budget first, and a
 * shortage either stops the work or cuts the report short.
 */
#include "editing/hierarchy/call_hierarchy.h"

#include <vector>

#include "platform/cp437.h"
#include "platform/heap_budget.h"
#include "render/primitives/primitives.h"
#include "texteditor/edit_text.h"
#include "ui/dialogs.h"
#include "ui/events/mouse.h"

namespace tavo {

using namespace tavo::literals;

const char* const kHierarchyNoMemoryText = "Nicht genug Speicher für|Baumübersicht!"_cp437;
const char* const kHierarchyIncompleteText =
    "Nicht genug Speicher zur Ausgabe|der Baumübersicht!||Die folgende Liste ist NICHT|vollständig!"_cp437;

namespace {

// A node without an object or a name gives an empty view. The view points into the node's own
// name, so the tree must stay unchanged while it is used.
std::string_view name_of(const TreeNode* n) {
  const SymbolName* name = n->object ? n->object->name() : nullptr;
  return name != nullptr ? name->view() : std::string_view{};
}

bool list_holds(const TextLineList& list, std::string_view text) {
  for (const TextLine* l = list.first; l != nullptr; l = l->next) {
    if (l->text() == text) return true;
  }
  return false;
}

// Every procedure call in the structogram of `root`, in the order of the
// walk: roots and loops walk their body, alternatives and parallels each
// column; other kinds are not entered.
template <class Visit>
void for_each_call(const TreeNode* root, Visit visit) {
  // The open nodes are kept in a vector instead of recursing, so deep nesting does not use up the
  // call stack.
  std::vector<const TreeNode*> pending{root};
  while (!pending.empty()) {
    const TreeNode* n = pending.back();
    pending.pop_back();
    const ObjectKind k = n->kind();
    if (k == ObjectKind::ProcedureCall) {
      visit(n);
      continue;
    }
    const bool one_column = k == ObjectKind::Root || is_loop(k);
    const bool columns = k == ObjectKind::SimpleAlternative || has_column_table(k);
    if (!one_column && !columns) continue;
    // Pushed in reverse so that the walk keeps list order.
    std::vector<const TreeNode*> children;
    // A root or loop stops after its first column head; the other kinds follow `next_column` to
    // each further one.
    for (const TreeNode* h = n->first_column; h != nullptr; h = one_column ? nullptr : h->next_column) {
      for (const TreeNode* c = h; c != nullptr; c = c->next) children.push_back(c);
    }
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
  }
}

}  // namespace

HierarchyResult build_call_hierarchy(const StructogramList& program, TextLineList& report) {
  free_lines(report);
  std::vector<const TreeNode*> roots;
  for (const TreeNode* r = program.first; r != nullptr; r = r->next) roots.push_back(r);
  const std::size_t n = roots.size();

  HeapReservation matrix_memory, table_memory;
  // The matrix takes one byte per pair, so 50 structograms need 2500 bytes. Both reservations come
  // before the vectors of the same size are made.
  if (!matrix_memory.resize(n * n) || !table_memory.resize(n * sizeof(TextLineList))) return HierarchyResult::kNoMemory;
  std::vector<std::uint8_t> calls(n * n, 0);
  std::vector<TextLineList> missing(n);
  for (TextLineList& m : missing) {
    // Each list starts with an empty line, so a count above 1 means that at least one name was
    // added.
    if (!append_line(m, "")) return HierarchyResult::kNoMemory;
  }

  for (std::size_t c = 0; c < n; ++c) {
    for_each_call(roots[c], [&](const TreeNode* call) {
      const std::string_view name = name_of(call);
      for (std::size_t j = 0; j < n; ++j) {
        if (name_of(roots[j]) == name) {
          // The row is the caller and the column the callee: with three structograms, a call from
          // number 1 to number 2 sets element 5. The search stops at the first match, so of two
          // structograms with the same name the earlier one gets the call.
          calls[c * n + j] = 1;
          return;
        }
      }
      // A name that is called several times is listed once per caller.
      if (!list_holds(missing[c], name)) append_line(missing[c], name);
    });
  }

  if (!append_line(report, "")) return HierarchyResult::kNoMemory;
  bool ok = true;
  auto add = [&](std::string_view prefix, std::string_view text) {
    // After the first failed line nothing more is added, so a cut report is a plain beginning of
    // the full one, without gaps.
    if (ok) ok = append_line(report, std::string(prefix) + std::string(text));
  };
  add("Programm : ", program.program_name.view());
  add("", "");
  for (std::size_t i = 0; i < n && ok; ++i) {
    add("Prozedur : ", name_of(roots[i]));
    add("\t", "wird aufgerufen von :");
    for (std::size_t j = 0; j < n; ++j) {
      // Walks down column i, the structograms that call this one; the loop for the callees below
      // runs along row i.
      if (calls[j * n + i] != 0) add("\t\t", name_of(roots[j]));
    }
    add("\t", "ruft auf :");
    for (std::size_t j = 0; j < n; ++j) {
      if (calls[i * n + j] != 0) add("\t\t", name_of(roots[j]));
    }
    if (line_count(missing[i]) > 1) {
      add("\t", "ruft unbekannte Prozeduren auf :");
      // Starts at the second line to skip the empty one each list was given.
      for (const TextLine* l = missing[i].first->next; l != nullptr; l = l->next) add("\t\t", l->text());
    }
    add("", "");
  }
  return ok ? HierarchyResult::kComplete : HierarchyResult::kIncomplete;
}

void call_hierarchy_report(EditorApp& app, EditingState& state) {
  TextLineList report;
  const HierarchyResult result = build_call_hierarchy(app.program, report);
  if (result == HierarchyResult::kNoMemory) {
    free_lines(report);
    show_error_box(kHierarchyNoMemoryText);
    return;
  }
  // Only a warning: the part that fitted is still shown below.
  if (result == HierarchyResult::kIncomplete) show_error_box(kHierarchyIncompleteText);
  {
    HiddenCursor hidden(app.ui);
    const ScreenMetrics& m = app.metrics;
    set_view_port(app.out, 0, 0, m.screen_max_x, m.screen_max_y, true);
    // The frame takes the complement of the background colour: background 1 gives 14, background
    // 15 gives 0. The mask keeps the result within 0 to 15.
    set_draw_colour(app.out, 15 - (app.settings.work_bg & 15));
    rect(app.out, 55, 16, 578, 172);
    apply_editor_settings(state.text_editor, app.settings);
    EditorCursor cursor;
    bool restore = true;
    edit_text(app.ui, state.text_editor, report, cursor, EditorWindow{}, restore);
    set_view_port(app.out, 0, 0, m.screen_max_x, m.screen_max_y, true);
  }
  free_lines(report);
}

}  // namespace tavo
