// tavo-cli print IN.SMD DEVICE.PRT OUT [--active NAME] [--scale S] [--fit MODE]
//   [--margins L,R,T,B] [--half-vertical] [--half-horizontal] [--one-per-page] [--gap MM]
// The editor's print job on the definition DEVICE.PRT, redirected to OUT.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/option_table.h"
#include "cli/cli_state.h"
#include "cli/command.h"
#include "cli/file_names.h"
#include "cli/program_input.h"
#include "output/print_job/print_job.h"
#include "output/print_job/print_output_file.h"
#include "output/positioning.h"
#include "output/printer_loading.h"
#include "platform/cp437.h"
#include "render/fonts/screen_line.h"

namespace tavo::cli {

using namespace tavo::literals;

namespace {

// What the command line gave. An empty optional or a false flag means "not given", and apply_flags
// then leaves that printer setting as it is.
struct PrintOptions {
  std::optional<std::string> active;  // UTF-8
  std::optional<double> scale;
  std::optional<FitMode> fit;
  std::optional<std::vector<double>> margins;
  bool half_vertical = false;
  bool half_horizontal = false;
  bool one_per_page = false;
  std::optional<double> gap;
};

// The position in kNames is cast to FitMode, so the two orders must agree: "FRAGE" at index 2
// gives the FitMode of value 2. The match is exact, capitals included, and an unlisted name gives
// nullopt.
std::optional<FitMode> fit_mode_named(const std::string& name) {
  static constexpr const char* kNames[] = {"NIE", "BLATT", "FRAGE", "AUTO", "IMMER"};
  for (int i = 0; i < 5; ++i) {
    if (name == kNames[i]) return static_cast<FitMode>(i);
  }
  return std::nullopt;
}

const CommandLine<PrintOptions> kLine{
    "print",
    {"IN.SMD", "DEVICE.PRT", "OUT"},
    "the print job redirected to OUT",
    {
        {"--active", "NAME", "only this structogram",
         [](PrintOptions& o, const std::string& v) {
           o.active = v;
           return std::string();
         }},
        {"--scale", "S", "the print magnification, 0.01 to 99.99",
         [](PrintOptions& o, const std::string& v) { return take_print_scale(v, o.scale); }},
        {"--fit", "NIE|BLATT|FRAGE|AUTO|IMMER", "when the magnification is fitted to the sheet",
         [](PrintOptions& o, const std::string& v) {
           // An unknown name leaves the optional empty, which the next line turns into the error
           // text; an empty text means the value was taken.
           o.fit = fit_mode_named(v);
           return o.fit ? std::string() : "unknown fit mode " + v;
         }},
        {"--margins", "L,R,T,B", "the margins in mm",
         [](PrintOptions& o, const std::string& v) { return take_margins(v, o.margins); }},
        {"--half-vertical", nullptr, "half the vertical density",
         [](PrintOptions& o, const std::string&) {
           o.half_vertical = true;
           return std::string();
         }},
        {"--half-horizontal", nullptr, "half the horizontal density",
         [](PrintOptions& o, const std::string&) {
           o.half_horizontal = true;
           return std::string();
         }},
        {"--one-per-page", nullptr, "each structogram on a page of its own",
         [](PrintOptions& o, const std::string&) {
           o.one_per_page = true;
           return std::string();
         }},
        {"--gap", "MM", "the gap between structograms in mm",
         [](PrintOptions& o, const std::string& v) {
           double number = 0;
           if (!parse_real(v, 0, 255.99, number)) return "bad gap " + v;
           o.gap = number;
           return std::string();
         }},
    }};

// The choice between all and the active structogram follows --active. The
// image types' note that only the active structogram is printed is shown
// when it tells something: without --active on a program of several
// structograms. The file selector answers with OUT.
void answer_from_flags(CliState& state, const PrintOptions& options, std::string output_file) {
  CliDialogs& d = state.dialogs;
  const bool active_only = options.active.has_value();
  // The closure keeps a reference to state and looks at the program when the question comes,
  // because run_print installs it before anything has been read.
  d.answer = [&state, active_only](std::string_view text, std::string_view buttons) -> std::optional<int> {
    // Questions are known by their button text, blanks included, and answered by button number
    // counted from 1: "Aktives" is 2.
    if (buttons == "  Alles| Aktives| ABBRUCH") return active_only ? 2 : 1;
    if (buttons == "  Weiter| ABBRUCH") {
      const bool several = state.program.first != nullptr && state.program.first->next != nullptr;
      if (!active_only && several) state.dialogs.show_note(text);
      return 1;
    }
    return std::nullopt;
  };
  // The name is moved into the closure, because the parameter is gone by the time a selector asks
  // for it.
  d.choose_file = [output_file = std::move(output_file)](FileSelection& selection) {
    if (selection.title != kRedirectionTitle) return false;
    selection.file_name = output_file;
    selection.directory.clear();
    return true;
  };
}

// Runs after load_printer_definition, so that the flags have the last word. The switches can only
// turn a setting on: without --one-per-page a value that is already true stays true.
void apply_flags(const PrintOptions& o, PrinterSettings& p) {
  if (o.scale) p.print_scale_setting = *o.scale;
  if (o.fit) p.fit_mode = *o.fit;
  if (o.margins) {
    // The four values come in the order L,R,T,B: "10,5,20,15" means left 10, right 5, top 20 and
    // bottom 15.
    p.margin_left_mm = (*o.margins)[0];
    p.margin_right_mm = (*o.margins)[1];
    p.margin_top_mm = (*o.margins)[2];
    p.margin_bottom_mm = (*o.margins)[3];
  }
  if (o.half_vertical) p.half_vertical = true;
  if (o.half_horizontal) p.half_horizontal = true;
  if (o.one_per_page) p.one_per_page = true;
  if (o.gap) p.gap_mm = *o.gap;
  // No flag decides this: the job goes to a file, and the choose_file hook names OUT for it.
  p.redirect_to_file = true;
}

int run_print(const Invocation& invocation) {
  PrintOptions options;
  std::vector<std::string> files;
  // A status of 0 or more ends the run here with that status; a negative one means go on.
  if (const int status = parse_command_line(kLine, invocation.args, options, files); status >= 0) return status;

  CliState state;
  answer_from_flags(state, options, cli_file_name(files[2]));
  if (!open_program_to_draw(state, invocation, files[0])) return kExitError;
  if (options.active) {
    if (const std::string bad = make_named_active(state, *options.active); !bad.empty()) return usage_error(kLine, bad);
  }

  // Noted before the check below, so that an OUT naming the same file is refused: its kind "PRT"
  // differs from "PRINT".
  note_input(state, files[1], "PRT");
  if (!may_write_over(state, files[2], "PRINT")) return kExitError;
  auto printer = std::make_unique<PrinterState>();
  {
    // The block ends the naming of DEVICE.PRT together with the loading; later messages get OUT's
    // name from the AboutFile further down.
    AboutFile about(state.dialogs, files[1]);
    if (!load_printer_definition(cli_file_name(files[1]), *printer, state.printer, state.directories)) {
      return kExitError;
    }
  }
  apply_flags(options, state.printer);
  // A definition with 0 here offers no half density, so the setting is dropped even when
  // --half-vertical was given.
  if (printer->definition.density_half_vertical == 0) state.printer.half_vertical = false;
  if (printer->definition.density_half_horizontal == 0) state.printer.half_horizontal = false;
  // Needs the final left margin and so comes after apply_flags: with --margins 10,5,20,15 it is
  // computed from 10.
  printer->left_offset = compute_left_offset(printer->definition, state.printer.margin_left_mm);

  TextSizeState text_size;
  set_screen_tab_width(text_size, state.settings.editor_tab_width);
  text_size.tab_width = state.settings.editor_tab_width;
  OutputState output;
  output.print_scale = state.printer.print_scale_setting;
  PrintJob job{*printer, state.printer, state.settings, state.directories, state.program,
               state.font, text_size, output};
  job.hooks.load_font = [&state](const std::string& name) { return load_font_file(state, name); };
  AboutFile about(state.dialogs, output_name(files[2]));
  print_structograms(job, false, false);
  return state.exit_status();
}

// Constructing this object at program start registers the command; kLine stands above it in the
// same file and is therefore initialised first.
const Registration registration{command_of(kLine, run_print)};

}  // namespace

}  // namespace tavo::cli
