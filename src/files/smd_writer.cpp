/*
 * The code writes a structogram program held as a tree into a text file of keyword and value
 * lines. write_file opens the file, picks the structograms by a Selection, closes the file and
 * reports errors; write_all, write_selected and write_active differ in that selection, and
 * write_all also clears the changed mark. Each structogram goes through write_structogram, which
 * frames the body, and write_sequence, which walks the nested columns with its own stack.
 * LineWriter sits between them and the DosTextWriter and blanks control characters in user text so
 * that it cannot break the line structure.
 */
#include "files/smd_writer.h"

#include <cmath>
#include <vector>

#include "files/smd_errors.h"
#include "files/smd_keywords.h"
#include "files/smd_open.h"
#include "model/strings.h"
#include "platform/dos/dos_error.h"
#include "ui/dialogs.h"

namespace tavo {

namespace {

// A line as the format can carry it: CR, LF and the end-of-file character
// would split the line or end the file, so they become blanks.
void append_safe(std::string& out, std::string_view text) {
  // Only the part appended here is cleaned; whatever `out` held before stays as it is.
  const std::size_t start = out.size();
  out += text;
  for (std::size_t i = start; i < out.size(); ++i) {
    const char c = out[i];
    if (c == '\r' || c == '\n' || c == 26) out[i] = ' ';
  }
}

// A name or value line: the readers drop leading control characters there,
// so every character below 32 is written as a blank.
void append_name(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out += text;
  for (std::size_t i = start; i < out.size(); ++i) {
    // The cast matters where char is signed: a character of 128 or more would be negative there,
    // count as less than 32 and be blanked.
    if (static_cast<unsigned char>(out[i]) < 32) out[i] = ' ';
  }
}

// Builds lines in buffers that are reused from call to call, so a writer kept for a whole
// structogram allocates little. It keeps a reference, so the DosTextWriter must outlive it.
class LineWriter {
 public:
  explicit LineWriter(DosTextWriter& out) : out_(out) {}

  // Written without cleaning, so this is for fixed keywords and the empty line; user text belongs
  // in value(), keyword_with_name() or text().
  void keyword(std::string_view k) { out_.write_line(k); }

  // A keyword, a blank and a name ("PROCEDURE " + name).
  void keyword_with_name(std::string_view k, std::string_view name) {
    line_.assign(k);
    line_ += ' ';
    append_name(line_, name);
    out_.write_line(line_);
  }

  void value(std::string_view text) {
    line_.clear();
    append_name(line_, text);
    out_.write_line(line_);
  }

  // Most reals of a file are the same few factors: the last one is kept.
  void real(std::string_view k, double v) {
    out_.write_line(k);
    // The empty check forces the first value to be formatted, even 0.0, which equals the initial
    // last_real_. The sign bits are compared because -0.0 == 0.0 holds and the wrong sign would be
    // reused. For 1.0, 1.0, 0.5 the text is formatted twice and written three times.
    if (real_text_.empty() || v != last_real_ || std::signbit(v) != std::signbit(last_real_)) {
      real_text_.clear();
      append_real_scientific(real_text_, v);
      last_real_ = v;
    }
    out_.write_line(real_text_);
  }

  // A text list between its keyword and TEXTEND. A line that reads as the
  // closing keyword gets a trailing blank, which the reader keeps and the
  // editor's line storing removes again.
  void text(std::string_view k, const TextLineList& list) {
    out_.write_line(k);
    for (const TextLine* l = list.first; l != nullptr; l = l->next) {
      line_.clear();
      append_safe(line_, l->text());
      // The comparison is made on the cleaned line, which is what the reader will see.
      if (line_ == smd::kTextEnd) line_ += ' ';
      out_.write_line(line_);
    }
    out_.write_line(smd::kTextEnd);
  }

