/*
 * Turns NSD diagrams, which are XML, into structograms of the open program. load_diagram brings
 * one file into a Diagram: decoded text, line index, parsed tree and the root's basic attributes,
 * or a message and an error code. import_nsd_files loads the whole selection before it changes the
 * program, settles the order and gives each usable diagram to a DiagramReader of its own, which
 * walks the tree recursively and inserts symbols at a moving cursor. Attributes under the private
 * namespace prefix carry exact texts, sizes and settings and win over what the standard attributes
 * say. What finds no place is collected in ImportNotes and shown per file, while hard errors
 * travel back as ErrorCode.
 */
#include "files/nsd/nsd_import.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <memory>

#include <pugixml.hpp>

#include "files/nsd/nsd_encoding.h"
#include "files/nsd/nsd_mapping.h"
#include "files/nsd/nsd_notes.h"
#include "files/nsd/nsd_references.h"
#include "files/nsd/nsd_schema.h"
#include "files/nsd/nsd_text.h"
#include "files/smd_errors.h"
#include "files/smd_keywords.h"
#include "files/imported_structograms.h"
#include "files/newcomer_name.h"
#include "files/smd_open.h"
#include "model/model_errors.h"
#include "model/strings.h"
#include "platform/cp437.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"
#include "ui/dialogs.h"

namespace tavo {

using namespace tavo::literals;
using namespace tavo::nsd;

namespace {

// An import takes at most one kProgram; kIncludable diagrams are announced and left out, so a
// DiagramReader meets just the first two.
enum class DiagramType { kProgram, kSub, kIncludable };

// One file, read and parsed.
struct Diagram {
  std::string file_name;
  std::string shown_name;  // name and extension, for the messages
  std::string bytes;  // the file as UTF-8
  // Offsets into bytes at which lines begin, ascending and starting with 0; line_of searches them,
  // so they must be filled before the first message that names a line.
  std::vector<std::size_t> line_starts;
  std::vector<long> invalid_lines;  // bytes not of the file's encoding
  pugi::xml_document doc;
  // A handle into doc, not a copy: it is good only as long as this Diagram lives.
  pugi::xml_node root;
  std::string prefix;  // the prefix bound to TAVO's namespace, with its colon
  bool tavo_written = false;  // the namespace is declared
  DiagramType type = DiagramType::kProgram;
  // LONG_MAX stands for a file without a readable position; the sorting and the renaming in
  // import_nsd_files both test for it.
  long position = LONG_MAX;

