/*
 * Builds the XML for one structogram and writes it to a file. nsd_document runs a DiagramWriter
 * over the symbol tree: root() writes the outer element, then symbol() turns the contents of the
 * columns into elements while nested columns wait in a list. Much of the work is comparison: a
 * text is written in standard form, what that form gives on reading is worked out, and an
 * attribute of TAVO's namespace is added where the symbol differs. write_nsd_file has the XML
 * ready before it opens the file, and tells the caller through `written` whether it was stored.
 */
#include "files/nsd/nsd_export.h"

#include <cmath>

#include <pugixml.hpp>

#include "files/nsd/nsd_mapping.h"
#include "files/nsd/nsd_schema.h"
#include "files/nsd/nsd_text.h"
#include "files/smd_keywords.h"
#include "files/smd_open.h"
#include "model/strings.h"
#include "ui/dialogs.h"

namespace tavo {

using namespace tavo::nsd;

namespace {

bool same(const TextLineList& list, const Lines& lines) {
  std::size_t i = 0;
  for (const TextLine* l = list.first; l != nullptr; l = l->next, ++i) {
    if (i >= lines.size() || l->text() != lines[i]) return false;
  }
  return i == lines.size();
}

// No value matches an empty list and nothing else.
bool same(const TextLineList& list, const std::optional<Lines>& lines) {
  return lines ? same(list, *lines) : list.empty();
}

// Whether every line goes through XML unchanged.
bool xml_exact(const Lines& lines) {
  // The flag is handed through the conversions, so one line that XML would change spoils the
  // result for the whole list.
  bool exact = true;
  for (const std::string& l : lines) to_xml_text(l, exact);
  return exact;
}

// The program's main structogram, as the source output and the call
// hierarchy see it: the one named like the program, else the first.
const TreeNode* main_structogram(const StructogramList& program) {
  const TreeNode* named = find_structogram(program, program.program_name.view());
  return named != nullptr ? named : program.first;
}

// The step keyword of the diagrams written (the other editor's default).
constexpr const char* kStepWord = "by";

// A placeholder counts as default only with its usual text, size and direction; another one would
// lose something if write_sequence left it out.
bool is_default_placeholder(const TreeNode* n) {
  const StructObject& o = *n->object;
  return o.kind == ObjectKind::Undefined && same(o.text, Lines{"*"}) && o.size == 1.0 && !o.rotated;
}

// Writes one structogram, starting at root(). The context is held by reference and must outlive
// the writer, and the nodes in pending_ refer to the caller's document.
class DiagramWriter {
 public:
  explicit DiagramWriter(const SmdContext& context) : context_(context) {}

