/*
 * Lays out a program's structograms for the JSON dump and turns the resulting sizes into JSON
 * fields. The constructor prepares tab width and font and hangs a layout callback into the state's
 * context, so it has to run before the program is read. Errors met by that callback wait in
 * `pending` until lay_out_all runs the final layout and reports the first one. The field writer
 * only reads sizes stored in the nodes, so it belongs after that call.
 */
#include "cli/dump_layout.h"

#include "render/fonts/screen_line.h"
#include "render/layout/layout.h"

namespace tavo::cli {

namespace {

Json area_json(const LayoutArea& a) { return Json::array({a.w_s, a.h_s, a.x, a.y, a.w_p, a.h_p}); }

Json box_json(const BoxSize& b) { return Json::array({b.w_s, b.h_s, b.w_p, b.h_p}); }

// The area of column i: the one body of a root or loop, the branches of a
// simple alternative, the column table of the others.
const LayoutArea* column_area(const StructObject& s, int i) {
  // A null result means the symbol has no area for that column. Column 1 of a loop, for example,
  // gives null, which the caller writes as JSON null to keep the array in step with the columns.
  if (const RootPart* root = s.root()) return i == 0 ? &root->body : nullptr;
  if (const LoopPart* loop = s.loop()) return i == 0 ? &loop->body : nullptr;
  if (const CountedLoopPart* counted = s.counted()) return i == 0 ? &counted->body : nullptr;
  if (const AlternativePart* alt = s.alternative()) return i < 2 ? &alt->branches[static_cast<std::size_t>(i)] : nullptr;
  if (const ColumnsPart* columns = s.columns()) {
    if (!columns->columns || i >= kMaxColumns) return nullptr;
    return &(*columns->columns)[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

}  // namespace

DumpLayout::DumpLayout(CliState& cli_state) : state(cli_state) {
  set_screen_tab_width(text_size, state.settings.editor_tab_width);
  text_size.tab_width = state.settings.editor_tab_width;
  // Reported; the layout goes on with the built-in font.
  (void)load_font_file(state, state.settings.font_file_name);
  // The callback keeps `this`, so the object must stay at its address while the reader can call
  // it. Only the first failure is kept; later structograms are still laid out.
  state.context.layout = [this](TreeNode* root) {
    LayoutContext c = context();
    const ErrorCode code = layout_structogram(c, root, true);
    if (pending == kOk) pending = code;
  };
}

// Without this the context would keep a callback into a destroyed object.
DumpLayout::~DumpLayout() { state.context.layout = nullptr; }

// No printer definition is read by tavo-cli dump: nothing is widened to a page.
LayoutContext DumpLayout::context() {
  // Built anew for each layout, so a print scale changed by the program just read is picked up by
  // the next call.
  LayoutContext c{state.font, text_size, state.settings, state.printer};
  c.print_scale = state.printer.print_scale_setting;
  return c;
}

ErrorCode DumpLayout::lay_out_all() {
  LayoutContext c = context();
  // An error from reading wins over one from this pass, but the pass runs in either case, so the
  // sizes are renewed.
  ErrorCode code = pending;
  const ErrorCode all = layout_all_structograms(c, state.program);
  if (code == kOk) code = all;
  if (code != kOk) report_error(code);
  return code;
}

void add_layout_fields(const TreeNode& node, Json& object) {
  if (!node.object) return;
  const StructObject& s = *node.object;
  object["screen"] = Json::array({s.overall.w_s, s.overall.h_s});
  object["print"] = Json::array({s.overall.w_p, s.overall.h_p});
  object["box"] = box_json(s.box);
  if (const CountedLoopPart* counted = s.counted()) object["box2"] = box_json(counted->box2);
  // A symbol without columns gets no "areas" key at all, not an empty array.
  if (node.first_column == nullptr) return;
  Json areas = Json::array();
  int i = 0;
  for (const TreeNode* c = node.first_column; c != nullptr; c = c->next_column, ++i) {
    const LayoutArea* area = column_area(s, i);
    areas.push_back(area != nullptr ? area_json(*area) : Json(nullptr));
  }
  object["areas"] = std::move(areas);
}

}  // namespace tavo::cli