  long line_of(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    auto it = std::upper_bound(line_starts.begin(), line_starts.end(), static_cast<std::size_t>(offset));
    return static_cast<long>(it - line_starts.begin());
  }
  long line_of(pugi::xml_node node) const { return line_of(node.offset_debug()); }
};

void show_damaged(const Diagram& d, long line, const std::string& what) {
  std::string text = "Fehler im NSD-File|»"_cp437 + d.shown_name + "«"_cp437;
  if (line > 0) text += ", Zeile " + std::to_string(line);
  text += ":|" + what;
  message_box(5, text, 1, "    OK");
}

// What the parser found wrong, in the program's words.
std::string parse_error_text(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_unrecognized_tag: return "ein Tag ohne erkennbare Art"_cp437;
    case pugi::status_bad_pi: return "fehlerhafte Verarbeitungs-|anweisung <?...?>"_cp437;
    case pugi::status_bad_comment: return "fehlerhafter Kommentar"_cp437;
    case pugi::status_bad_cdata: return "fehlerhafter CDATA-Abschnitt"_cp437;
    case pugi::status_bad_doctype: return "fehlerhafte Dokumenttyp-|Angabe <!DOCTYPE>"_cp437;
    case pugi::status_bad_pcdata: return "fehlerhafter Text"_cp437;
    case pugi::status_bad_start_element: return "fehlerhaftes Start-Tag"_cp437;
    case pugi::status_bad_attribute: return "fehlerhaftes Attribut"_cp437;
    case pugi::status_bad_end_element: return "fehlerhaftes End-Tag"_cp437;
    case pugi::status_end_element_mismatch: return "End-Tag passt nicht zum|Start-Tag oder fehlt"_cp437;
    case pugi::status_no_document_element: return "kein Element im Dokument"_cp437;
    case pugi::status_out_of_memory: return "zu wenig Speicher"_cp437;
    default: return "fehlerhaftes XML"_cp437;
  }
}

// Reads and parses one file; a failure is told and gives its code.
[[nodiscard]] ErrorCode load_diagram(Diagram& d) {
  SplitPath split = split_path(d.file_name);
  // Set before anything can fail, because the messages below name the file by it.
  d.shown_name = utf8_to_cp437(split.name + split.ext);
  std::string bytes;
  if (ErrorCode code = read_named_file(d.file_name, bytes); code != kOk) return code;
  DecodedDocument decoded = decode_document(bytes);
  if (!decoded.error.empty()) {
    show_damaged(d, decoded.error_line, decoded.error);
    return kErrNsdDamaged;
  }
  // From here on offsets refer to the decoded text and no longer to the bytes on disk; the parser,
  // the reference check and line_starts all work on this same buffer.
  d.bytes = std::move(decoded.utf8);
  d.invalid_lines = std::move(decoded.invalid_lines);
  d.line_starts.push_back(0);
  for (std::size_t i = 0; i < d.bytes.size(); ++i) {
    // The start lies behind the line feed, so "ab\ncd" gives 0 and 3. A carriage return before the
    // line feed belongs to the line it ends.
    if (d.bytes[i] == '\n') d.line_starts.push_back(i + 1);
  }
  // As a fragment, what stands beside the document element stays in the
  // tree, to be told below.
  const pugi::xml_parse_result parsed = d.doc.load_buffer(d.bytes.data(), d.bytes.size(),
                                                          pugi::parse_default | pugi::parse_fragment,
                                                          pugi::encoding_utf8);
  if (!parsed) {
    show_damaged(d, d.line_of(parsed.offset), parse_error_text(parsed.status));
    return kErrNsdDamaged;
  }
  // What XML forbids and the parser takes as it stands.
  if (const BadReference bad = find_bad_reference(d.bytes); !bad.message.empty()) {
    show_damaged(d, d.line_of(static_cast<std::ptrdiff_t>(bad.offset)), bad.message);
    return kErrNsdDamaged;
  }
  d.root = d.doc.document_element();
  // With parse_fragment the parser accepts several elements and loose text at the top level, so
  // the rule of a single document element has to be kept here.
  for (pugi::xml_node n = d.doc.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_element && n != d.root) {
      show_damaged(d, d.line_of(n), "ein zweites äußeres Element|<"_cp437 + utf8_to_cp437(n.name()) + ">");
      return kErrNsdDamaged;
    }
    if (n.type() == pugi::node_pcdata && !trim(n.value()).empty()) {
      // The text node begins with the blanks before its first word, often still on the line of the
      // preceding tag. Skipping them makes the message name the line of the word: for "</root>",
      // two line feeds and "abc" the offset moves on by two lines.
      std::ptrdiff_t start = n.offset_debug();
      while (start >= 0 && static_cast<std::size_t>(start) < d.bytes.size() &&
             (d.bytes[start] == ' ' || d.bytes[start] == '\t' || d.bytes[start] == '\r' || d.bytes[start] == '\n')) {
        ++start;
      }
      show_damaged(d, d.line_of(start), "Text außerhalb von <root>"_cp437);
      return kErrNsdDamaged;
    }
  }
  // A file without any element gets here too: the fragment option lets it parse, the null root has
  // an empty name, and its line is 0, so the message comes without a line.
  if (std::string_view(d.root.name()) != kRoot) {
    show_damaged(d, d.line_of(d.root), "kein NSD-Diagramm: das äußere|Element ist nicht <root>"_cp437);
    return kErrNsdDamaged;
  }
  // The usual prefix holds until a declaration says otherwise, so the private attributes are found
  // under it even in a file that doesn't declare the namespace.
  d.prefix = std::string(kTavoPrefix) + ":";
  for (pugi::xml_attribute a = d.root.first_attribute(); a; a = a.next_attribute()) {
    const std::string_view name = a.name();
    if (name.starts_with("xmlns:") && std::string_view(a.value()) == kTavoNamespace) {
      // Cuts off the six characters of "xmlns:", so a declaration xmlns:t yields the prefix "t:".
      // There is no break: of several prefixes for the namespace the last one counts.
      d.prefix = std::string(name.substr(6)) + ":";
      d.tavo_written = true;
    }
  }
  // data() goes to the parser as a C string, here and for the other names, so the constants of the
  // schema must end in a null character. A missing or unknown type counts as a program.
  const std::string_view type = d.root.attribute(kType.data()).value();
  d.type = type == "sub" ? DiagramType::kSub : type == "includable" ? DiagramType::kIncludable : DiagramType::kProgram;
  const std::string_view position = d.root.attribute((d.prefix + std::string(kTavoPosition)).c_str()).value();
  long value = 0;
  const auto parsed_position = std::from_chars(position.data(), position.data() + position.size(), value);
  // from_chars stops at the first character that is no digit, so "12x" counts as 12. Text without
  // a number at its start or a number too large for long leaves position at LONG_MAX.
  if (!position.empty() && parsed_position.ec == std::errc()) d.position = value;
  return kOk;
}

// Compares exactly: "TRUE", an empty value and a missing attribute all mean not set.
bool is_flag_set(std::string_view value) { return value == "1" || value == "true"; }

// Builds the structogram of one diagram.
class DiagramReader {
 public:
  // Keeps references only, so context, diagram and notes must outlive the reader. The keywords are
  // taken over here because the jump and loop texts met later are judged by them.
  DiagramReader(SmdContext& context, const Diagram& diagram, ImportNotes& notes)
      : context_(context), d_(context.settings.symbol_defaults), diagram_(diagram), notes_(notes) {
    auto keyword = [&](std::string_view attribute, std::string& word) {
      const pugi::xml_attribute a = diagram.root.attribute(attribute.data());
      // A missing or empty attribute leaves the word its default.
      if (a && *a.value() != '\0') word = std::string(trim(utf8_to_cp437(a.value())));
    };
    keyword(kPreReturn, jumps_.return_word);
    keyword(kPreExit, jumps_.exit_word);
    keyword(kPreThrow, jumps_.throw_word);
    keyword(kPreFor, for_words_.pre);
    keyword(kPostFor, for_words_.post);
    keyword(kStepFor, for_words_.step);
    // TAVO's second text says the step with the word its export reads
    // back; TAVO's earlier files, which declare no keywords, with "step".
    if (diagram.tavo_written && !diagram.root.attribute(kStepFor.data())) step_word_ = "step";
  }

