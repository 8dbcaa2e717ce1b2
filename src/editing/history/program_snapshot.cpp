/*
 * Turns the program into snapshots of written text, one piece for the head and one per
 * structogram, and rebuilds the live list from such a snapshot. A capture reuses the strings of
 * the previous snapshot where the bytes agree, and the restore relies on this sharing: a live tree
 * whose piece is the same string object in the target stays, and the remaining pieces go through
 * the reader. Clipboard and view have their own pairs of capture and restore. The view must be
 * restored after the program, because it looks up its structogram in the rebuilt list.
 */
#include "editing/history/program_snapshot.h"

#include <string_view>
#include <unordered_map>

#include "editing/editor_app.h"
#include "editing/operations/clipboard_icon.h"
#include "editing/screen_update.h"
#include "files/smd_fragment.h"
#include "files/smd_reader.h"
#include "files/smd_writer.h"
#include "ui/dialogs.h"

namespace tavo {

// Shared pieces are settled by the pointer alone; bytes are compared only for different strings,
// so equal text held twice still counts as the same.
bool ProgramSnapshot::same_as(const ProgramSnapshot& other) const {
  if (pieces.size() != other.pieces.size()) return false;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i] != other.pieces[i] && *pieces[i] != *other.pieces[i]) return false;
  }
  return true;
}

std::size_t ProgramSnapshot::bytes() const {
  std::size_t n = 0;
  for (const SnapshotPiece& p : pieces) n += p->size();
  return n;
}

std::string ProgramSnapshot::joined() const {
  std::string all;
  all.reserve(bytes());
  for (const SnapshotPiece& p : pieces) all += *p;
  return all;
}

ProgramSnapshot capture_program(EditorApp& app, const ProgramSnapshot* previous) {
  // The keys are views into the strings of `previous`, kept alive by the pointers stored beside
  // them.
  std::unordered_map<std::string_view, SnapshotPiece> known;
  if (previous != nullptr) {
    for (const SnapshotPiece& p : previous->pieces) known.emplace(*p, p);
  }
  ProgramSnapshot snapshot;
  const auto keep = [&](std::string&& text) {
    if (auto it = known.find(text); it != known.end()) {
      snapshot.pieces.push_back(it->second);
    } else {
      snapshot.pieces.push_back(std::make_shared<const std::string>(std::move(text)));
    }
  };
  std::string head;
  DosTextWriter out;
  out.create_in_memory(head);
  write_program_line(out, app.program);
  write_settings_block(out, app.settings, app.printer);
  (void)out.close();  // a writer in memory does not fail
  // The head is piece 0 even for a program without structograms; plan_restore indexes it
  // unchecked.
  keep(std::move(head));
  for (const TreeNode* root = app.program.first; root != nullptr; root = root->next) {
    std::string piece;
    out.create_in_memory(piece);
    (void)write_structogram(out, root);  // a writer in memory does not fail
    (void)out.close();  // a writer in memory does not fail
    keep(std::move(piece));
  }
  return snapshot;
}

ViewState capture_view(const EditorApp& app) {
  return ViewState{app.editor.active_name, app.editor.scroll_x, app.editor.scroll_y};
}

ClipboardSnapshot capture_clipboard(const EditorApp& app) {
  ClipboardSnapshot snapshot;
  // Empty bytes stand for an empty clipboard, and restore_clipboard reads them that way.
  if (!app.editor.clipboard) return snapshot;
  DosTextWriter out;
  out.create_in_memory(snapshot.bytes);
  // A writer in memory does not fail.
  (void)write_fragment(app.settings.symbol_defaults, out, app.editor.clipboard.get());
  (void)out.close();  // a writer in memory does not fail
  snapshot.face = app.editing.clipboard_face;
  return snapshot;
}

namespace {

// Which structograms of the program stay as they are and which must be read:
// `kept[j]` is the live structogram for the target's piece j + 1, or null.
struct RestorePlan {
  std::vector<TreeNode*> kept;
  std::vector<TreeNode*> dropped;  // live structograms no piece keeps
  std::string to_read;             // the bytes of the other pieces, in order
  // True exactly when `to_read` begins with the head.
  bool head_changed = false;
};

// Matches by string address, not by content, and needs `present` to list the live structograms in
// their order. With present H A B C and target H A X C, `kept` becomes a, null, c, `to_read` is X
// and b is dropped.
RestorePlan plan_restore(const StructogramList& program, const ProgramSnapshot& present,
                         const ProgramSnapshot& target) {
  RestorePlan plan;
  // The live structograms by the piece they were written as (the present
  // snapshot is the program as it is).
  std::unordered_map<const std::string*, std::vector<TreeNode*>> live;
  std::size_t i = 1;
  for (TreeNode* root = program.first; root != nullptr; root = root->next, ++i) {
    if (i < present.pieces.size()) live[present.pieces[i].get()].push_back(root);
    else plan.dropped.push_back(root);
  }
  plan.head_changed = *target.pieces[0] != *present.pieces[0];
  if (plan.head_changed) plan.to_read = *target.pieces[0];
  std::unordered_map<const std::string*, std::size_t> used;
  for (std::size_t j = 1; j < target.pieces.size(); ++j) {
    const std::string* piece = target.pieces[j].get();
    auto it = live.find(piece);
    // Counts the live trees already taken for a piece several structograms share: with two live
    // and three wanted, two are kept and the third is read.
    std::size_t& n = used[piece];
    if (it != live.end() && n < it->second.size()) {
      plan.kept.push_back(it->second[n++]);
    } else {
      plan.kept.push_back(nullptr);
      plan.to_read += *piece;
    }
  }
  for (auto& [piece, roots] : live) {
    // A piece the target lacks has a count of 0 here, so all its trees are dropped.
    for (std::size_t k = used[piece]; k < roots.size(); ++k) plan.dropped.push_back(roots[k]);
  }
  return plan;
}

// The settings block's flags are written only when set: cleared first, the
// block sets exactly those of the snapshot.
void clear_block_flags(Settings& s) {
  s.THCENTER = s.TVCENTER = s.DOFF = s.OBJ_OUT = false;
  s.print_image_off = true;
}

void detach(TreeNode* root) { root->previous = root->next = nullptr; }

}  // namespace