 private:
  DosTextWriter& out_;
  std::string line_;
  std::string real_text_;
  double last_real_ = 0.0;
};

// A root has its own heading line in write_structogram; if one turns up inside a column, or the
// kind is none of the listed values, the line reads as undefined.
std::string_view statement_keyword(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Undefined: return smd::kUndefined;
    case ObjectKind::Statement: return smd::kStatement;
    case ObjectKind::ProcedureCall: return smd::kProcedure;
    case ObjectKind::Exit: return smd::kExit;
    case ObjectKind::PreTestLoop: return smd::kWhile;
    case ObjectKind::PostTestLoop: return smd::kRepeat;
    case ObjectKind::CountedLoop: return smd::kFor;
    case ObjectKind::SimpleAlternative: return smd::kIf;
    case ObjectKind::MultipleAlternative: return smd::kCase;
    case ObjectKind::Parallel: return smd::kParallel;
    case ObjectKind::IfBranchLabel: return smd::kXIf;
    case ObjectKind::CaseBranchLabel: return smd::kXCase;
    case ObjectKind::Root: break;
  }
  return smd::kUndefined;
}

// Writes the properties of one symbol in a fixed order. A flag is a bare keyword that appears only
// when it is set, and the parts for counted loops, calls and roots appear only when the object has
// them.
void write_attribute_block(LineWriter& w, const StructObject& o) {
  w.keyword(smd::kAttribute);
  w.text(smd::kText, o.text);
  if (o.rotated) w.keyword(smd::kRotate);
  w.real(smd::kSize, o.size);
  if (const CountedLoopPart* loop = o.counted()) {
    w.text(smd::kText2, loop->text2);
    if (loop->rotated2) w.keyword(smd::kRotate2);
    w.real(smd::kSize2, loop->size2);
  }
  if (const CallPart* call = o.call()) {
    w.keyword(smd::kName);
    w.value(call->name.view());
    w.real(smd::kSizeName, call->name_size);
    // An empty parameter list leaves out keyword and closing line altogether, unlike the main
    // text, which is written even when it is empty.
    if (!call->params.empty()) w.text(smd::kParameter, call->params);
  }
  if (const RootPart* root = o.root()) {
    w.real(smd::kSizeRootName, root->name_size);
    if (root->centred) w.keyword(smd::kCenterRoot);
    if (root->turned) w.keyword(smd::kRotateRoot);
    if (!root->params.empty()) w.text(smd::kParameter, root->params);
  }
  w.keyword(smd::kAttrEnd);
}

// One step of the writing walk: a symbol, the rest of a column from a node
// on, or a fixed keyword line.
struct Step {
  // `node` must not be null for kSymbol and kSequence, which dereference it unchecked; `line`
  // counts only for kLine.
  enum Kind { kSymbol, kSequence, kLine } kind;
  const TreeNode* node;
  std::string_view line;
};

// Writes the column that starts at `head`, and everything nested in it,
// with an explicit list of steps instead of recursion.
[[nodiscard]] ErrorCode write_sequence(LineWriter& w, const TreeNode* head) {
  // The last step pushed is the first one done, so everything below is pushed in the reverse of
  // its order in the file.
  std::vector<Step> steps;
  if (head != nullptr) steps.push_back({Step::kSequence, head, {}});
  while (!steps.empty()) {
    Step step = steps.back();
    steps.pop_back();
    if (step.kind == Step::kLine) {
      w.keyword(step.line);
      continue;
    }
    if (step.kind == Step::kSequence) {
      // The rest of the column goes below the symbol, so the symbol and all it pushes for its
      // nested columns come out first. For a column A, B the stack holds "from B on" under A, and
      // B is reached only when A is complete.
      if (step.node->next != nullptr) steps.push_back({Step::kSequence, step.node->next, {}});
      steps.push_back({Step::kSymbol, step.node, {}});
      continue;
    }
    const TreeNode* n = step.node;
    // The walk ends at once: lines already written stay, and closing lines still on the stack are
    // dropped.
    if (!n->object) return kErrSmdNilSymbol;
    const StructObject& o = *n->object;
    if (has_call_name(o.kind)) {
      // The dereference relies on has_call_name() holding only for kinds whose call() is not null.
      w.keyword_with_name(statement_keyword(o.kind), o.call()->name.view());
    } else {
      w.keyword(statement_keyword(o.kind));
    }
    write_attribute_block(w, o);
    // The closing lines go first, so they come out after the columns.
    const TreeNode* first = n->first_column;
    switch (o.kind) {
      case ObjectKind::PreTestLoop:
      case ObjectKind::PostTestLoop:
      case ObjectKind::CountedLoop:
        // A loop has one body column; an empty one leaves just the heading, the attribute block
        // and the closing line.
        steps.push_back({Step::kLine, nullptr, smd::kEnd});
        if (first != nullptr) steps.push_back({Step::kSequence, first, {}});
        break;
      case ObjectKind::SimpleAlternative: {
        // Comes out as first column, kElse, second column, kEnd. The kElse line is written even
        // when one or both columns are missing, so the two branches can be told apart.
        steps.push_back({Step::kLine, nullptr, smd::kEnd});
        const TreeNode* second = first != nullptr ? first->next_column : nullptr;
        if (second != nullptr) steps.push_back({Step::kSequence, second, {}});
        steps.push_back({Step::kLine, nullptr, smd::kElse});
        if (first != nullptr) steps.push_back({Step::kSequence, first, {}});
        break;
      }
      case ObjectKind::MultipleAlternative:
      case ObjectKind::Parallel: {
        steps.push_back({Step::kLine, nullptr, smd::kEnd});
        // Columns are linked forwards only, but the last one has to be pushed first, hence the
        // list. Columns a and b come out as kBegin a kEnd kBegin b kEnd, then the kEnd of the
        // symbol itself.
        std::vector<const TreeNode*> columns;
        for (const TreeNode* c = first; c != nullptr; c = c->next_column) columns.push_back(c);
        for (auto it = columns.rbegin(); it != columns.rend(); ++it) {
          steps.push_back({Step::kLine, nullptr, smd::kEnd});
          steps.push_back({Step::kSequence, *it, {}});
          steps.push_back({Step::kLine, nullptr, smd::kBegin});
        }
        break;
      }
      default:
        break;
    }
  }
  return kOk;
}

// kActive also changes the head of the file: it has neither program line nor settings block.
enum class Selection { kAll, kSelected, kActive };

// Returns kOk with `written` false when the user declines, so a caller that needs to know whether
// a file exists must look at both.
ErrorCode write_file(SmdContext& context, const std::string& file_name, Selection selection, bool* written) {
  if (written != nullptr) *written = false;
  DosTextWriter out;
  ErrorCode open_error = kOk;
  OpenResult opened = open_for_writing(out, file_name, &open_error);
  if (opened == OpenResult::kDeclined) return kOk;
  if (opened == OpenResult::kFailed) return open_error;

  ErrorCode code = kOk;
  if (selection == Selection::kActive) {
    out.write_line("");
    out.write_line("");
    // With no active structogram this gives kErrSmdNilSymbol, after the two empty lines have gone
    // out.
    code = write_structogram(out, context.program.active);
  } else {
    write_program_line(out, context.program);
    write_settings_block(out, context.settings, context.printer);
    for (const TreeNode* root = context.program.first; root != nullptr && code == kOk; root = root->next) {
      // A root without its object is skipped when only selected ones are wanted; with kAll it
      // reaches write_structogram and stops the loop with an error.
      if (selection == Selection::kSelected && !(root->object && root->object->root() && root->object->root()->selected)) {
        continue;
      }
      code = write_structogram(out, root);
    }
  }
  // The file is closed before `code` is looked at, so that it is closed after a failed structogram
  // too. A closing error takes precedence, and only one of the two is reported.
  ErrorCode io = out.close();
  if (io != kOk) {
    report_error(io);
    return io;
  }
  if (code != kOk) {
    report_error(code);
    return code;
  }
  if (written != nullptr) *written = true;
  return kOk;
}

}  // namespace