  // After append_structogram has succeeded, made points to the new structogram, and a later error
  // leaves it in the program partly filled. The caller therefore looks at made as well as at the
  // code.
  [[nodiscard]] ErrorCode read(TreeNode*& made) {
    const pugi::xml_node root = diagram_.root;
    // Must come before the first note and the first converted text, which use the line and the
    // exact_texts_ flag it sets. For the root it is the exact name that counts as the sign of
    // exact texts.
    begin(root, kTavoName);
    note_dropped(root);
    note_keywords(root);
    for (long line : diagram_.invalid_lines) notes_.add(Loss::kInvalidUtf8, line);
    const Lines header_lines = standard_lines(root, kText);
    const HeaderText header = split_header(header_lines);
    std::string name = header.name;
    if (auto exact = tavo_string(root, kTavoName)) name = *exact;
    note_name_length(name);
    ErrorCode code = append_structogram(d_, context_.program, name, made);
    if (code != kOk) return code;
    // Read back from the finished root rather than from name, so that an exit leaving the
    // structogram later carries the name the structogram really has.
    root_name_ = made->object->root()->name.str();
    StructObject& o = *made->object;
    RootPart& part = *o.root();
    part.centred = is_flag_set(tavo_value(root, kTavoCentred));
    part.turned = is_flag_set(tavo_value(root, kTavoTurned));
    read_real(root, kTavoNameSize, part.name_size);
    if ((code = set_optional_lines(part.params, header.params, root, kTavoParams)) != kOk) return code;
    // A result type stays in the structogram's own text, the whole header
    // as written, where the export finds it again.
    if (auto exact = tavo_lines(root, kTavoText)) {
      if ((code = set_text(o.text, *exact)) != kOk) return code;
      // TAVO's header is the name and the parameters unless it was the
      // structogram's text; where they have their own attributes the
      // standard header need not show them exactly.
      const bool tavo_header = tavo_string(root, kTavoName) || tavo_lines(root, kTavoParams) ||
                               header_text(part.name.str(), optional_lines(part.params)) == joined_text(header_lines);
      // A typed header counts as lost only if the exact text differs from it and nothing shows
      // that the header was made from name and parameters kept elsewhere.
      if (header.typed && *exact != header_lines && !tavo_header) {
        notes_.add(Loss::kResultTypes, line_, joined_text(header_lines));
      }
    } else if (header.typed) {
      // Without an exact text the full header lines go into the structogram's text, since name and
      // parameters alone would drop the result type.
      if ((code = set_text(o.text, header_lines)) != kOk) return code;
    }
    read_real(root, kTavoSize, o.size);
    o.rotated = is_flag_set(tavo_value(root, kTavoRotated));
    TreeNode* cursor = made->first_column;
    const pugi::xml_node body = root.child(kChildren.data());
    // Only a note: sequence finds no children in a null node, so the structogram simply stays
    // empty.
    if (!body) notes_.add(Loss::kMissingSequence, line_);
    return sequence(body, cursor, 1);
  }

 private:
  // --- attributes ---------------------------------------------------------

  std::string tavo_name(std::string_view local) const { return diagram_.prefix + std::string(local); }
  // Gives an empty view for a missing attribute; where absent and empty must be told apart,
  // tavo_string and tavo_lines return an optional instead.
  std::string_view tavo_value(pugi::xml_node node, std::string_view local) const {
    return node.attribute(tavo_name(local).c_str()).value();
  }
  std::optional<std::string> tavo_string(pugi::xml_node node, std::string_view local) const {
    const pugi::xml_attribute a = node.attribute(tavo_name(local).c_str());
    if (!a) return std::nullopt;
    return from_tavo_text(a.value());
  }
  std::optional<Lines> tavo_lines(pugi::xml_node node, std::string_view local) const {
    const pugi::xml_attribute a = node.attribute(tavo_name(local).c_str());
    if (!a) return std::nullopt;
    Lines lines;
    for (const std::string& item : split_text_list(a.value())) lines.push_back(from_tavo_text(item));
    return lines;
  }
  void read_real(pugi::xml_node node, std::string_view local, double& target) const {
    double value = 0.0;
    const pugi::xml_attribute a = node.attribute(tavo_name(local).c_str());
    // A missing or unreadable number leaves the target at the value it was created with.
    if (a && text_to_real(a.value(), value)) target = value;
  }