// Everything that can fail happens before the live list is touched: new trees are read into a
// separate list, and only settings, printer and font need putting back on an error.
ErrorCode restore_program(EditorApp& app, const ProgramSnapshot& present, const ProgramSnapshot& target) {
  RestorePlan plan = plan_restore(app.program, present, target);
  const Settings old_settings = app.settings;
  const PrinterSettings old_printer = app.printer;
  const std::string old_font = app.settings.font_file_name;
  if (plan.head_changed) clear_block_flags(app.settings);

  StructogramList read;
  SmdContext context{read, app.settings, app.printer,
                     [&app, &old_font](const std::string& name) {
                       // The font in use is not loaded a second time.
                       return name == old_font ? kOk : load_font_by_name(app, name);
                     },
                     [&app](TreeNode* root) { lay_out(app, root); }};
  context.keep_placeholders = true;
  ErrorCode code = init_structogram_list(app.settings.symbol_defaults, read);
  if (code != kOk) report_error(code);
  // The structogram the new list starts with; those read are linked behind it.
  TreeNode* placeholder = read.first;
  if (code == kOk && !plan.to_read.empty()) {
    DosTextReader in;
    in.open_memory(plan.to_read);
    code = read_program(context, in, plan.head_changed);
  }
  if (code != kOk) {
    // Must be compared before the settings are put back, or the names would always agree.
    const bool font_changed = app.settings.font_file_name != old_font;
    app.settings = old_settings;
    app.printer = old_printer;
    // The restore failed already: its error is the one that counts.
    if (font_changed) (void)load_font_by_name(app, old_font);
    return code;
  }
  // The structograms in the target's order: the kept ones and those read.
  TreeNode* fresh = placeholder->next;
  // Cuts the chain so that `read` no longer leads to the trees handed to the live program.
  placeholder->next = nullptr;
  std::vector<TreeNode*> order;
  // Each null takes the next tree read, which fits because `to_read` was filled in the same order.
  for (TreeNode* kept : plan.kept) {
    if (kept != nullptr) {
      order.push_back(kept);
    } else {
      order.push_back(fresh);
      fresh = fresh->next;
    }
  }
  for (TreeNode* root : plan.dropped) {
    // A dropped tree may still be linked to a kept neighbour.
    detach(root);
    free_tree(root);
  }
  TreeNode* previous = nullptr;
  for (TreeNode* root : order) {
    // Clears old links, which may point to freed trees, and leaves the last `next` null.
    detach(root);
    root->previous = previous;
    if (previous != nullptr) previous->next = root;
    previous = root;
  }
  app.program.first = order.empty() ? nullptr : order.front();
  // Provisional, since the former active tree may be gone; restore_view chooses by name.
  app.program.active = app.program.first;
  if (plan.head_changed) {
    // The name belongs to the head, so it was read only in this case. Kept trees still have the
    // layout of the old settings and need a new one.
    std::swap(app.program.program_name, read.program_name);
    lay_out_all(app);
  }
  return kOk;
}

ErrorCode restore_clipboard(EditorApp& app, const ClipboardSnapshot& snapshot) {
  // Read into a local chain first, so a failure leaves clipboard and face as they were.
  OwnedTree chain;
  if (!snapshot.bytes.empty()) {
    StructogramList unused;
    SmdContext context{unused, app.settings, app.printer, {}, {}};
    context.keep_placeholders = true;
    DosTextReader in;
    in.open_memory(snapshot.bytes);
    if (ErrorCode code = read_fragment(context, in, chain); code != kOk) {
      report_error(code);
      return code;
    }
  }
  app.editor.clipboard = std::move(chain);
  app.editing.clipboard_face = app.editor.clipboard ? snapshot.face : ClipboardFace::kEmpty;
  return kOk;
}

void restore_view(EditorApp& app, const ViewState& view) {
  EditorState& e = app.editor;
  TreeNode* root = find_structogram(app.program, view.active_name);
  // When the name is not found, the first structogram becomes active and `active_name` takes its
  // name below; an empty program leaves the active one null.
  if (root == nullptr) root = app.program.first;
  app.program.active = root;
  e.active_name = view.active_name;
  if (root != nullptr && root->object) {
    if (const SymbolName* name = root->object->name()) e.active_name = name->str();
  }
  e.scroll_x = view.scroll_x;
  e.scroll_y = view.scroll_y;
  e.redraw_all = true;
}

}  // namespace tavo
