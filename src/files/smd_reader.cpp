#include "files/smd_reader.h"

#include <memory>
#include <string>
#include <unordered_set>

#include "files/smd_errors.h"
#include "files/smd_keywords.h"
#include "files/newcomer_name.h"
#include "files/smd_open.h"
#include "model/model_errors.h"
#include "model/strings.h"
#include "model/tree_3d.h"
#include "platform/cp437.h"
#include "ui/dialogs.h"

namespace tavo {

using namespace tavo::literals;

namespace {

// The text after the line's first blank; empty without a blank.
std::string_view after_first_blank(std::string_view line) {
  // Later blanks stay in the result: "PROCEDURE my part" gives "my part".
  std::size_t blank = line.find(' ');
  return blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
}

bool contains(std::string_view line, std::string_view word) { return line.find(word) != std::string_view::npos; }

// The program line holds PROGRAM; a structogram named so is not one.
bool is_program_line(std::string_view line) {
  return contains(line, smd::kProgram) && !line.starts_with(smd::kProcedure);
}

void show_nil_cursor(const SmdLineReader& reader) {
  message_box(5, "Fehler beim Laden:|Zeiger ist NIL|in Zeile " + std::to_string(reader.line_count()), 1,
              " ABBRUCH");
}

void show_line_content(std::string_view line) {
  std::string text = "Inhalt der aktuellen Zeile:||Zeile:";
  text += line.substr(0, 32);
  text += " - Inhalt:|";
  if (line.size() > 32) text += line.substr(32, 32);
  message_box(5, text, 1, "    OK");
}

// Reads text lines up to TEXTEND into `list` (when given, else they are
// skipped). A first line TEXTEND gives one empty line.
[[nodiscard]] ErrorCode read_text(SmdLineReader& reader, TextLineList* list) {
  std::string line;
  reader.text_line(line);
  TextLineList result;
  TextLine* tail = nullptr;
  const bool empty_text = line == smd::kTextEnd;
  if (empty_text) line.clear();
  for (;;) {
    if (list != nullptr) {
      TextLine* made = make_line(line);
      if (made == nullptr) return kErrSmdNoMemoryForText;
      insert_line_after(result, tail, made);
    }
    if (empty_text) break;
    reader.text_line(line);
    if (line == smd::kTextEnd) break;
  }
  if (list != nullptr) *list = std::move(result);
  return kOk;
}

[[nodiscard]] ErrorCode read_real(SmdLineReader& reader, double* target) {
  std::string line;
  reader.keyword_line(line);
  double value = 0.0;
  if (!text_to_real(line, value)) return kErrSmdBadNumber;
  if (target != nullptr) *target = value;
  return kOk;
}

const SymbolDefaults& defaults_of(const SmdContext& context) { return context.settings.symbol_defaults; }

// The kind a statement line starts by its first two characters.
bool statement_kind(std::string_view pair, ObjectKind& kind) {
  // PR means a call here, inside a body; at the top level of the file the same two letters begin a
  // structogram. END and ELSE are missing on purpose, since callers test for EN and EL before they
  // look here.
  static constexpr struct {
    std::string_view pair;
    ObjectKind kind;
  } kPairs[] = {
      {"UN", ObjectKind::Undefined},         {"AN", ObjectKind::Statement},
      {"PR", ObjectKind::ProcedureCall},     {"EX", ObjectKind::Exit},
      {"WH", ObjectKind::PreTestLoop},       {"RE", ObjectKind::PostTestLoop},
      {"FO", ObjectKind::CountedLoop},       {"IF", ObjectKind::SimpleAlternative},
      {"CA", ObjectKind::MultipleAlternative}, {"PA", ObjectKind::Parallel},
      {"XI", ObjectKind::IfBranchLabel},     {"XC", ObjectKind::CaseBranchLabel},
  };
  for (const auto& p : kPairs) {
    if (p.pair == pair) {
      kind = p.kind;
      return true;
    }
  }
  return false;
}

class StatementReader {
 public:
  StatementReader(SmdLineReader& reader, SmdContext& context) : reader_(reader), context_(context) {}

