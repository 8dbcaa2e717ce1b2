/*
 * Supplies fixed German wording as lists of screen lines, as a character set for input and as
 * short error messages. The source is UTF-8 while the screen takes one CP437 byte per cell, so a
 * literal with an umlaut, ß or another non-ASCII character needs the _cp437 suffix; pure ASCII
 * literals do without it. Nothing wraps these texts later: the line breaks and hyphens are set by
 * hand, and a changed word may mean setting the following lines anew.
 */
#include "install_texts.h"

#include "platform/cp437.h"

namespace tavo::installer {

using namespace tavo::literals;

std::vector<std::string> usage_lines() {
  return {"INSTALL [/MONO]",
          "   Installationsprogramm für den \"Graphischen Editor für Struktogramme\"."_cp437,
          "   /MONO schaltet auf Schwarz-Weiß-Darstellung um."_cp437};
}

std::vector<std::string> xcopy_help_lines() {
  return {"Der DOS-Befehl XCOPY.EXE erlaubt das Kopieren mehrerer Dateien incl.",
          "ihrer Unterverzeichnisse. Er ist im Lieferumfang von MS- oder PC-DOS",
          "enthalten. Der Zugriff erfolgt über die Environment- oder Umgebungs-"_cp437,
          "variable \"PATH\". Sie gibt an, welche Verzeichnisse durchsucht werden",
          "sollen, um den gewünschten Befehl zu finden."_cp437,
          "Diese Suche schlug auf Ihrem Rechner fehl. Wie die Änderung bzw. Er-"_cp437,
          "gänzung von \"PATH\" durchgeführt werden muß, schlagen Sie bitte in"_cp437,
          "Ihrem DOS-Handbuch nach."};
}

std::vector<std::string> comspec_help_lines() {
  return {"Die Umgebungsvariable \"COMSPEC\" legt fest, welcher Kommando-Prozessor",
          "beim Start von DOS verwendet wird. In dieser Installation wird sie",
          "dazu benötigt, um eine neue DOS-Shell zu starten und die Kopierbe-"_cp437,
          "fehle durchzuführen."_cp437,
          "Die Suche schlug auf Ihrem Rechner fehl. Wie die Änderung bzw. Er-"_cp437,
          "gänzung von CONFIG.SYS durchgeführt werden muß, schlagen Sie bitte in"_cp437,
          "Ihrem DOS-Handbuch nach."};
}

// The 13 lines are up to 74 characters wide. The area that clear_work_area empties has 16 rows of
// 77 columns, so there is little room for a longer text.
std::vector<std::string> optimisation_help_lines() {
  return {"TAVO kann auf zwei verschiedenen Arten arbeiten:",
          " - mit der Verwendung von Overlay-Technik und EMS und",
          " - ohne Overlay-Technik.",
          "Overlay-Technik bedeutet, daß ständig große Teile des Programmcodes aus-"_cp437,
          "gelagert sind und nur bei Bedarf geladen werden. Vorteil: viel freier",
          "Speicher; Nachteil: Zeitverlust durch ständige Ladeoperationen."_cp437,
          "Die Overlay-Version von TAVO unterstützt zusätzlich EMS, so daß die aus-"_cp437,
          "gelagerten Teile nur aus dem Speicher und nicht von Disk geholt werden",
          "müssen. Vorteil: Geschwindigkeitssteigerung."_cp437,
          "Verwenden Sie die, auf maximalen Speicher orientierte, Overlay-Version von",
          "TAVO dann, wenn Sie mindestens 300KB EMS oder eine schnelle Festplatte",
          "oder einen schnellen Rechner besitzen.",
          "Eine nachträgliche Uminstallation ist jederzeit möglich!"_cp437};
}

// Only capitals are listed because installer_input upper-cases a typed character before it looks
// it up here. Blank, slash and double quote are not in the set, so they cannot be typed where it
// is used.
std::string target_characters() {
  return "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&'()*-.:?\\^_`{}~@ÄÖÜ±"_cp437;
}

// The longest text, that of code 10, has 31 characters and so fits a message box line of 33. An
// unlisted code gives an empty string, which the caller has to expect.
std::string dos_error_text(int code) {
  switch (code) {
    case 2: return "Datei nicht gefunden";
    case 3: return "Suchweg nicht gefunden";
    case 5: return "Zugriff verweigert";
    case 6: return "Handle ungültig"_cp437;
    case 8: return "Nicht genügend Speicher"_cp437;
    case 10: return "Ungültige Environment-Variablen"_cp437;
    case 11: return "Ungültiges Befehlsformat"_cp437;
    case 18: return "Keine weiteren Dateieinträge"_cp437;
    case 101: return "Datenträger voll"_cp437;  // a write that found no room
    default: return {};
  }
}

}  // namespace tavo::installer