  void root(pugi::xml_node doc, const TreeNode* root) {
    const StructObject& o = *root->object;
    const RootPart& part = *o.root();
    const StructogramList& program = context_.program;
    const bool is_main = root == main_structogram(program);
    // Set before symbols are written, because a jump out of the structogram is compared with this
    // name.
    root_name_ = part.name.str();
    pugi::xml_node r = doc.append_child(kRoot.data());
    attribute(r, "xmlns:nsd", kNsdNamespace);
    attribute(r, "xmlns:" + std::string(kTavoPrefix), kTavoNamespace);
    attribute(r, "version", kFormatVersion);
    const std::optional<Lines> params = optional_lines(part.params);
    // The structogram's own text is the header when it names the structogram
    // with its parameters (and a result type, as the import keeps it).
    const Lines own = lines_of(o.text);
    const HeaderText own_header = split_header(own);
    // The name in the text is cut to kMaxNameLength first, so a longer one still matches its
    // shortened form in the structogram.
    const bool own_is_header = cut(own_header.name, kMaxNameLength) == part.name.view() && own_header.params == params;
    const Lines header = own_is_header ? own : Lines{header_text(root_name_, params)};
    text(r, header);
    plain(r, kComment, "");
    plain(r, kColor, kNoColour);
    // Only the main structogram without parameters is the other editor's
    // program; every other one is a subroutine.
    plain(r, kType, is_main && !takes_parameters(params) ? "program" : "sub");
    plain(r, kStyle, "nice");
    keyword_attributes(r);
    // Reads the chosen header back to see which name, parameters and text it yields; the three
    // tests below store what differs. For a header without a result type the text is expected to
    // be "*", so a structogram whose text is its own untyped header has that text stored too.
    const HeaderText derived = split_header(header);
    const bool exact = xml_exact(header);
    if (!exact || cut(derived.name, kMaxNameLength) != part.name.view()) tavo_string(r, kTavoName, part.name.view());
    if (!exact || !same(part.params, derived.params)) tavo_lines(r, kTavoParams, part.params);
    if (!exact || !same(o.text, derived.typed ? header : Lines{"*"})) tavo_lines(r, kTavoText, o.text);
    size_and_rotation(r, o);
    real(r, kTavoNameSize, part.name_size, kRootNameSize);
    if (part.centred) tavo(r, kTavoCentred, "1");
    if (part.turned) tavo(r, kTavoTurned, "1");
    // Counts from 1: the third structogram of the program gets 3.
    int position = 1;
    for (const TreeNode* n = program.first; n != nullptr && n != root; n = n->next) ++position;
    tavo(r, kTavoPosition, std::to_string(position));
    if (is_main) program_attributes(r);
    sequence(r.append_child(kChildren.data()), root->first_column);
    // Each sequence element receives only its own column's symbols, so the
    // columns can be written in any order: a list instead of recursion.
    while (!pending_.empty()) {
      // Copied out before the pop, because write_sequence can append to pending_ and so move its
      // contents.
      const auto [seq, head] = pending_.back();
      pending_.pop_back();
      write_sequence(seq, head);
    }
  }

 private:
  // --- attributes ---------------------------------------------------------

  static void attribute(pugi::xml_node node, const std::string& name, std::string_view value) {
    node.append_attribute(name.c_str()).set_value(std::string(value).c_str());
  }
  static void plain(pugi::xml_node node, std::string_view name, std::string_view value) {
    attribute(node, std::string(name), value);
  }
  static void tavo(pugi::xml_node node, std::string_view local, std::string_view value) {
    attribute(node, std::string(kTavoPrefix) + ":" + std::string(local), value);
  }
  static void tavo_string(pugi::xml_node node, std::string_view local, std::string_view cp437) {
    tavo(node, local, to_tavo_text(cp437));
  }
  static void tavo_lines(pugi::xml_node node, std::string_view local, const TextLineList& list) {
    std::vector<std::string> items;
    for (const TextLine* l = list.first; l != nullptr; l = l->next) items.push_back(to_tavo_text(l->text()));
    tavo(node, local, join_text_list(items));
  }
  static void real(pugi::xml_node node, std::string_view local, double value, double usual) {
    // The sign is compared separately because -0.0 and 0.0 count as equal.
    if (value != usual || std::signbit(value) != std::signbit(usual)) tavo(node, local, real_text(value));
  }
  // The standard text list; false when XML could not hold it exactly.
  static bool text(pugi::xml_node node, const Lines& lines, std::string_view name = kText) {
    bool exact = true;
    std::vector<std::string> items;
    for (const std::string& l : lines) items.push_back(to_xml_text(l, exact));
    plain(node, name, join_text_list(items));
    return exact;
  }
  // A standard text that importing takes as it stands.
  static void plain_text(pugi::xml_node node, const TextLineList& list) {
    if (!text(node, lines_of(list))) tavo_lines(node, kTavoText, list);
  }
  static void common(pugi::xml_node node) {
    plain(node, kComment, "");
    plain(node, kColor, kNoColour);
    plain(node, kDisabled, "0");
  }
  static void size_and_rotation(pugi::xml_node node, const StructObject& o, bool rotation_is_standard = false) {
    // The usual size 1.0 is left out. Instructions pass true for rotation_is_standard, since they
    // have already written kRotated.
    real(node, kTavoSize, o.size, 1.0);
    if (o.rotated && !rotation_is_standard) tavo(node, kTavoRotated, "1");
  }