  // kErrSmdTooDeep: the sequence went past the nesting limit and has been
  // passed over to its end like a good one.
  [[nodiscard]] ErrorCode sequence(TreeNode*& cursor, int depth) {
    if (depth > kMaxSmdNesting) return pass_over_sequence();
    if (cursor == nullptr) return kErrSmdNilCursor;
    for (;;) {
      bool ended = false;
      ErrorCode code = statement(cursor, ended, depth);
      if (code == kErrSmdTooDeep) return pass_over_sequence();
      if (code != kOk) return code;
      if (ended) return kOk;
    }
  }

 private:
  [[nodiscard]] ErrorCode statement(TreeNode*& cursor, bool& ended, int depth) {
    if (cursor == nullptr) {
      show_nil_cursor(reader_);
      return kErrSmdNilCursor;
    }
    reader_.keyword_line(line_);
    const std::string_view pair = std::string_view(line_).substr(0, 2);
    if (pair == "EN" || pair == "EL") {
      ended = true;
      return kOk;
    }
    if (pair == "XI" || pair == "XC") {
      if (!is_branch_label(cursor->kind())) return kOk;
      ErrorCode code = read_attribute_block(reader_, cursor);
      cursor = cursor->next;
      return code;
    }
    ObjectKind kind;
    if (!statement_kind(pair, kind)) return kErrSmdUnknownStatement;
    const long symbol_line = reader_.line_count();

    // A column whose label line is missing: the statement still takes the
    // placeholder's place below the label, so no stray Undefined is left.
    if (is_branch_label(cursor->kind()) && cursor->next != nullptr && cursor->next->kind() == ObjectKind::Undefined) {
      cursor = cursor->next;
    }
    TreeNode* symbol = nullptr;
    ErrorCode code = kOk;
    if (context_.keep_placeholders && cursor == read_placeholder_) {
      code = create_object(defaults_of(context_), kind, symbol);
      if (code == kOk) code = link_after(symbol, cursor);
      if (code != kOk) free_tree(symbol);
    } else {
      code = insert_new_after(defaults_of(context_), cursor, kind, symbol);
    }
    if (code != kOk) return code;
    cursor = symbol;
    if (kind == ObjectKind::Undefined) read_placeholder_ = symbol;
    if (has_call_name(kind)) symbol->object->call()->name.assign(after_first_blank(line_));
    code = read_attribute_block(reader_, symbol);
    if (code != kOk) return code;

    switch (kind) {
      case ObjectKind::PreTestLoop:
      case ObjectKind::PostTestLoop:
      case ObjectKind::CountedLoop: {
        TreeNode* body = symbol->first_column;
        return sequence(body, depth + 1);
      }
      case ObjectKind::SimpleAlternative: {
        TreeNode* yes = symbol->first_column;
        TreeNode* no = yes != nullptr ? yes->next_column : nullptr;
        code = sequence(yes, depth + 1);
        if (code == kErrSmdTooDeep) return pass_over_sequence();
        if (code != kOk) return code;
        return sequence(no, depth + 1);
      }
      case ObjectKind::MultipleAlternative:
      case ObjectKind::Parallel:
        return columns(symbol, depth, symbol_line);
      default:
        return kOk;
    }
  }