  // A UTF-8 text as CP437, with its losses noted. The PC's pictures of the
  // control characters stay out of the texts: the arrows become "<-" and
  // "->", the others "?" (the exact texts of TAVO's files come in TAVO's
  // attributes).
  std::string convert(std::string_view utf8, std::size_t limit) {
    // Exact texts silence the notes only; the replacing and cutting below happen all the same.
    const bool noting = !exact_texts_;
    std::size_t replaced = 0;
    std::string text;
    for (char c : utf8_to_cp437(utf8, '?', &replaced)) {
      const auto code = static_cast<unsigned char>(c);
      // The two arrows are tested before the general range, which contains them as well. They grow
      // to two characters, so "a", left arrow, "1" becomes "a<-1" and counts as four against the
      // limit.
      if (code == 0x1B) text += "<-";
      else if (code == 0x1A) text += "->";
      else if (code < 0x20 && code != '\t' && code != '\n' && code != '\r') {
        text += '?';
        // utf8_to_cp437 has already counted the characters it couldn't map, and this adds to the
        // same count, so one text gives at most one note for both kinds.
        ++replaced;
      } else {
        text += c;
      }
    }
    if (replaced > 0 && noting) notes_.add(Loss::kReplacedCharacters, line_);
    if (text.size() > limit) {
      if (noting) notes_.add(limit == kMaxNameLength ? Loss::kLongNames : Loss::kLongLines, line_);
      text.resize(limit);
    }
    return text;
  }
  Lines standard_lines(pugi::xml_node node, std::string_view attribute) {
    Lines lines;
    for (const std::string& item : split_text_list(node.attribute(attribute.data()).value())) {
      // The limit applies to each line by itself, not to the whole text.
      lines.push_back(convert(item, kMaxLineLength));
    }
    return lines;
  }
  std::string standard_string(pugi::xml_node node, std::string_view attribute) {
    return std::string(trim(convert(node.attribute(attribute.data()).value(), kMaxLineLength)));
  }
  // The diagram's own words for what stays in the texts as written.
  void note_keywords(pugi::xml_node root) {
    for (const Keyword& k : kKeywords) {
      const std::string value(trim(root.attribute(k.attribute.data()).value()));
      // Words the import converts need no note, nor do empty ones or those that differ from the
      // usual word only in case.
      if (k.converted || value.empty() || upper_case(value) == upper_case(k.usual)) continue;
      notes_.add(Loss::kKeywords, line_, std::string(k.attribute) + "=\"" + utf8_to_cp437(value) + "\"");
    }
  }
  void note_name_length(const std::string& name) {
    if (name.size() > kMaxNameLength) notes_.add(Loss::kLongNames, line_);
  }
  void note_dropped(pugi::xml_node node) {
    for (const std::string& item : split_text_list(node.attribute(kComment.data()).value())) {
      if (!trim(item).empty()) {
        notes_.add(Loss::kComments, line_);
        // One note per element is enough, however many lines its comment has.
        break;
      }
    }
    const std::string colour = upper_case(node.attribute(kColor.data()).value());
    if (!colour.empty() && colour != upper_case(kNoColour)) notes_.add(Loss::kColours, line_);
    if (is_flag_set(node.attribute(kDisabled.data()).value())) notes_.add(Loss::kDisabled, line_);
  }

  // Linked at the tail, so a long text takes linear time.
  [[nodiscard]] static ErrorCode set_lines(TextLineList& list, const Lines& lines) {
    // Built apart from the target, which is replaced only when all lines exist; if memory runs out
    // midway, the old list stays as it was.
    TextLineList made;
    TextLine* tail = nullptr;
    for (const std::string& line : lines) {
      TextLine* line_made = make_line(line);
      if (line_made == nullptr) return kErrSmdNoMemoryForText;
      insert_line_after(made, tail, line_made);
    }
    list = std::move(made);
    return kOk;
  }
  // A symbol's text: SMD has no form for a text without lines (it reads
  // back as one empty line), so an empty list becomes that line here.
  [[nodiscard]] static ErrorCode set_text(TextLineList& list, const Lines& lines) {
    if (lines.empty()) return set_lines(list, Lines{std::string()});
    return set_lines(list, lines);
  }
  // A parameter list: TAVO's exact one, else the derived one (none: nil).
  [[nodiscard]] ErrorCode set_optional_lines(TextLineList& list, const std::optional<Lines>& derived, pugi::xml_node node,
                               std::string_view local) const {
    // set_lines instead of set_text: a parameter list may be empty, and must not gain the empty
    // line a symbol's text gets.
    if (auto exact = tavo_lines(node, local)) return set_lines(list, *exact);
    if (derived) return set_lines(list, *derived);
    free_lines(list);
    return kOk;
  }

  // --- symbols ------------------------------------------------------------

  [[nodiscard]] ErrorCode insert(TreeNode*& cursor, ObjectKind kind, TreeNode*& symbol) const {
    // The cursor goes through by reference, so that the next sibling is inserted where this
    // insertion leaves off; callers that still need a column's head must use it before inserting.
    return insert_imported_symbol(d_, cursor, kind, symbol);
  }

  // depth is 1 for the structogram's body and grows by one with each nested body. Testing it on
  // entry bounds the recursion through element, and a body one level too deep stops the import
  // even if it is empty. A null seq counts as an empty sequence.
  [[nodiscard]] ErrorCode sequence(pugi::xml_node seq, TreeNode*& cursor, int depth) {
    if (depth > kMaxSmdNesting) return kErrSmdTooDeep;
    for (pugi::xml_node el = seq.first_child(); el; el = el.next_sibling()) {
      if (el.type() != pugi::node_element) continue;
      if (ErrorCode code = element(el, cursor, depth); code != kOk) return code;
    }
    return kOk;
  }

  // The null node returned for a missing body is fine for sequence and label, which then find no
  // children and no attributes.
  pugi::xml_node body_of(pugi::xml_node el, std::string_view name) {
    pugi::xml_node body = el.child(name.data());
    if (!body) notes_.add(Loss::kMissingSequence, line_);
    return body;
  }

  // The size, rotation and exact text an element's TAVO attributes give.
  [[nodiscard]] ErrorCode common(pugi::xml_node el, StructObject& o, const Lines& text) {
    // Size and rotation are taken over even if the text failed; the code is handed on at the end.
    ErrorCode code = set_text(o.text, tavo_lines(el, kTavoText).value_or(text));
    read_real(el, kTavoSize, o.size);
    o.rotated = is_flag_set(tavo_value(el, kTavoRotated)) || is_flag_set(el.attribute(kRotated.data()).value());
    return code;
  }