  // The keywords the texts are written with: the other editor's defaults.
  static void keyword_attributes(pugi::xml_node r) {
    for (const Keyword& k : kKeywords) {
      if (k.exported) plain(r, k.attribute, k.usual);
    }
  }

  void program_attributes(pugi::xml_node r) {
    const Settings& s = context_.settings;
    const PrinterSettings& p = context_.printer;
    tavo_string(r, kTavoProgram, context_.program.program_name.view());
    tavo(r, kTavoTHCENTER, s.THCENTER ? "1" : "0");
    tavo(r, kTavoTVCENTER, s.TVCENTER ? "1" : "0");
    tavo(r, kTavoDOFF, s.DOFF ? "1" : "0");
    tavo(r, kTavoOBJ_OUT, s.OBJ_OUT ? "1" : "0");
    tavo(r, kTavoPreview, s.print_image_off ? "0" : "1");
    tavo(r, kTavoTextFactor, real_text(s.text_factor));
    tavo_string(r, kTavoCharFile, s.font_file_name);
    tavo(r, kTavoPrintScale, real_text(p.print_scale_setting));
    // The unsigned cast makes a negative mode a large number, so one test sends values outside 0
    // to 4 to the first name.
    const auto fit = static_cast<unsigned>(p.fit_mode);
    tavo(r, kTavoFitMode, smd::kFitModeNames[fit < 5 ? fit : 0]);
    tavo(r, kTavoLineThickness, real_text(p.line_thickness_factor));
    tavo(r, kTavoMarginLeft, real_text(p.margin_left_mm));
    tavo(r, kTavoMarginRight, real_text(p.margin_right_mm));
    tavo(r, kTavoMarginTop, real_text(p.margin_top_mm));
    tavo(r, kTavoMarginBottom, real_text(p.margin_bottom_mm));
    tavo(r, kTavoNewPage, p.one_per_page ? "1" : "0");
    tavo(r, kTavoGap, real_text(p.gap_mm));
  }

  // --- symbols ------------------------------------------------------------

  // A column from its head, written once the symbol holding it is done.
  void sequence(pugi::xml_node seq, const TreeNode* head) { pending_.emplace_back(seq, head); }

  // The label of an alternative's column is told by its owner, and a lone
  // placeholder is what an empty sequence gives.
  void write_sequence(pugi::xml_node seq, const TreeNode* head) {
    const TreeNode* n = head;
    // A label heads the columns of alternatives; its size, and its text where needed, are already
    // on the sequence element, so writing starts with the symbol behind it.
    if (n != nullptr && is_branch_label(n->kind())) n = n->next;
    if (n != nullptr && n->next == nullptr && is_default_placeholder(n)) return;
    for (; n != nullptr; n = n->next) symbol(seq, n);
  }

  // The size and rotation of a branch label, on its sequence element.
  void label(pugi::xml_node seq, const StructObject& o) { size_and_rotation(seq, o); }

  // Compares the call's name and parameters with those read from the standard text, and stores
  // them where they differ. With `exact` false both are stored, as the text in the file then
  // differs from the one that was split.
  void call(pugi::xml_node node, const CallPart& call, const std::string& name, const std::optional<Lines>& params,
            bool exact) {
    if (!exact || cut(name, kMaxNameLength) != call.name.view()) tavo_string(node, kTavoName, call.name.view());
    if (!exact || !same(call.params, params)) tavo_lines(node, kTavoParams, call.params);
    real(node, kTavoNameSize, call.name_size, kCallNameSize);
  }