  // The BEGIN ... END columns of a CASE or PARALLEL. The three columns the
  // symbol was made with give way to the file's columns; without any BEGIN
  // the symbol keeps one empty column and the user is told. Columns beyond
  // the table's room are passed over (told once per file), and so are those
  // after a column that went too deep.
  [[nodiscard]] ErrorCode columns(TreeNode* symbol, int depth, long symbol_line) {
    const SymbolDefaults& d = defaults_of(context_);
    TreeNode* last_head = symbol->first_column;
    while (last_head != nullptr && last_head->next_column != nullptr) last_head = last_head->next_column;
    int read = 0;
    bool too_deep = false;
    for (;;) {
      reader_.keyword_line(line_);
      if (line_ != smd::kBegin) break;
      if (too_deep) {
        if (ErrorCode code = pass_over_sequence(); code != kErrSmdTooDeep) return code;
        continue;
      }
      TreeNode* head = nullptr;
      ErrorCode code = add_column_after(d, last_head, ObjectKind::Undefined, head);
      if (code == kErrTooManyColumns) {
        if (!told_too_many_columns_) show_too_many_columns(symbol->kind(), symbol_line);
        told_too_many_columns_ = true;
        if (code = pass_over_sequence(); code != kErrSmdTooDeep) return code;
        continue;
      }
      if (code != kOk) return code;
      if (read == 0) {
        // Forced deletes of existing columns.
        for (int i = 0; i < 3 && symbol->first_column != head; ++i) (void)delete_sequence(d, symbol->first_column, true);
      }
      ++read;
      TreeNode* cursor = head;
      code = sequence(cursor, depth + 1);
      if (code == kErrSmdTooDeep) {
        too_deep = true;
        continue;
      }
      if (code != kOk) return code;
      // The first statement may have taken the placeholder head's place.
      last_head = symbol->first_column;
      while (last_head->next_column != nullptr) last_head = last_head->next_column;
    }
    if (read == 0) {
      while (symbol->first_column != nullptr && symbol->first_column->next_column != nullptr) {
        // Forced deletes of existing columns.
        (void)delete_sequence(d, symbol->first_column->next_column, true);
      }
      std::string text = "Fehler beim Laden:|";
      text += symbol->kind() == ObjectKind::Parallel ? smd::kParallel : smd::kCase;
      text += " ohne BEGIN in Zeile " + std::to_string(reader_.line_count());
      text += "|erhält eine leere Spalte."_cp437;
      message_box(5, text, 1, "    OK");
    }
    return too_deep ? kErrSmdTooDeep : kOk;
  }

  void show_too_many_columns(ObjectKind kind, long line) {
    std::string text = "Fehler beim Laden:|";
    text += kind == ObjectKind::Parallel ? smd::kParallel : smd::kCase;
    text += " in Zeile " + std::to_string(line) + " hat|mehr als 64 Spalten; nur die|ersten 64 werden geladen.";
    message_box(5, text, 1, "    OK");
  }

  // Passes over the rest of a sequence up to and with its END or ELSE,
  // building nothing and without recursion, so that any depth is safe.
  // kErrSmdTooDeep when done (the caller's sequence counts as passed over),
  // else the file's own error.
  [[nodiscard]] ErrorCode pass_over_sequence() {
    int open = 0;  // constructs and CASE columns begun inside the sequence
    for (;;) {
      const bool more = reader_.keyword_line(line_);
      const std::string_view pair = std::string_view(line_).substr(0, 2);
      if (!more) return kErrSmdTooDeep;
      if (pair == "EN" || pair == "EL") {
        if (open == 0) return kErrSmdTooDeep;
        if (pair == "EN") --open;
        continue;
      }
      if (line_ == smd::kBegin) {
        ++open;
        continue;
      }
      ObjectKind kind;
      if (!statement_kind(pair, kind)) return kErrSmdUnknownStatement;
      if (ErrorCode code = pass_over_attribute_block(); code != kOk) return code;
      if (opens_level(kind)) ++open;
    }
  }

  // An attribute block read into a scratch symbol and dropped.
  [[nodiscard]] ErrorCode pass_over_attribute_block() {
    if (!scratch_) {
      TreeNode* made = nullptr;
      if (ErrorCode code = create_object(defaults_of(context_), ObjectKind::Statement, made); code != kOk) return code;
      scratch_.reset(made);
    }
    return read_attribute_block(reader_, scratch_.get());
  }