  // Whether the element carries its exact texts in TAVO's attributes: what
  // its standard attributes lose then is no loss.
  void begin(pugi::xml_node node, std::string_view exact_attribute) {
    // Changes with every element begun further down, so a note that belongs to an outer element
    // needs a saved copy of the line.
    line_ = diagram_.line_of(node);
    exact_texts_ = static_cast<bool>(node.attribute(tavo_name(exact_attribute).c_str()));
  }

  // The symbol is inserted first and then filled through its object, its nested bodies last. A try
  // has no symbol and therefore branches off before the insertion.
  [[nodiscard]] ErrorCode element(pugi::xml_node el, TreeNode*& cursor, int depth) {
    begin(el, kTavoText);
    const std::string_view name = el.name();
    ObjectKind kind;
    if (name == kInstruction) {
      kind = tavo_value(el, kTavoKind) == kUndefinedKind ? ObjectKind::Undefined : ObjectKind::Statement;
    } else if (name == kCall) kind = ObjectKind::ProcedureCall;
    else if (name == kJump) kind = ObjectKind::Exit;
    else if (name == kAlternative) kind = ObjectKind::SimpleAlternative;
    else if (name == kCase) kind = ObjectKind::MultipleAlternative;
    else if (name == kParallel) kind = ObjectKind::Parallel;
    else if (name == kFor) kind = ObjectKind::CountedLoop;
    else if (name == kWhile || name == kForever) kind = ObjectKind::PreTestLoop;
    else if (name == kRepeat) kind = ObjectKind::PostTestLoop;
    else if (name == kTry) return try_element(el, cursor, depth);
    else {
      // The element is skipped together with everything inside it, and the import goes on with its
      // next sibling.
      notes_.add(Loss::kUnknownElement, line_);
      return kOk;
    }
    note_dropped(el);
    TreeNode* symbol = nullptr;
    ErrorCode code = insert(cursor, kind, symbol);
    if (code != kOk) return code;
    StructObject& o = *symbol->object;
    // Keeps this element's line for the notes of case_element and columns, since line_ moves on as
    // nested elements are begun.
    const long line = line_;

    switch (kind) {
      case ObjectKind::ProcedureCall: {
        const Lines text = standard_lines(el, kText);
        if ((code = common(el, o, text)) != kOk) return code;
        // Split from the standard text even where the symbol shows an exact one; call_part then
        // lets the exact name and parameters win.
        const CallText call = split_call_text(text, true);
        return call_part(el, *o.call(), call.name, call.params);
      }
      case ObjectKind::Exit: {
        const Lines text = standard_lines(el, kText);
        if ((code = common(el, o, text)) != kOk) return code;
        // The root's name marks an exit that leaves the whole structogram, an empty name any other
        // jump. An exit has no parameters derived from its text.
        return call_part(el, *o.call(), leaves_structogram(text, jumps_) ? root_name_ : std::string(), std::nullopt);
      }
      case ObjectKind::PreTestLoop:
      case ObjectKind::PostTestLoop: {
        // An endless loop becomes a pre-test loop with a fixed text; its own text attribute isn't
        // read, and its body lies under an element of its own name.
        const bool endless = name == kForever;
        if ((code = common(el, o, endless ? Lines{kEndlessText} : standard_lines(el, kText))) != kOk) return code;
        TreeNode* body = symbol->first_column;
        return sequence(body_of(el, endless ? kQForever : name == kWhile ? kQWhile : kQRepeat), body, depth + 1);
      }
      case ObjectKind::CountedLoop:
        if ((code = counted_loop(el, o)) != kOk) return code;
        {
          TreeNode* body = symbol->first_column;
          return sequence(body_of(el, kQFor), body, depth + 1);
        }
      case ObjectKind::SimpleAlternative: {
        if ((code = common(el, o, standard_lines(el, kText))) != kOk) return code;
        TreeNode* yes = symbol->first_column;
        TreeNode* no = yes->next_column;
        const pugi::xml_node yes_body = body_of(el, kQTrue);
        const pugi::xml_node no_body = body_of(el, kQFalse);
        // Labels come before the bodies: yes and no still point to the heads of their columns
        // here, while sequence uses them as cursors and moves them on.
        if ((code = label(yes_body, *yes->object, std::nullopt)) != kOk) return code;
        if ((code = label(no_body, *no->object, std::nullopt)) != kOk) return code;
        if ((code = sequence(yes_body, yes, depth + 1)) != kOk) return code;
        return sequence(no_body, no, depth + 1);
      }
      case ObjectKind::MultipleAlternative:
        return case_element(el, symbol, line, depth);
      case ObjectKind::Parallel: {
        if ((code = common(el, o, standard_lines(el, kText))) != kOk) return code;
        std::vector<pugi::xml_node> threads;
        // Takes direct children only, so the threads of a nested parallel stay with that one.
        for (pugi::xml_node q = el.child(kQPara.data()); q; q = q.next_sibling(kQPara.data())) threads.push_back(q);
        return columns(symbol, threads, {}, line, depth);
      }
      default:
        return common(el, o, standard_lines(el, kText));
    }
  }

  // Name, name size and parameter list of a call or an exit.
  [[nodiscard]] ErrorCode call_part(pugi::xml_node el, CallPart& call, std::string name, const std::optional<Lines>& params) {
    if (auto exact = tavo_string(el, kTavoName)) name = *exact;
    note_name_length(name);
    call.name.assign(name);
    read_real(el, kTavoNameSize, call.name_size);
    return set_optional_lines(call.params, params, el, kTavoParams);
  }

