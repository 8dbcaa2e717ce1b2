/*
 * Turns the text of a printer definition into a usable printer definition in two stages. Reading
 * goes strictly forward: each entry comes from the next line that is not a comment, is matched by
 * key word and stored, and the first mismatch ends the reading with the current line's number. The
 * reader's position and the line counter are the state behind this, so entries must be asked for
 * in the order the format gives them. The set-up then checks the stored entries for length and
 * zero values, copies them, and marks the printer ready as its last act.
 */
#include "output/definition_reader.h"

#include <optional>

#include "model/strings.h"
#include "output/control_sequence.h"
#include "output/output_errors.h"
#include "platform/cp437.h"
#include "platform/dos/dos_text_file.h"

namespace tavo {

using namespace tavo::literals;

namespace {

constexpr std::size_t kMaxLineLength = 255;

// The file's lines with their count; a line past the end reads as empty and
// is counted too, so a missing entry is reported at the line it should have
// stood on.
class LineSource {
 public:
  explicit LineSource(DosTextReader& reader) : reader_(reader) {}

  bool at_end() { return reader_.at_end(); }

  std::string next() {
    // Counting before reading gives the first line the number 1, so a failed line cannot be
    // mistaken for the 0 that read_definition_entries returns on success.
    ++line_number_;
    std::string line;
    // An empty line holds no key word, so a keyed entry read past the end fails without an end
    // test of its own.
    if (reader_.at_end() || reader_.read_line(line, kMaxLineLength) != kOk) line.clear();
    return line;
  }

  // The next entry line: comments are skipped, except a comment on the last
  // line of the file, which is taken as the entry.
  std::string next_entry() {
    // A blank line is not skipped as a comment is: it is taken as the entry, and a keyed entry
    // then fails on it.
    std::string line = next();
    while (!line.empty() && line.front() == ';' && !at_end()) line = next();
    return line;
  }

  int line_number() const { return line_number_; }

 private:
  DosTextReader& reader_;
  int line_number_ = 0;
};

// One entry's key words; the line matches when either occurs in its upper
// case.
struct Keys {
  std::string_view german;
  std::string_view english;
  std::string_view other = {};
};

bool has_key(std::string_view upper_line, const Keys& keys) {
  for (std::string_view key : {keys.german, keys.english, keys.other}) {
    // An unused key has to be left out, because find reports an empty text at position 0 of any
    // line and so would match everything.
    if (!key.empty() && upper_line.find(key) != std::string_view::npos) return true;
  }
  return false;
}

// The text after the first colon; nothing when the line has no colon.
std::optional<std::string_view> value_of(std::string_view line) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  // Later colons and the blanks right after the first one stay in the value;
  // parse_definition_number trims leading blanks, while a sequence keeps them as data.
  return line.substr(colon + 1);
}

class EntryReader {
 public:
  explicit EntryReader(DosTextReader& reader) : lines_(reader) {}

  int failed_line() const { return lines_.line_number(); }

  // The next entry line with its upper case, when it holds one of the keys.
  bool keyed(const Keys& keys, std::string& line, std::string& upper) {
    line = lines_.next_entry();
    upper = upper_case(line);
    return has_key(upper, keys);
  }

  bool number(const Keys& keys, std::uint16_t& value) {
    std::string line;
    std::string upper;
    if (!keyed(keys, line, upper)) return false;
    const auto text = value_of(upper);
    return text && parse_definition_number(*text, value);
  }

  bool sequence(const Keys& keys, std::string& value) {
    std::string line;
    std::string upper;
    if (!keyed(keys, line, upper)) return false;
    // Taken from the line as written, since upper-casing would change the letters within the
    // sequence.
    const auto text = value_of(line);
    if (!text) return false;
    auto decoded = decode_sequence(*text);
    if (!decoded) return false;
    value = std::move(*decoded);
    return true;
  }

  std::string any_line() { return lines_.next_entry(); }

 private:
  LineSource lines_;
};

}  // namespace

