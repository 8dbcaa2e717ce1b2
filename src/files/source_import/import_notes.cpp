/*
 * Collects, for each kind of loss, the source lines an import could not carry over and turns them
 * into German messages. The losses come in one by one through add(); show() then has texts() build
 * the messages and puts each in a box of its own. A kind's enum value is also its index into the
 * array of line lists, so messages appear in enum order, not in the order the losses were met. The
 * one on dropped comments comes last.
 */
#include "files/source_import/import_notes.h"

#include "files/import_note_lines.h"
#include "platform/cp437.h"
#include "ui/dialogs.h"

namespace tavo::source_import {

namespace {

using namespace tavo::literals;

// The part of a message after its heading, with | between the lines of the box. kCount is the
// array's size and not a kind, so it ends in the empty text.
const char* loss_text(SourceLoss loss) {
  switch (loss) {
    case SourceLoss::kTry: return "try: Anweisungen »try«,|»except ...« bzw. »catch ...«|und »finally« vor ihren Teilen"_cp437;
    case SourceLoss::kWith: return "with, synchronized: eine|Anweisung mit dem Kopf vor|dem Inhalt"_cp437;
    case SourceLoss::kClassBody: return "Klassen: eine Anweisung mit|dem Kopf vor dem Inhalt, die|Methoden als Struktogramme|»Klasse.Name«"_cp437;
    case SourceLoss::kNestedFunction: return "eingebettete Funktionen: eine|Anweisung mit dem Kopf vor|dem Inhalt"_cp437;
    case SourceLoss::kLabel: return "Marken: eine Anweisung »Marke:«|vor der markierten Anweisung"_cp437;
    case SourceLoss::kLoopElse: return "else einer Schleife: eine|Anweisung »else:« nach|der Schleife"_cp437;
    case SourceLoss::kBlock: return "Blöcke ohne eigenes Sinnbild:|ihr Inhalt steht in der Folge"_cp437;
    case SourceLoss::kDecorators: return "Dekoratoren gibt es im|Struktogramm nicht, sie fehlen"_cp437;
    case SourceLoss::kFallThrough: return "ein Fall läuft in den nächsten|weiter: die Auswahl zeigt|das nicht"_cp437;
    case SourceLoss::kBreakInCase: return "break mitten in einem Fall|wird zum Aussprung aus der|Schleife"_cp437;
    case SourceLoss::kReplacedCharacters: return "Zeichen ohne CP437-Form|wurden ersetzt (sonst zu ?)"_cp437;
    case SourceLoss::kLongLines: return "Zeilen über 254 Zeichen|wurden gekürzt"_cp437;
    case SourceLoss::kLongNames: return "Namen über 32 Zeichen|wurden gekürzt"_cp437;
    case SourceLoss::kTooManyColumns: return "mehr als 64 Fälle:|die weiteren fehlen"_cp437;
    case SourceLoss::kCount: break;
  }
  return "";
}

}  // namespace

// The array has exactly kCount slots, so kCount itself must not be passed as a kind.
void SourceNotes::add(SourceLoss loss, long line) {
  note_line(lines_[static_cast<std::size_t>(loss)], line);
}

std::vector<std::string> SourceNotes::texts(const std::string& file_name) const {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::vector<long>& lines = lines_[i];
    if (lines.empty()) continue;
    std::string text = note_heading(file_name, lines);
    text += loss_text(static_cast<SourceLoss>(i));
    out.push_back(std::move(text));
  }
  if (dropped_comments_ > 0) {
    // A count of 1 gives "1 Kommentar fehlt:", a count of 3 gives "3 Kommentare fehlen:".
    out.push_back(file_name + "|" + std::to_string(dropped_comments_) +
                  (dropped_comments_ == 1 ? " Kommentar fehlt:" : " Kommentare fehlen:") +
                  "|das Struktogramm hat für|Kommentare keinen Platz"_cp437);
  }
  return out;
}

void SourceNotes::show(const std::string& file_name) const {
  for (const std::string& text : texts(file_name)) message_box(0, text, 1, "    OK");
}

}  // namespace tavo::source_import
