/*
 * Turns a loaded program and its settings into an ordered JSON tree. Control runs downwards: the
 * program walks the list of structograms, each root is converted as a symbol, and a symbol calls
 * itself for the symbols in its columns, passing the caller's extra callback along. CP437 texts
 * and names go through one conversion to UTF-8 on the way, and the source objects are only read.
 */
#include "cli/program_json.h"

#include "files/smd_keywords.h"
#include "platform/cp437.h"

namespace tavo::cli {

namespace {

std::string utf8(std::string_view cp437) { return cp437_to_utf8(cp437); }

Json lines_to_json(const TextLineList& list) {
  Json lines = Json::array();
  for (const TextLine* l = list.first; l != nullptr; l = l->next) lines.push_back(utf8(l->text()));
  return lines;
}

// null marks an empty parameter list here, while the text fields use lines_to_json directly and
// give [] when empty.
Json params_to_json(const TextLineList& list) { return list.empty() ? Json(nullptr) : lines_to_json(list); }

}  // namespace

Json symbol_to_json(const TreeNode& node, const SymbolFields& extra) {
  Json o = Json::object();
  if (!node.object) {
    // A node without an object gives just {"kind": null}: neither extra nor the columns are
    // reached for it.
    o["kind"] = nullptr;
    return o;
  }
  const StructObject& s = *node.object;
  o["kind"] = static_cast<int>(s.kind);
  o["text"] = lines_to_json(s.text);
  o["size"] = s.size;
  o["rotated"] = s.rotated;
  if (const RootPart* root = s.root()) {
    o["name"] = utf8(root->name.view());
    o["name_size"] = root->name_size;
    o["params"] = params_to_json(root->params);
    o["centred"] = root->centred;
    o["turned"] = root->turned;
  } else if (const CallPart* call = s.call()) {
    o["name"] = utf8(call->name.view());
    o["name_size"] = call->name_size;
    o["params"] = params_to_json(call->params);
  } else if (const CountedLoopPart* loop = s.counted()) {
    o["text2"] = lines_to_json(loop->text2);
    o["size2"] = loop->size2;
    o["rotated2"] = loop->rotated2;
  } else if (const ColumnsPart* columns = s.columns()) {
    o["slope"] = columns->slope;
  }
  // The JSON keeps insertion order, so the extra fields come after the kind's own and before
  // "columns".
  if (extra) extra(node, o);
  if (node.first_column != nullptr) {
    // next_column steps across the columns and next goes down within one, so a column of two
    // symbols beside a column of one becomes [[a, b], [c]].
    Json columns = Json::array();
    for (const TreeNode* c = node.first_column; c != nullptr; c = c->next_column) {
      Json column = Json::array();
      for (const TreeNode* n = c; n != nullptr; n = n->next) column.push_back(symbol_to_json(*n, extra));
      columns.push_back(std::move(column));
    }
    o["columns"] = std::move(columns);
  }
  return o;
}

Json settings_to_json(const Settings& s, const PrinterSettings& p) {
  Json j = Json::object();
  j[std::string(smd::kTHCENTER)] = s.THCENTER;
  j[std::string(smd::kTVCENTER)] = s.TVCENTER;
  j[std::string(smd::kDOFF)] = s.DOFF;
  j[std::string(smd::kOBJ_OUT)] = s.OBJ_OUT;
  j[std::string(smd::kPreview)] = !s.print_image_off;
  j[std::string(smd::kTextFactor)] = s.text_factor;
  j[std::string(smd::kCharFile)] = utf8(s.font_file_name);
  j[utf8(smd::kPrintScale)] = p.print_scale_setting;
  const auto fit = static_cast<unsigned>(p.fit_mode);
  // A negative mode turns into a large unsigned number, so one test catches values on both sides
  // of 0 to 4; they are written under the first name.
  j[std::string(smd::kFitMode)] = std::string(smd::kFitModeNames[fit < 5 ? fit : 0]);
  j[std::string(smd::kLineThickness)] = p.line_thickness_factor;
  j[std::string(smd::kMarginLeft)] = p.margin_left_mm;
  j[std::string(smd::kMarginRight)] = p.margin_right_mm;
  j[std::string(smd::kMarginTop)] = p.margin_top_mm;
  j[std::string(smd::kMarginBottom)] = p.margin_bottom_mm;
  j[std::string(smd::kNewPage)] = p.one_per_page;
  j[std::string(smd::kGap)] = p.gap_mm;
  return j;
}

Json program_to_json(const StructogramList& program, const Settings& settings, const PrinterSettings& printer,
                     const SymbolFields& extra) {
  Json j = Json::object();
  j["program"] = utf8(program.program_name.view());
  j["settings"] = settings_to_json(settings, printer);
  Json structograms = Json::array();
  for (const TreeNode* root = program.first; root != nullptr; root = root->next) {
    structograms.push_back(symbol_to_json(*root, extra));
  }
  j["structograms"] = std::move(structograms);
  return j;
}

}  // namespace tavo::cli