  void symbol(pugi::xml_node seq, const TreeNode* n) {
    const StructObject& o = *n->object;
    switch (o.kind) {
      case ObjectKind::Undefined:
      case ObjectKind::Statement: {
        pugi::xml_node e = seq.append_child(kInstruction.data());
        plain_text(e, o.text);
        common(e);
        plain(e, kRotated, o.rotated ? "1" : "0");
        // Placeholders and statements share one element, so this mark is what tells a placeholder
        // apart when it is written.
        if (o.kind == ObjectKind::Undefined) tavo(e, kTavoKind, kUndefinedKind);
        size_and_rotation(e, o, true);
        return;
      }
      case ObjectKind::ProcedureCall: {
        // The standard text is what the other editor reads as the call: the
        // symbol's text when it names the call with its arguments, else the
        // call made of name and parameters.
        pugi::xml_node e = seq.append_child(kCall.data());
        const CallPart& part = *o.call();
        Lines lines = lines_of(o.text);
        const CallText own = split_call_text(lines, true);
        const std::optional<Lines> params = optional_lines(part.params);
        if (cut(own.name, kMaxNameLength) != part.name.view() || own.params != params) {
          lines = Lines{header_text(part.name.str(), params)};
        }
        const bool exact = text(e, lines);
        if (!exact || !same(o.text, lines)) tavo_lines(e, kTavoText, o.text);
        common(e);
        // Split again, since `lines` may have been replaced above and the comparison must use what
        // the file holds.
        const CallText derived = split_call_text(lines, true);
        call(e, part, derived.name, derived.params, exact);
        size_and_rotation(e, o);
        return;
      }
      case ObjectKind::Exit: {
        pugi::xml_node e = seq.append_child(kJump.data());
        const Lines lines = lines_of(o.text);
        const bool exact = text(e, lines);
        if (!exact) tavo_lines(e, kTavoText, o.text);
        common(e);
        // The jump's text yields no parameters, so those of the symbol count as a difference. A
        // name is expected only where the text leaves the structogram, and then it is root_name_.
        call(e, *o.call(), leaves_structogram(lines, JumpKeywords{}) ? root_name_ : std::string(), std::nullopt,
             exact);
        size_and_rotation(e, o);
        return;
      }
      case ObjectKind::PreTestLoop:
      case ObjectKind::PostTestLoop: {
        // The endless form needs a pre-test loop whose text is exactly kEndlessText; with other
        // wording it stays an ordinary while loop.
        const bool endless = o.kind == ObjectKind::PreTestLoop && same(o.text, Lines{kEndlessText});
        const bool pre = o.kind == ObjectKind::PreTestLoop;
        pugi::xml_node e = seq.append_child((endless ? kForever : pre ? kWhile : kRepeat).data());
        plain_text(e, o.text);
        common(e);
        size_and_rotation(e, o);
        sequence(e.append_child((endless ? kQForever : pre ? kQWhile : kQRepeat).data()), n->first_column);
        return;
      }
      case ObjectKind::CountedLoop:
        counted_loop(seq, n);
        return;
      case ObjectKind::SimpleAlternative: {
        pugi::xml_node e = seq.append_child(kAlternative.data());
        plain_text(e, o.text);
        common(e);
        size_and_rotation(e, o);
        // The first column is the true branch and the second the false one, and the loop stops
        // after two.
        const std::string_view names[2] = {kQTrue, kQFalse};
        int i = 0;
        for (const TreeNode* c = n->first_column; c != nullptr && i < 2; c = c->next_column, ++i) {
          pugi::xml_node q = e.append_child(names[i].data());
          // The labels' texts depend on the defaults in force: always told.
          tavo_lines(q, kTavoText, c->object->text);
          label(q, *c->object);
          sequence(q, c);
        }
        return;
      }
      case ObjectKind::MultipleAlternative:
        case_symbol(seq, n);
        return;
      case ObjectKind::Parallel: {
        pugi::xml_node e = seq.append_child(kParallel.data());
        const Lines count{std::to_string(column_count(n))};
        text(e, count);
        if (!same(o.text, count)) tavo_lines(e, kTavoText, o.text);
        common(e);
        size_and_rotation(e, o);
        for (const TreeNode* c = n->first_column; c != nullptr; c = c->next_column) {
          sequence(e.append_child(kQPara.data()), c);
        }
        return;
      }
      // These do not become elements of a sequence: root() writes the structogram itself, and
      // labels are handled with their columns.
      case ObjectKind::Root:
      case ObjectKind::IfBranchLabel:
      case ObjectKind::CaseBranchLabel:
        return;
    }
  }