  [[nodiscard]] ErrorCode counted_loop(pugi::xml_node el, StructObject& o) {
    CountedLoopPart& loop = *o.counted();
    // The main and second text come from one of three sources: the counter attributes, the text
    // split by the for keywords, or the text just as written. Exact texts then replace either of
    // them.
    const std::string style = upper_case(el.attribute(kStyle.data()).value());
    Lines main;
    Lines second{""};
    Counter counter{standard_string(el, kCounterVar), standard_string(el, kStartValue),
                    standard_string(el, kEndValue), standard_string(el, kStepConst)};
    // A file that gives no style is treated like a counter loop.
    const bool counter_style = style == "COUNTER" || style.empty();
    // Without the counter's attributes its text tells the parts.
    if (counter_style && counter.variable.empty()) {
      // If the text can't be split, counter keeps its empty variable, and the loop is taken over
      // as written below.
      if (auto parsed = parse_for_text(standard_lines(el, kText), for_words_)) counter = *parsed;
    }
    const bool counting = counter_style && !counter.variable.empty();
    if (counting) {
      main = counter_main_text(counter);
      second = counter_second_text(counter, step_word_);
    } else {
      // Traversing or free-form loops have no counter parts, so their text stays whole and the
      // second text remains one empty line.
      main = standard_lines(el, kText);
    }
    ErrorCode code = common(el, o, main);
    if (code != kOk) return code;
    if ((code = set_text(loop.text2, tavo_lines(el, kTavoText2).value_or(second))) != kOk) return code;
    read_real(el, kTavoSize2, loop.size2);
    loop.rotated2 = is_flag_set(tavo_value(el, kTavoRotated2));
    return kOk;
  }

  // A branch label from the TAVO attributes of its sequence element.
  [[nodiscard]] ErrorCode label(pugi::xml_node seq, StructObject& o, const std::optional<std::string>& text) {
    ErrorCode code = kOk;
    // The exact label wins over the one from the case's text; with neither, the label the column
    // was created with stays.
    if (auto exact = tavo_lines(seq, kTavoText)) code = set_text(o.text, *exact);
    else if (text) code = set_text(o.text, Lines{*text});
    read_real(seq, kTavoSize, o.size);
    o.rotated = is_flag_set(tavo_value(seq, kTavoRotated));
    return code;
  }

  [[nodiscard]] ErrorCode case_element(pugi::xml_node el, TreeNode* symbol, long line, int depth) {
    Lines text = standard_lines(el, kText);
    // The first line is the question, the others are the labels of the branches, and they must be
    // copied before the text is cut to one line. From "x", "1", "2", "%" come the question "x" and
    // the labels "1", "2", "%".
    Lines labels(text.size() > 1 ? text.begin() + 1 : text.end(), text.end());
    if (text.size() > 1) text.resize(1);
    ErrorCode code = common(el, *symbol->object, text);
    if (code != kOk) return code;
    std::vector<pugi::xml_node> branches;
    for (pugi::xml_node q = el.child(kQCase.data()); q; q = q.next_sibling(kQCase.data())) branches.push_back(q);
    // A last line "%": no default branch; its empty branch is not shown.
    const bool had_default = !labels.empty() && labels.back() != "%";
    if (!labels.empty() && labels.back() == "%") {
      labels.pop_back();
      // With "%" taken off, the labels "1" and "2" face three branches. If the last branch has no
      // elements it goes too, leaving two and two; if it has content, "%" returns as its label so
      // that nothing in it is lost.
      if (branches.size() > labels.size()) {
        if (branches.back().find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; })) {
          labels.push_back("%");
        } else {
          branches.pop_back();
        }
      }
    }
    // A mismatch is only noted: columns pairs the two lists by index and fills up the shorter
    // side.
    if (labels.size() != branches.size()) notes_.add(Loss::kCaseBranches, line);
    // The export knows a default branch by its label only.
    if (had_default && !is_default_label(labels.back())) {
      notes_.add(Loss::kCaseDefault, line, labels.back());
    }
    return columns(symbol, branches, labels, line, depth);
  }

  // The columns of a CASE or PARALLEL, as the SMD reader makes them: the
  // three columns the symbol was made with give way to the file's; without
  // any it keeps one empty column.
  [[nodiscard]] ErrorCode columns(TreeNode* symbol, const std::vector<pugi::xml_node>& bodies, const Lines& labels, long line,
                    int depth) {
    const bool is_case = symbol->kind() == ObjectKind::MultipleAlternative;
    // Three labels with two branches give three columns, the last one empty. The other way round,
    // the surplus branch keeps the label it was created with. A parallel passes no labels, so its
    // bodies alone decide.
    std::size_t count = std::max(bodies.size(), is_case ? labels.size() : 0);
    if (count > static_cast<std::size_t>(kMaxColumns)) {
      notes_.add(Loss::kTooManyColumns, line);
      // The columns beyond the limit are left out with all they contain.
      count = kMaxColumns;
    }
    return replace_columns(d_, symbol, count, [&](std::size_t i, TreeNode* head) {
      const pugi::xml_node body = i < bodies.size() ? bodies[i] : pugi::xml_node();
      if (is_case) {
        // The label goes to the column's head, before the cursor that starts there moves on.
        ErrorCode code = label(body, *head->object, i < labels.size() ? std::optional<std::string>(labels[i]) : std::nullopt);
        if (code != kOk) return code;
      }
      TreeNode* cursor = head;
      return sequence(body, cursor, depth + 1);
    });
  }

  // try/catch/finally has no symbol of its own: statements "try",
  // "catch VAR" and "finally" stand before the parts, in the sequence.
  [[nodiscard]] ErrorCode try_element(pugi::xml_node el, TreeNode*& cursor, int depth) {
    note_dropped(el);
    notes_.add(Loss::kTryCatch, line_);
    std::string variable;
    // A variable spread over several lines is joined without a separator after each line has been
    // trimmed.
    for (const std::string& l : standard_lines(el, kText)) variable += std::string(trim(l));
    const std::pair<std::string, std::string_view> parts[] = {
        {"try", kQTry}, {variable.empty() ? "catch" : "catch " + variable, kQCatch}, {"finally", kQFinally}};
    for (const auto& [heading, part] : parts) {
      const pugi::xml_node body = el.child(part.data());
      const bool has_content = body.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
      // An empty finally gets no heading, whereas "try" and "catch" are written even if their
      // parts are empty. A text "e" with an empty finally thus gives "try", its statements, "catch
      // e" and its statements.
      if (part == kQFinally && !has_content) break;
      TreeNode* statement = nullptr;
      ErrorCode code = insert(cursor, ObjectKind::Statement, statement);
      // Each step runs only if the one before succeeded; statement in particular is null until
      // insert has made it.
      if (code == kOk) code = set_text(statement->object->text, Lines{heading});
      // The parts join the sequence, but the walk still goes one level
      // deeper: nested tries count against the limit too.
      if (code == kOk) code = sequence(body, cursor, depth + 1);
      if (code != kOk) return code;
    }
    return kOk;
  }

  SmdContext& context_;
  // Refers to the defaults inside context_, so changes to them are seen here.
  const SymbolDefaults& d_;
  const Diagram& diagram_;
  ImportNotes& notes_;
  JumpKeywords jumps_;
  ForKeywords for_words_;
  std::string step_word_ = "by";
  // Set by read before the walk begins, because exits anywhere in the body may need it.
  std::string root_name_;
  // Line of the element begun last, 0 if unknown; the notes take it from here.
  long line_ = 0;
  bool exact_texts_ = false;
};