std::uint8_t type_from_line(std::string_view upper_line) {
  static constexpr std::array<Keys, 7> kTypeNames = {{
      {"LASER-DRUCKER", "LASER PRINTER"},
      {"24-NADEL-DRUCKER", "24 PIN DOT MATRIX PRINTER"},
      {"9-NADEL-DRUCKER", "9  PIN DOT MATRIX PRINTER"},
      {"PLOTTER", "PLOTTER"},
      {"POSTSCRIPT", "POSTSCRIPT"},
      {"PCX", "PCX"},
      {"TIFF", "TIFF"},
  }};
  // The row index is the type number, so a line naming PCX gives 5; reordering the rows would
  // renumber the types.
  for (std::size_t type = 0; type < kTypeNames.size(); ++type) {
    if (has_key(upper_line, kTypeNames[type])) return static_cast<std::uint8_t>(type);
  }
  // Tested only after the seven, so that no line that names one of them
  // reads as anything else.
  if (has_key(upper_line, Keys{"PDF FILE", "PDF FILE"})) return kTypePdf;
  return kNoPrinter;
}

bool parse_definition_number(std::string_view text, std::uint16_t& value) {
  text = trim_left(text);
  if (text.empty()) return false;
  unsigned long result = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    result = result * 10 + static_cast<unsigned long>(c - '0');
    // Testing after each digit keeps the result at 655359 at most, so no length of text can
    // overflow it. For 65536 the loop passes 6553 and fails on the last digit. A trailing blank
    // fails as a non-digit.
    if (result > 0xFFFF) return false;
  }
  value = static_cast<std::uint16_t>(result);
  return true;
}

int read_definition_entries(DosTextReader& reader, DefinitionEntries& e) {
  EntryReader in(reader);
  std::string line;
  std::string upper;

  if (!in.keyed({"TYP", "TYPE"}, line, upper)) return in.failed_line();
  e.printer_type = type_from_line(upper);
  if (e.printer_type == kNoPrinter) return in.failed_line();

  if (!in.keyed({"NAME", "NAME"}, line, upper)) return in.failed_line();
  // A name line without a colon is accepted and gives an empty name, where a number or sequence
  // entry would fail.
  e.name_line_1 = std::string(cut(value_of(line).value_or(std::string_view()), kNameLineLength));
  // No key is tested here, so whatever entry line follows is taken whole, even an empty one.
  e.name_line_2 = std::string(cut(in.any_line(), kNameLineLength));

  // The chain stops at the first entry that fails, which leaves the line counter on that entry's
  // line; the fields read before it keep their new values.
  const bool numbers_ok = in.number({"BREITE", "WIDTH"}, e.page_width) &&
                          in.number({"HÖHE"_cp437, "HEIGHT"}, e.page_height) &&
                          in.number({"RAND_OBEN", "UPPER MARGIN"}, e.margin_top) &&
                          in.number({"RAND_UNTEN", "LOWER MARGIN"}, e.margin_bottom) &&
                          in.number({"RAND_LINKS", "LEFT  MARGIN"}, e.margin_left) &&
                          in.number({"RAND_RECHTS", "RIGHT MARGIN"}, e.margin_right);
  if (!numbers_ok) return in.failed_line();

  const bool sequences_ok =
      in.sequence({"RESET", "RESET"}, e.reset_seq) &&
      in.sequence({"RANDX", "MARGINX"}, e.margin_x_seq) &&
      in.sequence({"RANDY", "MARGINY"}, e.margin_y_seq) &&
      in.sequence({"VOLL VERTIKAL", "FULL VERTICAL"}, e.full_vertical_seq) &&
      in.sequence({"HALB VERTIKAL", "HALF VERTICAL"}, e.half_vertical_seq) &&
      in.sequence({"VOLL HORIZONTAL", "FULL HORIZONTAL"}, e.full_horizontal_seq) &&
      in.sequence({"HALB HORIZONTAL", "HALF HORIZONTAL"}, e.half_horizontal_seq) &&
      in.sequence({"GRAFIK ENDE", "END GRAPHICS"}, e.end_graphics_seq) &&
      in.sequence({"NEUE SEITE", "NEW PAGE", "END GRAPHICS"}, e.new_page_seq);
  if (!sequences_ok) return in.failed_line();

  // A density label contains the label of its sequence, as DICHTE VOLL VERTIKAL contains VOLL
  // VERTIKAL, so the fixed order is what tells the two kinds of entry apart.
  const bool densities_ok =
      in.number({"DICHTE VOLL VERTIKAL", "DENSITIY FULL VERTICAL", "DENSITY FULL VERTICAL"}, e.density_full_vertical) &&
      in.number({"DICHTE HALB VERTIKAL", "DENSITIY HALF VERTICAL", "DENSITY HALF VERTICAL"}, e.density_half_vertical) &&
      in.number({"DICHTE VOLL HORIZONTAL", "DENSITIY FULL HORIZONTAL", "DENSITY FULL HORIZONTAL"}, e.density_full_horizontal) &&
      in.number({"DICHTE HALB HORIZONTAL", "DENSITIY HALF HORIZONTAL", "DENSITY HALF HORIZONTAL"}, e.density_half_horizontal) &&
      in.number({"DICHTE RAND", "MARGIN DENSITY"}, e.margin_density);
  if (!densities_ok) return in.failed_line();

  if (!in.keyed({"EXTENSION", "EXTENSION"}, line, upper)) return in.failed_line();
  // Reading from the upper-cased line stores the mask in capitals however the file spells it.
  const auto mask = value_of(upper);
  if (!mask) return in.failed_line();
  const std::string_view trimmed = trim(*mask);
  e.output_mask = trimmed.empty() ? std::string("*.OUT") : std::string(cut(trimmed, kOutputMaskLength));
  return 0;
}

