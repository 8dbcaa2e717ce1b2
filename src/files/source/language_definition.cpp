/*
 * Reads a language definition, a list of 19 values on separate lines, from a file or from a
 * string. DosLines and TextLines offer the same next() and at_end(), so read_values works on
 * either; it takes its lines through next_value, which drops comments. The result is built in a
 * local definition and handed over only when all required values were there. single_template_slot
 * then tells which template belongs to a symbol kind.
 */
#include "files/source/language_definition.h"

#include "model/strings.h"
#include "platform/dos/dos_text_file.h"

namespace tavo {

namespace {

// One mask, the 17 templates and the repeat-prefix flag; this must change together with
// kTemplateCount.
constexpr int kValueCount = 19;
// Values up to this line must be followed by another line of the file.
constexpr int kLastFollowedValue = 14;
constexpr int kLastRequiredValue = 18;
constexpr std::size_t kMaxTemplateLength = 255;

class DosLines {
 public:
  explicit DosLines(DosTextReader& in) : in_(in) {}
  bool next(std::string& line) {
    line.clear();
    if (in_.at_end()) return false;
    // A read error ends the lines just as the end of the file does; read_language_definition tells
    // the two apart through in.error().
    return in_.read_line(line, kMaxTemplateLength) == kOk;
  }
  bool at_end() { return in_.at_end(); }

 private:
  DosTextReader& in_;
};

// DOS text rules over a string: CR, CR LF or LF end a line, 26 ends the text.
class TextLines {
 public:
  // Without a character 26, find gives npos and substr keeps the whole text. Only a view is held,
  // so the text must outlive this object.
  explicit TextLines(std::string_view text) : text_(text.substr(0, text.find('\x1A'))) {}
  bool next(std::string& line) {
    line.clear();
    if (at_end()) return false;
    const std::size_t end = text_.find_first_of("\r\n", pos_);
    const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
    // What lies beyond 255 characters is dropped, not carried to the next line, because pos_ moves
    // on to the real line end.
    line.assign(text_.substr(pos_, std::min(stop - pos_, kMaxTemplateLength)));
    pos_ = stop;
    // Two separate checks take CR LF as one line end: in "A\r\nB" pos_ goes from 1 to 3. A line
    // end at the very end of the text opens no further empty line.
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return true;
  }
  bool at_end() const { return pos_ >= text_.size(); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The next value line: comments and the empty lines after them are passed
// over. False at the end of the file.
template <typename Lines>
bool next_value(Lines& lines, std::string& value) {
  // Stays set until a value is found, so ";x", "", "", "*.PAS" gives "*.PAS". An empty line with
  // no comment before it is returned as a value, which read_values refuses for a required one.
  bool after_comment = false;
  while (lines.next(value)) {
    if (!value.empty() && value.front() == ';') {
      after_comment = true;
    } else if (!(value.empty() && after_comment)) {
      return true;
    }
  }
  value.clear();
  return false;
}

template <typename Lines>
bool read_values(Lines& lines, LanguageDefinition& definition) {
  LanguageDefinition read;
  std::string value;
  for (int number = 1; number <= kValueCount; ++number) {
    const bool got = next_value(lines, value);
    if (number <= kLastRequiredValue) {
      if (!got || value.empty()) return false;
      if (number <= kLastFollowedValue && lines.at_end()) return false;
    }
    if (number == 1) {
      read.output_mask = std::string(cut(value, kMaxOutputMaskLength));
    } else if (number <= kLastRequiredValue) {
      // Value 2 goes to slot 0 (kPrologue) and value 18 to slot 16 (kParallelColumn), so the order
      // of TemplateSlot is the order of the file.
      read.templates[static_cast<std::size_t>(number - 2)] = value;
    } else {
      // The flag may be missing altogether; that counts as false, not as an error.
      read.repeat_prefix = got && upper_case(value) == "JA";
    }
  }
  definition = std::move(read);
  return true;
}

}  // namespace

// `slot` is set only when the result is true; on false the caller's value stays.
bool single_template_slot(ObjectKind kind, TemplateSlot& slot) {
  switch (kind) {
    case ObjectKind::Undefined: slot = TemplateSlot::kUndefined; return true;
    case ObjectKind::Root: slot = TemplateSlot::kRoot; return true;
    case ObjectKind::Statement: slot = TemplateSlot::kStatement; return true;
    case ObjectKind::ProcedureCall: slot = TemplateSlot::kProcedureCall; return true;
    case ObjectKind::Exit: slot = TemplateSlot::kExit; return true;
    case ObjectKind::PreTestLoop: slot = TemplateSlot::kPreTestLoop; return true;
    case ObjectKind::PostTestLoop: slot = TemplateSlot::kPostTestLoop; return true;
    case ObjectKind::CountedLoop: slot = TemplateSlot::kCountedLoop; return true;
    case ObjectKind::SimpleAlternative: slot = TemplateSlot::kSimpleAlternative; return true;
    case ObjectKind::IfBranchLabel: slot = TemplateSlot::kIfBranchLabel; return true;
    default: return false;
  }
}

bool read_language_definition(const std::string& file_name, LanguageDefinition& definition) {
  DosTextReader in;
  if (in.open(file_name) != kOk) return false;
  DosLines lines(in);
  // A definition that could not be read to its end is no definition.
  return read_values(lines, definition) && in.error() == kOk;
}

bool parse_language_definition(std::string_view text, LanguageDefinition& definition) {
  TextLines lines(text);
  return read_values(lines, definition);
}

}  // namespace tavo