  // Tries three readings of the loop head in turn: a counter with start and end, a traversal of a
  // collection, and free text. The one that fits decides the standard attributes and the texts
  // they stand for; the symbol's two texts are stored where they differ from those.
  void counted_loop(pugi::xml_node seq, const TreeNode* n) {
    const StructObject& o = *n->object;
    const CountedLoopPart& loop = *o.counted();
    const Lines main = lines_of(o.text);
    const Lines second = lines_of(loop.text2);
    pugi::xml_node e = seq.append_child(kFor.data());
    // TAVO's texts say the step with "by" or, as its earlier files, "step".
    std::optional<Counter> counter = parse_counter(main, second, kStepWord);
    // An empty step may mean that the text uses the older word, so it is read once more; the first
    // reading stays if the second fails.
    if (counter && counter->step.empty()) {
      if (auto with_step = parse_counter(main, second, "step")) counter = with_step;
    }
    Lines derived_main;
    // For a free head or a traversal the second text is expected to be a single empty line;
    // anything else is stored.
    Lines derived_second{""};
    bool exact = xml_exact(main) && xml_exact(second);
    if (counter) {
      // Variable i, start 1, end 10 and step 2 give "for i <- 1 to 10 by 2". With no step the "by"
      // part is missing here, while kStepConst still says 1.
      std::string line = "for " + counter->variable + " <- " + counter->start + " to " + counter->end;
      if (!counter->step.empty()) line += " " + std::string(kStepWord) + " " + counter->step;
      text(e, Lines{line});
      plain(e, kCounterVar, to_xml_text(counter->variable, exact));
      plain(e, kStartValue, to_xml_text(counter->start, exact));
      plain(e, kEndValue, to_xml_text(counter->end, exact));
      plain(e, kStepConst, counter->step.empty() ? std::string("1") : to_xml_text(counter->step, exact));
      plain(e, kStyle, "COUNTER");
      // Built from the parsed parts, so wording that parsing drops shows up as a difference and
      // the original texts are kept.
      derived_main = counter_main_text(*counter);
      derived_second = counter_second_text(*counter, std::string(kStepWord));
    } else {
      // Both texts in one, as the other editors write a free loop head.
      Lines free = main;
      std::string tail;
      // A main text "k" with second lines "a" and " b " makes the tail "a b" and the head "k to a
      // b".
      for (const std::string& l : second) tail += (tail.empty() ? "" : " ") + std::string(trim(l));
      if (!tail.empty()) {
        if (free.empty()) free.emplace_back();
        free.back() += " to " + tail;
      }
      text(e, free);
      const std::optional<Traversal> traversal = tail.empty() ? parse_traversal(free) : std::nullopt;
      if (traversal) {
        plain(e, kCounterVar, to_xml_text(traversal->variable, exact));
        plain(e, kStartValue, to_xml_text(traversal->collection, exact));
        plain(e, kEndValue, "");
        plain(e, kStepConst, "");
        plain(e, kStyle, "TRAVERSAL");
        plain(e, kInSeparator, "in");
      } else {
        plain(e, kStyle, "FREETEXT");
      }
      // When a tail was added this differs from the main text, so both texts are stored and can be
      // told apart again.
      derived_main = free;
    }
    if (!exact || !same(o.text, derived_main)) tavo_lines(e, kTavoText, o.text);
    if (!exact || !same(loop.text2, derived_second)) tavo_lines(e, kTavoText2, loop.text2);
    common(e);
    size_and_rotation(e, o);
    real(e, kTavoSize2, loop.size2, 1.0);
    if (loop.rotated2) tavo(e, kTavoRotated2, "1");
    sequence(e.append_child(kQFor.data()), n->first_column);
  }