// The program line and the settings block kept in the main diagram.
void apply_program_attributes(SmdContext& context, const Diagram& d) {
  const pugi::xml_node root = d.root;
  auto attribute = [&](std::string_view local) { return root.attribute((d.prefix + std::string(local)).c_str()); };
  // The program name is read on its own, so it is taken over even if the settings block is
  // missing.
  if (const pugi::xml_attribute program = attribute(kTavoProgram)) {
    context.program.program_name.assign(from_tavo_text(program.value()));
  }
  // The text factor serves as the sign that a settings block was written. Without it nothing below
  // may run, since a missing flag would read as false and overwrite the current setting.
  if (!attribute(kTavoTextFactor)) return;
  Settings& s = context.settings;
  PrinterSettings& p = context.printer;
  s.THCENTER = is_flag_set(attribute(kTavoTHCENTER).value());
  s.TVCENTER = is_flag_set(attribute(kTavoTVCENTER).value());
  s.DOFF = is_flag_set(attribute(kTavoDOFF).value());
  s.OBJ_OUT = is_flag_set(attribute(kTavoOBJ_OUT).value());
  // The attribute says that the preview is on, the setting that it is off, hence the negation.
  s.print_image_off = !is_flag_set(attribute(kTavoPreview).value());
  const std::pair<std::string_view, double*> reals[] = {
      {kTavoTextFactor, &s.text_factor},         {kTavoPrintScale, &p.print_scale_setting},
      {kTavoLineThickness, &p.line_thickness_factor}, {kTavoMarginLeft, &p.margin_left_mm},
      {kTavoMarginRight, &p.margin_right_mm},    {kTavoMarginTop, &p.margin_top_mm},
      {kTavoMarginBottom, &p.margin_bottom_mm},  {kTavoGap, &p.gap_mm}};
  for (const auto& [local, target] : reals) {
    double value = 0.0;
    // A value that is missing or can't be read keeps the current setting.
    if (text_to_real(attribute(local).value(), value)) *target = value;
  }
  const std::string_view fit = attribute(kTavoFitMode).value();
  for (int i = 0; i < 5; ++i) {
    // An unknown or missing mode matches none of the names and leaves the current one.
    if (fit == smd::kFitModeNames[i]) p.fit_mode = static_cast<FitMode>(i);
  }
  if (const pugi::xml_attribute page = attribute(kTavoNewPage)) p.one_per_page = is_flag_set(page.value());
  if (const pugi::xml_attribute font = attribute(kTavoCharFile)) {
    const std::string previous = s.font_file_name;
    s.font_file_name = std::string(cut(from_tavo_text(font.value()), kMaxFontFileNameLength));
    // If the font can't be loaded, name and font both go back to the previous one, so that the
    // settings don't name a font that isn't in use. Without a loader only the name is stored.
    if (context.load_font && context.load_font(s.font_file_name) != kOk) {
      s.font_file_name = previous;
      context.load_font(previous);
    }
  }
}

}  // namespace