  SmdLineReader& reader_;
  SmdContext& context_;
  std::string line_;
  const TreeNode* read_placeholder_ = nullptr;  // the last UNDEFINED of the file
  bool told_too_many_columns_ = false;
  OwnedTree scratch_;
};

// A structogram passed over for its depth, told with the line it begins at.
void show_too_deep(std::string_view name, long line) {
  std::string text = "Fehler beim Laden:|Das Struktogramm in Zeile " + std::to_string(line) + "|";
  text += name;
  text += "|ist tiefer als " + std::to_string(kMaxSmdNesting) + " Ebenen ver-|schachtelt und wird übergangen."_cp437;
  message_box(5, text, 1, "    OK");
}

}  // namespace

// The end of the file and a read error look alike to callers: false and an empty line. Only lines
// really delivered are counted, so the count is the number of the current line in messages.
bool SmdLineReader::next(std::string& line) {
  if (in_.at_end() || in_.read_line(line) != kOk) {
    line.clear();
    return false;
  }
  ++line_count_;
  return true;
}

// Skips empty lines and removes a control prefix. At the end of the file the line becomes END and
// the result is false; a loop that does not stop at END must look at the result.
bool SmdLineReader::keyword_line(std::string& line) {
  for (;;) {
    if (!next(line)) {
      line.assign(smd::kEnd);
      return false;
    }
    if (line.empty()) continue;
    std::size_t skip = line.size() - skip_control_prefix(line).size();
    if (skip > 0) line.erase(0, skip);
    return true;
  }
}

// Unlike a keyword line, an empty line is returned as it is, because it stands for an empty name.
bool SmdLineReader::name_line(std::string& line) {
  if (!next(line)) {
    line.assign(smd::kEnd);
    return false;
  }
  std::size_t skip = line.size() - skip_control_prefix(line).size();
  if (skip > 0) line.erase(0, skip);
  return true;
}

// Empty lines are content here. The control prefix is removed only in the old format; otherwise it
// belongs to the text.
bool SmdLineReader::text_line(std::string& line) {
  if (!next(line)) {
    line.assign(smd::kTextEnd);
    return false;
  }
  if (old_format) {
    std::size_t skip = line.size() - skip_control_prefix(line).size();
    if (skip > 0) line.erase(0, skip);
  }
  return true;
}

// Entries may come in any order, and an unknown keyword is ignored. A known entry the symbol has
// no part for, such as TEXT2 on a symbol that is no counted loop, still has its value read and
// dropped, so that the next line is a keyword again.
ErrorCode read_attribute_block(SmdLineReader& reader, TreeNode* node) {
  std::string line;
  reader.keyword_line(line);
  if (line != smd::kAttribute) return kErrSmdAttributeMissing;
  StructObject& o = *node->object;
  // What the file does not say is absent: no parameter list, not centred,
  // not turned (whatever the defaults for new symbols are).
  if (TextLineList* params = o.params()) free_lines(*params);
  if (RootPart* root = o.root()) root->centred = root->turned = false;
  for (;;) {
    // The result decides here: after the last line the reader would deliver END without limit,
    // which this loop would ignore as an unknown keyword.
    if (!reader.keyword_line(line)) return kErrSmdEndInBlock;
    ErrorCode code = kOk;
    if (line == smd::kAttrEnd) {
      return kOk;
    } else if (line == smd::kText) {
      code = read_text(reader, &o.text);
    } else if (line == smd::kText2) {
      code = read_text(reader, o.counted() ? &o.counted()->text2 : nullptr);
    } else if (line == smd::kParameter) {
      code = read_text(reader, o.params());
    } else if (line == smd::kRotate) {
      o.rotated = true;
    } else if (line == smd::kRotate2) {
      if (CountedLoopPart* loop = o.counted()) loop->rotated2 = true;
    } else if (line == smd::kRotateRoot) {
      if (RootPart* root = o.root()) root->turned = true;
    } else if (line == smd::kCenterRoot) {
      if (RootPart* root = o.root()) root->centred = true;
    } else if (line == smd::kSize) {
      code = read_real(reader, &o.size);
    } else if (line == smd::kSize2) {
      code = read_real(reader, o.counted() ? &o.counted()->size2 : nullptr);
    } else if (line == smd::kSizeName || line == smd::kSizeRootName) {
      code = read_real(reader, o.name_size());
    } else if (line == smd::kName) {
      reader.name_line(line);
      if (SymbolName* name = o.name()) name->assign(line);
    }
    if (code != kOk) return code;
  }
}

// A switch is on only if its keyword stands in the block, so all are cleared first. PREVIEW works
// the other way round and turns `print_image_off` off. Numbers, the font, the fit mode and the
// page setting keep their present values when the block does not mention them.
ErrorCode read_settings_block(SmdLineReader& reader, SmdContext& context) {
  Settings& s = context.settings;
  PrinterSettings& p = context.printer;
  s.THCENTER = s.TVCENTER = s.DOFF = s.OBJ_OUT = false;
  s.print_image_off = true;
  std::string line;
  std::string value;
  for (;;) {
    if (!reader.keyword_line(line)) return kErrSmdEndInBlock;
    double* real = nullptr;
    if (line == smd::kAttrEnd) return kOk;
    if (line == smd::kTHCENTER) s.THCENTER = true;
    else if (line == smd::kTVCENTER) s.TVCENTER = true;
    else if (line == smd::kDOFF) s.DOFF = true;
    else if (line == smd::kOBJ_OUT) s.OBJ_OUT = true;
    else if (line == smd::kPreview) s.print_image_off = false;
    else if (line == smd::kTextFactor) real = &s.text_factor;
    else if (line == smd::kPrintScale) real = &p.print_scale_setting;
    else if (line == smd::kLineThickness) real = &p.line_thickness_factor;
    else if (line == smd::kMarginLeft) real = &p.margin_left_mm;
    else if (line == smd::kMarginRight) real = &p.margin_right_mm;
    else if (line == smd::kMarginTop) real = &p.margin_top_mm;
    else if (line == smd::kMarginBottom) real = &p.margin_bottom_mm;
    else if (line == smd::kGap) real = &p.gap_mm;
    else if (line == smd::kCharFile) {
      // Read even when empty, as written: an empty name must not swallow
      // the next keyword.
      reader.name_line(value);
      std::string previous = s.font_file_name;
      s.font_file_name = std::string(cut(value, kMaxFontFileNameLength));
      if (context.load_font && context.load_font(s.font_file_name) != kOk) {
        // Back to the previous font, unless that was the file that failed.
        if (previous != s.font_file_name) context.load_font(previous);
        s.font_file_name = previous;
      }
    } else if (line == smd::kFitMode) {
      reader.keyword_line(value);
      // The position in the table is the mode's code: FRAGE at index 2 gives mode 2. An unknown
      // word leaves the mode unchanged.
      for (int i = 0; i < 5; ++i) {
        if (value == smd::kFitModeNames[i]) p.fit_mode = static_cast<FitMode>(i);
      }
    } else if (line == smd::kNewPage) {
      reader.keyword_line(value);
      // Every word other than TRUE counts as false.
      p.one_per_page = value == smd::kTrue;
    }
    // The keyword above only chose the target; the number on the next line is read here for all of
    // them.
    if (real != nullptr) {
      ErrorCode code = read_real(reader, real);
      if (code != kOk) return code;
    }
  }
}

ErrorCode read_sequence(SmdLineReader& reader, SmdContext& context, TreeNode*& cursor, int depth) {
  return StatementReader(reader, context).sequence(cursor, depth);
}

ErrorCode read_program(SmdContext& context, DosTextReader& opened, bool as_new) {
  SmdLineReader reader(opened);
  reader.old_format = false;
  std::string line;
  std::string top_line;
  ErrorCode code = kOk;

  reader.keyword_line(line);
  if (is_program_line(line)) {
    if (as_new) {
      context.program.program_name.assign(after_first_blank(line));
      reader.keyword_line(line);
      if (contains(line, smd::kAttribute) && !line.starts_with(smd::kProcedure)) {
        code = read_settings_block(reader, context);
        reader.keyword_line(line);
      } else {
        reader.old_format = true;
      }
    } else {
      reader.keyword_line(line);
      if (contains(line, smd::kAttribute) && !line.starts_with(smd::kProcedure)) {
        while (reader.keyword_line(line) && !contains(line, smd::kAttrEnd)) {
        }
        reader.keyword_line(line);
      }
    }
  }

  const SymbolDefaults& d = defaults_of(context);
  StatementReader statements(reader, context);
  // The list's end, kept so that each structogram is appended at once.
  TreeNode* last = last_structogram(context.program);
  while (code == kOk) {
    top_line = line;
    const long top_line_number = reader.line_count();
    if (line.starts_with("PR")) {
      TreeNode* root = nullptr;
      code = append_structogram_after(d, context.program, last, after_first_blank(line), root);
      if (root != nullptr) last = root;
      if (code == kOk) code = read_attribute_block(reader, root);
      if (code == kOk) {
        reader.keyword_line(line);
        if (line != smd::kBegin) code = kErrSmdBeginMissing;
      }
      if (code == kOk) {
        TreeNode* cursor = root->first_column;
        code = statements.sequence(cursor, 1);
      }
      if (code == kErrSmdTooDeep) {
        // The structogram was read to its end: it goes, the next one follows.
        show_too_deep(root->object->name()->view(), top_line_number);
        (void)delete_structogram(d, context.program, root);  // the structogram is in the list
        if (context.program.active == root) context.program.active = nullptr;
        root = nullptr;
        last = last_structogram(context.program);
        code = kOk;
      }
      if (root != nullptr) {
        context.program.active = root;
        if (context.layout) context.layout(root);
      }
    } else if (!(line == smd::kEnd || line.empty())) {
      code = kErrSmdUnexpectedLine;
    }
    if (code != kOk || reader.at_end()) break;
    reader.keyword_line(line);
  }
  // A file that could not be read to its end is no file read.
  if (code == kOk && opened.error() != kOk) code = opened.error();
  opened.close();
  if (code != kOk) {
    code = reported_read_error(code);
    report_error(code);
    show_line_content(top_line);
  }
  return code;
}

ErrorCode read_program(SmdContext& context, const std::string& file_name, bool as_new) {
  auto in = std::make_unique<DosTextReader>();
  if (ErrorCode code = open_for_reading(*in, file_name); code != kOk) return code;
  return read_program(context, *in, as_new);
}

ErrorCode load_as_new(SmdContext& context, const std::string& file_name) {
  auto in = std::make_unique<DosTextReader>();
  if (ErrorCode code = open_for_reading(*in, file_name); code != kOk) return code;
  StructogramList& program = context.program;
  const SymbolDefaults& d = defaults_of(context);
  program.program_name.assign("");
  if (program.first == nullptr) {
    ErrorCode code = init_structogram_list(d, program);
    if (code != kOk) {
      report_error(code);
      return code;
    }
  }
  (void)delete_all_but_main(d, program);  // a list with its main structogram
  TreeNode* old_main = program.first;
  ErrorCode code = read_program(context, *in, true);
  (void)delete_structogram(d, program, old_main);  // the old main structogram is in the list
  if (program.active == nullptr) program.active = program.first;
  program.modified = false;
  return code;
}

ErrorCode load_in_addition(SmdContext& context, const std::string& file_name) {
  const TreeNode* last_before = last_structogram(context.program);
  ErrorCode code = read_program(context, file_name, false);
  TreeNode* newcomer = last_before != nullptr ? last_before->next : context.program.first;
  // The names before each newcomer, so that only a name that clashes walks the list.
  const auto name_of = [](const TreeNode* r) {
    const RootPart* root = r->object ? r->object->root() : nullptr;
    return root != nullptr ? root->name.str() : std::string();
  };
  std::unordered_set<std::string> names;
  for (const TreeNode* r = context.program.first; r != newcomer; r = r->next) names.insert(name_of(r));
  for (; newcomer != nullptr; newcomer = newcomer->next) {
    // The name is part of the layout (the root's name line).
    if (names.contains(name_of(newcomer)) && rename_clashing_newcomer(context.program, newcomer) && context.layout) {
      context.layout(newcomer);
    }
    names.insert(name_of(newcomer));
  }
  mark_modified(context.program);
  return code;
}

}  // namespace tavo