  // The selector line and a line per column's label; the last column is
  // the default branch when its label says so, else "%" follows (no
  // default branch) with its empty column.
  void case_symbol(pugi::xml_node seq, const TreeNode* n) {
    const StructObject& o = *n->object;
    pugi::xml_node e = seq.append_child(kCase.data());
    // Supplies an empty selector when the text is empty, so lines.front() exists and the numbering
    // below holds.
    Lines lines{o.text.empty() ? std::string() : std::string(o.text.first->text())};
    std::vector<std::string> labels;
    for (const TreeNode* c = n->first_column; c != nullptr; c = c->next_column) {
      std::string label;
      for (const TextLine* l = c->object->text.first; l != nullptr; l = l->next) {
        if (l != c->object->text.first) label += ' ';
        label += l->text();
      }
      lines.push_back(label);
    }
    const bool with_default = lines.size() > 1 && is_default_label(lines.back());
    // Selector x with columns 1 and 2 gives the lines x, 1, 2 and %.
    if (!with_default) lines.emplace_back("%");
    const bool exact = text(e, lines);
    if (!exact || !same(o.text, Lines{lines.front()})) tavo_lines(e, kTavoText, o.text);
    common(e);
    size_and_rotation(e, o);
    // Starts at 1 because lines[0] is the selector; lines[i] is then the label of the current
    // column.
    std::size_t i = 1;
    for (const TreeNode* c = n->first_column; c != nullptr; c = c->next_column, ++i) {
      pugi::xml_node q = e.append_child(kQCase.data());
      // A label of several lines was joined with blanks above, so it differs here and is stored
      // line by line.
      if (!exact || !same(c->object->text, Lines{lines[i]})) tavo_lines(q, kTavoText, c->object->text);
      label(q, *c->object);
      sequence(q, c);
    }
    // Keeps the number of sequences equal to the number of lines after the selector.
    if (!with_default) e.append_child(kQCase.data());
  }

  const SmdContext& context_;
  std::string root_name_;
  std::vector<std::pair<pugi::xml_node, const TreeNode*>> pending_;
};

// Collects pugixml's output; character references get the shortest form
// ("&#9;") and quotes the one NSD files use ("&#34;").
struct StringWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
};

// Copies the stretches between matches and goes on behind each match, so inserted text is not
// searched again. `from` must not be empty, or the search would not advance.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, start)) {
    out.append(text, start, pos - start);
    out += to;
    start = pos + from.size();
  }
  out.append(text, start);
  text = std::move(out);
}

}  // namespace

std::string nsd_document(const SmdContext& context, const TreeNode* root) {
  pugi::xml_document doc;
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  DiagramWriter(context).root(doc, root);
  StringWriter out;
  doc.save(out, "    ", pugi::format_indent | pugi::format_no_empty_element_tags, pugi::encoding_utf8);
  // "&#09;" becomes "&#9;". An ampersand within a text has been escaped by now, so neither
  // replacement can match a text that merely looks like a reference.
  replace_all(out.text, "&#0", "&#");
  replace_all(out.text, "&quot;", "&#34;");
  return out.text;
}

ErrorCode write_nsd_file(const SmdContext& context, const TreeNode* root, const std::string& file_name,
                         bool* written) {
  if (written != nullptr) *written = false;
  const std::string xml = nsd_document(context, root);
  DosTextWriter out;
  ErrorCode error = kOk;
  const OpenResult opened = open_for_writing(out, file_name, &error);
  // A refusal is no error: the code is kOk, and `written` staying false is the one sign that
  // nothing was stored.
  if (opened == OpenResult::kDeclined) return kOk;
  if (opened == OpenResult::kFailed) return error;
  out.write(xml);
  // Failures of writing are read from close(), so `written` turns true only after it succeeds.
  if (ErrorCode io = out.close(); io != kOk) {
    report_error(io);
    return io;
  }
  if (written != nullptr) *written = true;
  return kOk;
}

}  // namespace tavo