void write_program_line(DosTextWriter& out, const StructogramList& program) {
  LineWriter(out).keyword_with_name(smd::kProgram, program.program_name.view());
}

void write_settings_block(DosTextWriter& out, const Settings& s, const PrinterSettings& p) {
  LineWriter w(out);
  w.keyword(smd::kAttribute);
  if (s.THCENTER) w.keyword(smd::kTHCENTER);
  if (s.TVCENTER) w.keyword(smd::kTVCENTER);
  if (s.DOFF) w.keyword(smd::kDOFF);
  if (s.OBJ_OUT) w.keyword(smd::kOBJ_OUT);
  // The flag is stored the other way round: the keyword appears when print_image_off is false.
  if (!s.print_image_off) w.keyword(smd::kPreview);
  w.real(smd::kTextFactor, s.text_factor);
  w.keyword(smd::kCharFile);
  w.value(s.font_file_name);
  w.real(smd::kPrintScale, p.print_scale_setting);
  w.keyword(smd::kFitMode);
  const auto fit = static_cast<unsigned>(p.fit_mode);
  // As unsigned, a negative mode becomes a huge number, so the one comparison catches both ends: 3
  // gives name 3, while -1 and 5 give name 0.
  w.value(smd::kFitModeNames[fit < 5 ? fit : 0]);
  w.real(smd::kLineThickness, p.line_thickness_factor);
  w.real(smd::kMarginLeft, p.margin_left_mm);
  w.real(smd::kMarginRight, p.margin_right_mm);
  w.real(smd::kMarginTop, p.margin_top_mm);
  w.real(smd::kMarginBottom, p.margin_bottom_mm);
  w.keyword(smd::kNewPage);
  w.value(p.one_per_page ? smd::kTrue : smd::kFalse);
  w.real(smd::kGap, p.gap_mm);
  w.keyword(smd::kAttrEnd);
}

ErrorCode write_structogram(DosTextWriter& out, const TreeNode* root) {
  // Checked before the first line, so a nil root leaves nothing in the file.
  if (root == nullptr || !root->object || !root->object->root()) return kErrSmdNilSymbol;
  LineWriter w(out);
  w.keyword_with_name(smd::kProcedure, root->object->root()->name.view());
  write_attribute_block(w, *root->object);
  w.keyword(smd::kBegin);
  // The code is held back so that the closing lines are written even when the body stopped early.
  ErrorCode code = write_sequence(w, root->first_column);
  w.keyword(smd::kEnd);
  w.keyword("");
  return code;
}

ErrorCode write_statements(DosTextWriter& out, const TreeNode* head) {
  LineWriter w(out);
  return write_sequence(w, head);
}

ErrorCode write_all(SmdContext& context, const std::string& file_name, bool* written) {
  // A local flag is needed because `written` may be null, and kOk alone does not prove that a file
  // was written: a declined overwrite must leave the changed mark set.
  bool done = false;
  ErrorCode code = write_file(context, file_name, Selection::kAll, &done);
  if (code == kOk && done) context.program.modified = false;
  if (written != nullptr) *written = done;
  return code;
}

ErrorCode write_selected(SmdContext& context, const std::string& file_name, bool only_selected, bool* written) {
  return write_file(context, file_name, only_selected ? Selection::kSelected : Selection::kAll, written);
}

ErrorCode write_active(SmdContext& context, const std::string& file_name, bool* written) {
  return write_file(context, file_name, Selection::kActive, written);
}

}  // namespace tavo
