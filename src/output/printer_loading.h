#pragma once
// Loading a printer definition file with its messages, and the follow-ups of
// reading the printer settings file.
#include <string>

#include "config/directories.h"
#include "config/printer_settings.h"
#include "output/printer_state.h"

namespace tavo {

// Reads and sets up the definition at `path`. Failures show their message
// and leave no printer installed (type 7). When the file could be opened its
// directory becomes `printers_dir` and its name `printer_file_name`, also
// after a failure. The half switches are cleared where the definition offers
// no half density. True when the printer is ready.
bool load_printer_definition(const std::string& path, PrinterState& printer,
                             PrinterSettings& settings, Directories& directories);

// After the printer settings file was read: the left offset from the new left
// margin, then the named definition from `printers_dir` unless the settings
// say no printer, so that the printer chosen last is active again.
void apply_printer_settings(PrinterState& printer, PrinterSettings& settings,
                            Directories& directories);

}  // namespace tavo
