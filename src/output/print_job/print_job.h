#pragma once
// The print job: one structogram, all of them or the selected ones on the
// active printer definition, with the fitting, the positioning on the
// sheet, the page breaks, the division into layers and columns, and the
// raster, plot or image output. Questions and progress go through the
// current Dialogs; the keyboard through the two polls.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "config/directories.h"
#include "config/printer_settings.h"
#include "config/settings.h"
#include "model/structogram_list.h"
#include "output/printer_state.h"
#include "render/drawing/draw_context.h"
#include "render/drawing/output_state.h"
#include "render/fonts/text_size.h"
#include "render/fonts/vector_font.h"
#include "render/layout/layout_context.h"

namespace tavo {

// What the job asks of the program around it; each may be empty.
struct PrintJobHooks {
  std::function<void()> show_free_memory;        // the main screen's status field
  std::function<void(bool busy)> busy_cursor;    // around laying out all structograms
  // The status line's size field for the structogram a question is about
  // (laid out for print), and for the active one again afterwards (nullptr).
  std::function<void(const TreeNode* root)> show_dimensions;
  // Loads the job's vector font (a file of the font directory) into the
  // job's font and reports its own failure; empty: the job reads the file
  // and reports 2002.
  std::function<ErrorCode(const std::string& file_name)> load_font;
};

// Everything one job reads and changes, by reference to the application's
// state structs. `error` is the job error code of the running job.
struct PrintJob {
  PrinterState& printer;
  PrinterSettings& settings;
  Settings& system;
  Directories& directories;
  StructogramList& program;
  VectorFont& font;
  TextSizeState& text_size;
  OutputState& output;
  KeyboardPoll keyboard{};   // between groups of rows (ESC and the abort question)
  DrawKeys keys{};           // while drawing (ESC aborts the drawing)
  PortQuestion question{};   // the port's error question; empty: an error aborts
  PrintJobHooks hooks{};
  ErrorCode error = kOk;
};

// Runs a whole job from the print icon (false, false) or the stack window
// (true, true when something is selected) and reports its own errors.
void print_structograms(PrintJob& job, bool without_question, bool selected_only);

// Every structogram to print, in list order, each laid out for print first;
// stops at job_aborted or an error. The result of the last print_one.
bool print_all(PrintJob& job, bool without_question, bool selected_only);

// Prints one laid-out structogram. True when it needed more than one sheet
// and so ended with a page eject; false otherwise and when it was skipped.
bool print_one(PrintJob& job, TreeNode* root, std::string_view name);

// The scale decision of the running structogram (sizes exchanged when
// rotated); asks the question of FRAGE. Sets output.print_scale and the
// left margin with its left offset. True: do not print this one.
bool fit_check(PrintJob& job, TreeNode* root, std::string_view name, double layout_width, double layout_height);

// The layout's view of the job: the print image on and the page of the
// active definition.
PageGeometry page_geometry(const PrinterDefinition& definition);

// Lays out one structogram as the print sees it: the print image on, the
// page of the active definition, the print magnification.
[[nodiscard]] ErrorCode layout_for_print(PrintJob& job, TreeNode* root);

// Whether `root` would be printed by print_all with these arguments.
bool chosen_for_print(const TreeNode* root, bool without_question, bool selected_only);

}  // namespace tavo