ErrorCode setup_printer(const DefinitionEntries& e, PrinterDefinition& d) {
  // Cleared before the first check, so that an early return leaves the definition marked as not
  // ready while its fields may be part new, part old.
  d.printer_type = kNoPrinter;
  d.printer_ready = false;

  // The sequences were decoded on reading; here each must fit its field.
  struct SequenceCheck {
    const std::string& value;
    std::string& target;
    std::size_t limit;
    ErrorCode code;
  };
  const SequenceCheck checks[] = {
      {e.reset_seq, d.reset_seq, kLongSequenceLength, kErrDefResetSequence},
      {e.end_graphics_seq, d.end_graphics_seq, kShortSequenceLength, kErrDefResetSequence},
      {e.margin_x_seq, d.margin_x_seq, kShortSequenceLength, kErrDefMarginXSequence},
      {e.margin_y_seq, d.margin_y_seq, kShortSequenceLength, kErrDefMarginYSequence},
      {e.full_vertical_seq, d.full_vertical_seq, kShortSequenceLength, kErrDefFullVerticalSequence},
      {e.half_vertical_seq, d.half_vertical_seq, kShortSequenceLength, kErrDefHalfVerticalSequence},
      {e.full_horizontal_seq, d.full_horizontal_seq, kShortSequenceLength, kErrDefFullHorizontalSequence},
      {e.half_horizontal_seq, d.half_horizontal_seq, kShortSequenceLength, kErrDefHalfHorizontalSequence},
      {e.new_page_seq, d.new_page_seq, kLongSequenceLength, kErrDefNewPageSequence},
  };
  for (const SequenceCheck& check : checks) {
    // A sequence of exactly the limit still fits. When several are too long, the order of the
    // table decides which code is returned.
    if (check.value.size() > check.limit) return check.code;
    check.target = check.value;
  }

  d.density_full_vertical = e.density_full_vertical;
  d.density_half_vertical = e.density_half_vertical;
  d.density_full_horizontal = e.density_full_horizontal;
  d.density_half_horizontal = e.density_half_horizontal;
  d.margin_density = e.margin_density;
  if (d.density_full_vertical == 0 || d.density_full_horizontal == 0) return kErrDefFullDensityZero;

  d.page_width = e.page_width;
  d.page_height = e.page_height;
  d.margin_top = e.margin_top;
  d.margin_bottom = e.margin_bottom;
  d.margin_left = e.margin_left;
  d.margin_right = e.margin_right;
  if (d.page_width == 0) return kErrDefPageWidthZero;
  if (d.page_height == 0) return kErrDefPageHeightZero;

  d.name_line_1 = e.name_line_1;
  d.name_line_2 = e.name_line_2;
  d.output_mask = e.output_mask;
  d.printer_type = e.printer_type;
  d.printer_ready = true;
  return kOk;
}

}  // namespace tavo
