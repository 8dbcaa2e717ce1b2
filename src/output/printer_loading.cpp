/*
 * Installs the printer described by a definition file, or leaves no printer installed and tells
 * the user why. The entries are read into a local copy first and reach the active definition only
 * through setup_printer, so a half-read file never mixes with it. Type and file name are held in
 * both the printer state and the settings, and the code here updates them together. When the
 * settings have been read, the same loading path brings back the printer they name.
 */
#include "output/printer_loading.h"

#include "output/definition_reader.h"
#include "output/positioning.h"
#include "platform/cp437.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/dos_text_file.h"
#include "ui/boxes/box_layout.h"
#include "ui/dialogs.h"

namespace tavo {

using namespace tavo::literals;

namespace {

// Both copies of the type must change together; the file name and the remaining entries are left
// alone.
void no_printer(PrinterState& printer, PrinterSettings& settings) {
  printer.definition.printer_type = kNoPrinter;
  printer.definition.printer_ready = false;
  settings.printer_type = kNoPrinter;
}

// Directory and name of the file tried; a part that does not fit its field
// leaves that field as it was.
void remember_file(const std::string& path, PrinterState& printer, PrinterSettings& settings,
                   Directories& directories) {
  const SplitPath parts = split_path(path);
  if (parts.dir.size() <= kMaxDirectoryLength) directories.printers_dir = parts.dir;
  const std::string name = parts.name + parts.ext;
  // The limit of 12 is a full DOS name, eight characters, the dot and three more; a longer one
  // leaves both stored names unchanged.
  if (name.size() <= kPrinterFileNameLength) {
    printer.definition.printer_file_name = name;
    settings.printer_file_name = name;
  }
}

}  // namespace

bool load_printer_definition(const std::string& path, PrinterState& printer,
                             PrinterSettings& settings, Directories& directories) {
  DosTextReader reader;
  if (reader.open(path) != kOk) {
    no_printer(printer, settings);
    // The file's name takes the place of the empty line under the banner.
    message_box(5,
                "*********** FEHLER ***********|Datei nicht vorhanden oder|nicht gefunden!|"
                "TAVO.INI-Datei fehlerhaft?|" +
                    box_path_lines(path, 2),
                1, "    OK");
    return false;
  }
  DefinitionEntries entries;
  const int failed_line = read_definition_entries(reader, entries);
  // Fetched before the reader is closed and tested before failed_line, so a read failure is not
  // shown as a faulty line.
  const ErrorCode read_error = reader.error();
  reader.close();
  if (read_error != kOk) {
    // An endless device or a broken file: the old definition is gone all the same.
    no_printer(printer, settings);
    report_error(read_error, path);
    return false;
  }
  // Comes before the test of failed_line, so a file with a faulty entry is still remembered, while
  // one that could not be opened or read is not.
  remember_file(path, printer, settings, directories);
  if (failed_line > 0) {
    no_printer(printer, settings);
    message_box(5,
                "*********** FEHLER ***********||Im Druckerkonfigurationsfile in|Zeile " +
                    std::to_string(failed_line) + "!",
                1, "    OK");
    return false;
  }

  const ErrorCode code = setup_printer(entries, printer.definition);
  // The switches are only ever cleared here; a definition with a half density leaves the user's
  // choice as it is.
  if (entries.density_half_vertical == 0) settings.half_vertical = false;
  if (entries.density_half_horizontal == 0) settings.half_horizontal = false;
  settings.printer_type = printer.definition.printer_type;
  if (code != kOk) {
    no_printer(printer, settings);
    report_error(code);
    message_box(2,
                "*********** FEHLER ***********|Fehler im Druckerkonfigurations-|file!!||"
                "Kein Drucker installiert!",
                1, "    OK");
    return false;
  }
  return true;
}

void apply_printer_settings(PrinterState& printer, PrinterSettings& settings,
                            Directories& directories) {
  // Computed from the definition in place so far, and this value stays if no new one gets loaded.
  printer.left_offset = compute_left_offset(printer.definition, settings.margin_left_mm);
  // The stored type only decides whether to load at all; the type then used comes from the file.
  if (!is_printer_type(settings.printer_type)) {
    no_printer(printer, settings);
    return;
  }
  // The two parts are joined as they are, so printers_dir has to end with its separator.
  if (load_printer_definition(directories.printers_dir + settings.printer_file_name, printer, settings,
                              directories)) {
    // The new definition brings its own margins and densities, so the offset is computed again.
    printer.left_offset = compute_left_offset(printer.definition, settings.margin_left_mm);
  }
}

}  // namespace tavo