bool is_nsd_file_name(const std::string& file_name) {
  // Case doesn't matter, so "A.nsd" and "a.NSD" both pass. The length test keeps substr from
  // starting before the beginning of a short name.
  return file_name.size() >= 4 && upper_case(std::string_view(file_name).substr(file_name.size() - 4)) == ".NSD";
}

// With as_new the files replace the program, otherwise they are added to it. Loading comes
// entirely before the first change, so a damaged file or a second main program ends the import
// with the old program untouched. An error while building comes too late for that: what was made
// until then stays.
ErrorCode import_nsd_files(SmdContext& context, const std::vector<std::string>& file_names, bool as_new) {
  std::vector<std::unique_ptr<Diagram>> diagrams;
  std::vector<Diagram*> order;
  Diagram* main = nullptr;
  for (const std::string& name : file_names) {
    // Held by pointer because main and order refer to the diagrams: as the vector grows, the
    // pointers move but the diagrams stay where they are.
    auto d = std::make_unique<Diagram>();
    d->file_name = name;
    if (ErrorCode code = load_diagram(*d); code != kOk) return code;
    if (d->type == DiagramType::kIncludable) {
      message_box(0, d->shown_name + "|ein Include-Diagramm hat in|SMD keinen Platz, es fehlt"_cp437, 1, "    OK");
      diagrams.push_back(std::move(d));
      continue;
    }
    if (d->type == DiagramType::kProgram) {
      if (main != nullptr) {
        show_damaged(*d, 0, "ein zweites Hauptprogramm|neben »"_cp437 + main->shown_name + "«"_cp437);
        return kErrNsdDamaged;
      }
      main = d.get();
    }
    order.push_back(d.get());
    diagrams.push_back(std::move(d));
  }
  if (order.empty()) {
    message_box(5, "Kein Diagramm zum Übernehmen"_cp437, 1, "    OK");
    return kErrNsdDamaged;
  }
  // A selection of subprograms alone still needs a main diagram, so the first file takes the part.
  if (main == nullptr) main = order.front();
  // TAVO's own diagrams carry the program line and the settings on the
  // program's main structogram, which need not be the first nor a program.
  Diagram* settings_source = main;
  for (Diagram* d : order) {
    if (d->root.attribute((d->prefix + std::string(kTavoProgram)).c_str())) {
      settings_source = d;
      break;
    }
  }
  // TAVO's positions give the order; of the others the main diagram comes
  // first, the rest in the order of the files.
  const auto place = [&](const Diagram* d) {
    // For files A without a position, B at 2, C at 1 and the main diagram without one, the order
    // is main, C, B, A. A main diagram that has a position is sorted by it like the others.
    return d->position != LONG_MAX ? d->position : d == main ? LONG_MIN : LONG_MAX;
  };
  // The sort must be stable, since all files without a position compare equal and would otherwise
  // lose their order.
  std::stable_sort(order.begin(), order.end(), [&](const Diagram* a, const Diagram* b) { return place(a) < place(b); });

  StructogramList& program = context.program;
  const SymbolDefaults& defaults = context.settings.symbol_defaults;
  TreeNode* old_main = nullptr;
  if (as_new) {
    if (ErrorCode code = clear_program_for_import(defaults, program, old_main); code != kOk) return code;
  }
  ErrorCode code = kOk;
  const Diagram* failed = nullptr;
  std::vector<TreeNode*> to_rename;
  for (Diagram* d : order) {
    ImportNotes notes;
    TreeNode* root = nullptr;
    code = DiagramReader(context, *d, notes).read(root);
    // As new, TAVO's own files keep their names as an SMD file does.
    if (root != nullptr && (!as_new || d->position == LONG_MAX)) to_rename.push_back(root);
    // Also runs for a structogram whose reading failed midway, so that the part kept in the
    // program gets its layout.
    if (root != nullptr) {
      program.active = root;
      // The main structogram lends the program its name unless another diagram carries the program
      // line; a program line in the main diagram itself overwrites it just below.
      if (as_new && d == main && settings_source == main) {
        program.program_name.assign(root->object->root()->name.view());
      }
      // Applied before the layout call, so that this structogram is laid out with the settings it
      // brought along.
      if (as_new && d == settings_source) apply_program_attributes(context, *d);
      if (context.layout) context.layout(root);
    }
    // Shown before the code is looked at: a failed file also tells what was lost up to that point.
    notes.show(d->shown_name);
    if (code != kOk) {
      failed = d;
      // The remaining files are given up, but the clearing up and renaming below still take place
      // for what has been read.
      break;
    }
  }
  // The old main structogram goes before the renaming, so that its name no longer clashes with a
  // newcomer's.
  if (as_new) {
    (void)delete_structogram(defaults, program, old_main);  // the old main structogram is in the list
    if (program.active == nullptr) program.active = program.first;
  }
  // Structograms are found by name: a diagram whose name is taken already
  // is renamed.
  for (TreeNode* root : to_rename) {
    // The name is part of the layout (the root's name line).
    if (rename_clashing_newcomer(program, root) && context.layout) context.layout(root);
  }
  if (as_new) {
    // A freshly imported program counts as unchanged, while files added to an existing one are a
    // change to it.
    program.modified = false;
  } else {
    mark_modified(program);
  }
  // Reported last, when the program is in order again; failed is set in the same branch that
  // leaves the loop with an error, so it isn't null here.
  if (code != kOk) report_error(reported_read_error(code), failed->file_name);
  return code;
}

}  // namespace tavo
