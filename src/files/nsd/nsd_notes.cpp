/*
 * Gathers the losses of an import and words them for message boxes. Each loss's enum value is the
 * index into two parallel arrays, one of line numbers and one of details, filled by add(). texts()
 * walks them in enum order and builds one text for each kind that has lines, and show() puts these
 * on screen one after the other.
 */
#include "files/nsd/nsd_notes.h"

#include <algorithm>

#include "files/import_note_lines.h"
#include "platform/cp437.h"
#include "ui/boxes/box_layout.h"
#include "ui/dialogs.h"

namespace tavo::nsd {

namespace {

using namespace tavo::literals;

constexpr auto kBoxLines = static_cast<std::size_t>(kBoxMaxLines);
constexpr auto kBoxChars = static_cast<std::size_t>(kBoxLineChars);

// The "|" separates box lines, so a longer text here leaves fewer lines for the details. A new
// kind of loss needs its case, else its box shows the heading alone.
const char* loss_text(Loss loss) {
  switch (loss) {
    case Loss::kComments: return "Kommentare gibt es in SMD|nicht, sie fehlen"_cp437;
    case Loss::kColours: return "Farben gibt es in SMD nicht,|sie fehlen"_cp437;
    case Loss::kDisabled: return "Abschalten gibt es in SMD nicht,|die Elemente sind eingeschaltet"_cp437;
    case Loss::kReplacedCharacters: return "Zeichen ohne CP437-Form|wurden zu ?"_cp437;
    case Loss::kLongLines: return "Zeilen über 254 Zeichen|wurden gekürzt"_cp437;
    case Loss::kLongNames: return "Namen über 32 Zeichen|wurden gekürzt"_cp437;
    case Loss::kTryCatch: return "try/catch/finally: Anweisungen|\"try\", \"catch\", \"finally\"|vor ihren Teilen"_cp437;
    case Loss::kUnknownElement: return "unbekannte Elemente|wurden übergangen"_cp437;
    case Loss::kMissingSequence: return "fehlende Folgen (children,|qTrue ...) wurden leer angelegt"_cp437;
    case Loss::kCaseBranches: return "Fälle und Zweige einer Auswahl|passen nicht zusammen"_cp437;
    case Loss::kTooManyColumns: return "mehr als 64 Spalten:|die weiteren fehlen"_cp437;
    case Loss::kResultTypes: return "der Ergebnistyp der Kopfzeile|fehlt in TAVO:"_cp437;
    case Loss::kKeywords: return "eigene Schlüsselwörter kennt|TAVO nicht, sie fehlen:"_cp437;
    case Loss::kCaseDefault: return "Sonst-Zweig nicht erkannt,|im NSD-Export ein Fall:"_cp437;
    case Loss::kInvalidUtf8: return "ungültige UTF-8- oder UTF-16-|Bytes wurden zu ?"_cp437;
    case Loss::kCount: break;
  }
  return "";
}

}  // namespace

void ImportNotes::add(Loss loss, long line) {
  note_line(lines_[static_cast<std::size_t>(loss)], line);
}

// Goes through the other add() because empty() and texts() judge by the line numbers; a detail
// stored without one would not be shown. A repeated detail is kept once, in the place where it
// first came.
void ImportNotes::add(Loss loss, long line, const std::string& detail) {
  add(loss, line);
  std::vector<std::string>& details = details_[static_cast<std::size_t>(loss)];
  if (std::find(details.begin(), details.end(), detail) == details.end()) details.push_back(detail);
}

bool ImportNotes::empty() const {
  for (const auto& lines : lines_) {
    if (!lines.empty()) return false;
  }
  return true;
}

std::vector<std::string> ImportNotes::texts(const std::string& file_name) const {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::vector<long>& lines = lines_[i];
    if (lines.empty()) continue;
    std::string text = note_heading(file_name, lines);
    text += loss_text(static_cast<Loss>(i));
    // The details take the box's remaining lines, the last of them
    // counting the rest when they do not all fit.
    const std::vector<std::string>& details = details_[i];
    // One more line than there are separators, the heading's included.
    const auto used = static_cast<std::size_t>(std::count(text.begin(), text.end(), '|') + 1);
    const std::size_t room = used < kBoxLines ? kBoxLines - used : 0;
    // When the details do not fit, one line is kept back for the count: with 3 lines left and 5
    // details, 2 are shown and the last line reads "+3". With no line left, neither details nor
    // count appear.
    const std::size_t shown = details.size() <= room ? details.size() : (room > 0 ? room - 1 : 0);
    // Each detail is cut to the width of one box line.
    for (std::size_t n = 0; n < shown; ++n) text += "|" + details[n].substr(0, kBoxChars);
    if (shown < details.size() && room > 0) text += "|+" + std::to_string(details.size() - shown);
    out.push_back(std::move(text));
  }
  return out;
}

void ImportNotes::show(const std::string& file_name) const {
  for (const std::string& text : texts(file_name)) message_box(0, text, 1, "    OK");
}

}  // namespace tavo::nsd
