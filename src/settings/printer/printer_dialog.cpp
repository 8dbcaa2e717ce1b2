/*
 * Runs the printer settings dialog: it draws five groups, registers a clickable field for each
 * control and loops on the field codes until OK or cancel. Edits go straight into the shared
 * settings, printer definition and print scale of the DialogContext, so OK has nothing left to
 * store. A snapshot taken before the first edit is what cancel puts back, reloading the old
 * printer definition if it has been replaced meanwhile. The rules for densities, ports and margins
 * come from printer_rules; the class adds the input, the message boxes and the redraw of the group
 * that changed.
 */
#include "settings/printer/printer_dialog.h"


#include "model/text_file.h"
#include "output/port_channel.h"
#include "output/positioning.h"
#include "output/printer_loading.h"
#include "platform/cp437.h"
#include "platform/dos/dos_path.h"
#include "settings/common/dialog_screen.h"
#include "settings/icons/dialog_icons.h"
#include "settings/printer/printer_rules.h"
#include "ui/dialogs.h"
#include "ui/events/event_kind.h"
#include "ui/events/mouse.h"
#include "ui/help/help_viewer.h"

namespace tavo {

using namespace literals;

namespace {

// These are the codes that the loop in run() receives. The four margin codes must stay consecutive
// and in the order of kMargins, because margin_row() subtracts kMarginTop. Only kOkButton is
// passed to draw_ok_cancel, so keep kCancelButton directly behind it.
enum Field {
  kTypeIcon = 1,
  kTypeLine,
  kEditText,
  kEditIcon,
  kResolution,
  kBios,
  kRedirect,
  kPort,
  kMarginTop,
  kMarginLeft,
  kMarginRight,
  kMarginBottom,
  kOnePerPage,
  kGap,
  kScale,
  kFitMode,
  kThickness,
  kUnit,
  kOkButton,
  kCancelButton,
  kLoadIcon,
  kSaveIcon,
  kHelpIcon,
  kFieldCount
};

// The label stands at x, y and the value at value_x on the same line; y also places the click
// field of the row.
struct MarginRow {
  MarginSide side;
  const char* label;
  int x, y, value_x;
};
// Ordered like the field codes kMarginTop to kMarginBottom, which is not the order of MarginSide.
constexpr MarginRow kMargins[] = {
    {MarginSide::kTop, "      Oben", 288, 30, 376},
    {MarginSide::kLeft, "  Links", 288, 44, 352},
    {MarginSide::kRight, " Rechts", 288, 58, 352},
    {MarginSide::kBottom, "     Unten", 288, 72, 376},
};

// kMarginRight is 11 and kMarginTop is 9, so it gives index 2, the "Rechts" row. There is no range
// check: pass margin fields only.
const MarginRow& margin_row(int field) { return kMargins[field - kMarginTop]; }

// The references alias the context: d_ is c_.printer.definition itself, so a definition that is
// loaded or assigned there shows through d_ at once.
class PrinterDialog {
 public:
  PrinterDialog(DialogContext& c) : c_(c), s_(c.printer_settings), d_(c.printer.definition) {}

  void run(bool from_main_screen);

 private:
  // Needs both a loaded definition and a valid type in the settings. The drawing methods show
  // placeholders and the resolution cannot be cycled while this is false.
  bool ready() const { return d_.printer_ready && is_printer_type(s_.printer_type); }
  // Margins and the gap are stored in mm whatever the display unit; only the text is converted, so
  // a stored 25.4 is shown as 1 inch.
  std::string measure_text(double mm) const {
    return s_.inch_display ? format_real(mm / 25.4, 2) + " inch" : format_real(mm, 2) + " mm";
  }

  void draw_all();
  void draw_printer_group();
  void draw_resolution();
  void draw_redirections();
  void draw_organisation();
  void draw_projection();
  void printer_changed();

  void edit_margin(int field);
  void edit_scale();
  void edit_thickness();
  void edit_gap();
  bool read_measure(int x, int y, int length, double current, bool measure, double& value);
  void load_definition();
  void edit_definition();
  bool choose_file(FileSelection& sel);

  DialogContext& c_;
  PrinterSettings& s_;
  PrinterDefinition& d_;
  FieldTable fields_;
};

void PrinterDialog::draw_printer_group() {
  draw_dialog_group(c_, 20, 20, 256, 102, "Drucker");
  draw_dialog_icon(c_, 28, 28, printer_type_icon(ready() ? s_.printer_type : kNoPrinter));
  draw_dialog_text(c_, 68, 30, "Typ :");
  draw_dialog_value(c_, 116, 30, 8, printer_type_name(ready() ? s_.printer_type : kNoPrinter));
  draw_dialog_text(c_, 68, 44, "Zum Edieren");
  draw_dialog_text(c_, 68, 54, "   laden:");
  draw_dialog_icon(c_, 200, 28, edit_definition_icon());
  draw_dialog_text(c_, 28, 70, "Name:");
  draw_dialog_value(c_, 76, 70, 24, ready() ? d_.name_line_1 : "");
  draw_dialog_value(c_, 76, 80, 24, ready() ? d_.name_line_2 : "");
  const std::string unit = s_.inch_display ? " inch" : " cm";
  // Sheet sizes appear in cm or inch while measure_text() works in mm or inch, hence the separate
  // unit text.
  const auto length = [&](std::uint16_t dots) {
    return ready() ? format_real(sheet_length(d_, dots, s_.inch_display), 2) + unit : std::string("???");
  };
  draw_dialog_text(c_, 28, 94, "Blattbreite :"_cp437);
  draw_dialog_value(c_, 140, 94, 10, length(d_.page_width));
  draw_dialog_text(c_, 28, 106, "Blatthöhe   :"_cp437);
  draw_dialog_value(c_, 140, 106, 10, length(d_.page_height));
}

void PrinterDialog::draw_resolution() {
  draw_dialog_group(c_, 20, 132, 256, 36, "Auflösung"_cp437);
  std::string text = "??? x ??? dpi";
  if (ready()) {
    // The result depends on the definition and on the settings, which hold the half density
    // switches, so this group is redrawn after each cycle_resolution().
    const Densities in_force = densities_in_force(d_, s_);
    text = std::to_string(in_force.horizontal) + " x " + std::to_string(in_force.vertical) + " dpi";
  }
  draw_dialog_value(c_, 28, 146, 20, text);
  draw_dialog_icon(c_, 236, 134, resolution_icon(s_.half_vertical, s_.half_horizontal));
}

// The three values are drawn together because one click can change two of them: switching to BIOS
// turns port 4 into port 0.
void PrinterDialog::draw_redirections() {
  draw_dialog_group(c_, 20, 178, 256, 72, "Umlenkungen");
  draw_dialog_text(c_, 28, 188, "Ausgabe über"_cp437);
  draw_dialog_value(c_, 140, 188, 4, s_.bios_output ? "BIOS" : "DOS");
  draw_dialog_text(c_, 28, 208, "Ausgabe auf:");
  draw_dialog_value(c_, 140, 208, 7, s_.redirect_to_file ? "Disk" : "Drucker");
  draw_dialog_icon(c_, 236, 196, output_target_icon(s_.redirect_to_file));
  draw_dialog_text(c_, 28, 234, "Port-Nr.");
  draw_dialog_value(c_, 140, 234, 4, port_name(s_.port_number));
}

void PrinterDialog::draw_organisation() {
  draw_dialog_group(c_, 280, 20, 280, 120, "Organisation");
  draw_dialog_icon(c_, 480, 36, page_picture_icon());
  for (const MarginRow& row : kMargins) {
    draw_dialog_text(c_, row.x, row.y, row.label);
    draw_dialog_value(c_, row.value_x, row.y, 10, measure_text(margin_of(s_, row.side)));
  }
  draw_dialog_text(c_, 288, 90, "Ein Struktogramm");
  draw_dialog_text(c_, 288, 100, "pro Seite    :");
  draw_dialog_value(c_, 408, 100, 3, s_.one_per_page ? "EIN" : "AUS");
  if (s_.one_per_page) {
    // The empty value covers the place of the "Abstand" label and its number, which an earlier
    // draw with the switch off may have left there.
    draw_dialog_value(c_, 288, 118, 30, "");
  } else {
    draw_dialog_text(c_, 288, 118, "Abstand");
    draw_dialog_value(c_, 352, 118, 10, measure_text(s_.gap_mm));
  }
}

void PrinterDialog::draw_projection() {
  draw_dialog_group(c_, 280, 150, 280, 100, "Projektion");
  draw_dialog_text(c_, 288, 160, "Ausdrucksvergrößerung :"_cp437);
  draw_dialog_value(c_, 480, 160, 6, format_real(s_.print_scale_setting, 2));
  draw_dialog_text(c_, 288, 176, "Die Ausdrucksvergrößerung"_cp437);
  draw_dialog_text(c_, 288, 186, "an die Papiermaße anpassen?"_cp437);
  draw_dialog_value(c_, 288, 198, 22, fit_mode_text(s_.fit_mode));
  draw_dialog_icon(c_, 520, 172, fit_mode_icon(static_cast<int>(s_.fit_mode)));
  draw_dialog_text(c_, 288, 216, "Globaler Liniendickefaktor:");
  draw_dialog_value(c_, 512, 216, 5, format_real(s_.line_thickness_factor, 2));
  draw_dialog_text(c_, 288, 234, "Anzeige in");
  draw_dialog_value(c_, 376, 234, 4, s_.inch_display ? "inch" : "cm");
}

// Starts with an empty field table, so a repeated call does not register the fields twice. Needed
// whenever something else may have covered the dialog, or when several groups change.
void PrinterDialog::draw_all() {
  HiddenCursor hidden(c_.ui);
  fields_ = FieldTable{};
  clear_dialog(c_, "Druckereinstellung");
  draw_printer_group();
  draw_resolution();
  draw_redirections();
  draw_organisation();
  draw_projection();
  define_dialog_field(c_, fields_, kTypeIcon, 24, 26, 36, 36);
  define_dialog_field(c_, fields_, kTypeLine, 64, 27, 124, 13);
  define_dialog_field(c_, fields_, kEditText, 64, 41, 92, 22);
  define_dialog_field(c_, fields_, kEditIcon, 196, 26, 40, 36);
  define_dialog_field(c_, fields_, kResolution, 20, 132, 256, 36);
  define_dialog_field(c_, fields_, kBios, 24, 185, 160, 13);
  define_dialog_field(c_, fields_, kRedirect, 24, 199, 248, 30);
  define_dialog_field(c_, fields_, kPort, 24, 230, 160, 14);
  for (int f = kMarginTop; f <= kMarginBottom; ++f) {
    // Each field starts 3 pixels above its text and is 13 high: the row at y 44 covers 41 to 53
    // and the next one starts at 55, so the rows do not overlap.
    const MarginRow& row = margin_row(f);
    define_dialog_field(c_, fields_, f, 284, row.y - 3, 172, 13);
  }
  define_dialog_field(c_, fields_, kOnePerPage, 284, 87, 160, 22);
  define_dialog_field(c_, fields_, kGap, 284, 115, 160, 13);
  define_dialog_field(c_, fields_, kScale, 284, 157, 270, 13);
  define_dialog_field(c_, fields_, kFitMode, 284, 172, 272, 38);
  define_dialog_field(c_, fields_, kThickness, 284, 213, 270, 13);
  define_dialog_field(c_, fields_, kUnit, 284, 231, 150, 13);
  draw_ok_cancel(c_, fields_, kOkButton);
  define_icon_row_field(c_, fields_, kLoadIcon, 14);
  define_icon_row_field(c_, fields_, kSaveIcon, 15);
  define_icon_row_field(c_, fields_, kHelpIcon, 17);
  end_fields(fields_, kFieldCount);
}

void PrinterDialog::printer_changed() {
  if (c_.hooks.show_dimensions) c_.hooks.show_dimensions();
}

// Reads a number in the display unit and hands it back in mm. With `measure` and inch display a
// stored 12.7 is offered as 0.5, and typing 1 returns 25.4; without `measure` the number is a
// plain factor and is never converted. False means that the input was left or could not be parsed,
// and callers then ignore `value`.
bool PrinterDialog::read_measure(int x, int y, int length, double current, bool measure, double& value) {
  const bool inch = measure && s_.inch_display;
  std::string text;
  if (!read_number_text(c_, x, y, length, format_real(inch ? current / 25.4 : current, 2), text)) return false;
  if (!parse_decimal(text, value)) {
    input_error_beep(c_);
    return false;
  }
  if (inch) value *= 25.4;
  return true;
}

// Asks again until the margin fits or the user gives up. The stored margin is written only after a
// successful check, so each new round offers the old value again.
void PrinterDialog::edit_margin(int field) {
  const MarginRow& row = margin_row(field);
  double& margin = margin_of(s_, row.side);
  double value = 0;
  while (read_measure(row.value_x, row.y, 6, margin, true, value)) {
    const MarginCheck check = check_margin(d_, s_, row.side, value);
    int answer = 0;
    if (check.result == MarginCheck::kBelowPrinterMargin) {
      // The check works in mm; the limit is converted only for the message.
      const double shown = s_.inch_display ? check.printer_margin_mm / 25.4 : check.printer_margin_mm;
      answer = message_box(2,
                           "|Ränder dürfen nicht kleiner sein|als der vorgegebene nichtbe-|druckbare Rand von "_cp437 +
                               format_real(shown, 2) + (s_.inch_display ? " inch!" : " mm!"),
                           1, "    OK| ABBRUCH");
    } else if (check.result == MarginCheck::kSumTooLarge) {
      answer = message_box(2, "|Die Summe der Ränder darf die|Blattmaße nicht überschreiten!"_cp437, 1,
                           "    OK| ABBRUCH");
    } else {
      margin = value;
      // The left offset is derived from the left margin alone, so the other sides need no update
      // here.
      if (row.side == MarginSide::kLeft) c_.printer.left_offset = compute_left_offset(d_, s_.margin_left_mm);
      break;
    }
    // Answer 1 is "OK" and returns to the input; any other answer drops the typed value.
    if (answer != 1) break;
  }
  // Also needed after giving up, to replace the typed text with the stored value.
  draw_organisation();
}

// The magnification is held twice, in the settings and in c_.print_scale, and both must be set
// before the dimensions hook runs. Values outside 0.01 to 99.99 beep and leave the old one in
// force.
void PrinterDialog::edit_scale() {
  double value = 0;
  if (read_measure(480, 160, 6, s_.print_scale_setting, false, value)) {
    if (value >= 0.01 && value <= 99.99) {
      s_.print_scale_setting = value;
      c_.print_scale = value;
      printer_changed();
    } else {
      input_error_beep(c_);
    }
  }
  draw_projection();
}

// Has only a lower limit of 0.01; the upper one comes from the input length of 5.
void PrinterDialog::edit_thickness() {
  double value = 0;
  if (read_measure(512, 216, 5, s_.line_thickness_factor, false, value)) {
    if (value >= 0.01) {
      s_.line_thickness_factor = value;
    } else {
      input_error_beep(c_);
    }
  }
  draw_projection();
}

void PrinterDialog::edit_gap() {
  // The gap field stays registered while one structogram per page is set, although its value is
  // not shown, so the click has to be ignored here.
  if (s_.one_per_page) return;
  double value = 0;
  if (read_measure(352, 118, 5, s_.gap_mm, true, value)) s_.gap_mm = value;
  draw_organisation();
}

// The selector on printers_dir; results 1 to 4 show it again on the program
// directory. False when nothing was chosen.
bool PrinterDialog::choose_file(FileSelection& sel) {
  for (;;) {
    const ErrorCode e = file_selector(sel);
    if (e >= 1 && e <= 4 && !sel.aborted) {
      sel.directory = c_.directories.program_dir;
      continue;
    }
    // An empty file name counts as no choice even when the selector reports success.
    return e == tavo::kOk && !sel.aborted && !sel.file_name.empty();
  }
}

// Loads a definition over the current one and then updates what depends on it: the magnification,
// the redirection and the left offset.
void PrinterDialog::load_definition() {
  FileSelection sel;
  sel.directory = c_.directories.printers_dir;
  sel.mask = "*.PRT";
  sel.title = " Druckertreiber laden ";
  if (choose_file(sel)) {
    // Both values must be read before the load, which overwrites the definition that d_ refers to.
    const bool was_ready = ready();
    const double old_density = equalised_densities(d_).horizontal;
    const bool loaded_ok = load_printer_definition(sel.file_name, c_.printer, s_, c_.directories);
    if (loaded_ok) {
      const double new_density = equalised_densities(d_).horizontal;
      // Scales the magnification with the density: going from 180 to 360 dpi turns 1.5 into 3.
      // Without a ready printer before, or with an old density of 0, there is no ratio and the
      // setting stays as the load left it.
      if (was_ready && old_density > 0) s_.print_scale_setting *= new_density / old_density;
      c_.print_scale = s_.print_scale_setting;
      // Types that can only write files must not stay directed to a printer port.
      if (writes_file_only(s_.printer_type)) s_.redirect_to_file = true;
      c_.printer.left_offset = compute_left_offset(d_, s_.margin_left_mm);
      // The stored margins are not compared with the new printer here; check_margin() runs only
      // when the user edits one, hence the request to click them.
      message_box(2,
                  "|Bitte überprüfen Sie nach dem|Wechsel des Druckers Ihre einge-|stellten Ränder (anklicken)!"_cp437,
                  1, "    OK");
    }
    printer_changed();
  }
  draw_all();
}

// Changes only the text of a definition file. The definition in use is not reloaded, so an edit of
// the current printer takes effect when the file is loaded again.
void PrinterDialog::edit_definition() {
  FileSelection sel;
  sel.directory = c_.directories.printers_dir;
  sel.mask = "*.PRT";
  sel.title = " Druckertreiber edieren ";
  if (choose_file(sel)) {
    TextLineList text;
    if (!read_text_file(sel.file_name, text)) {
      show_error_box("|Fehler beim Laden der Drucker-|konfiguration!");
    } else {
      // Without an editor hook the result is false, and nothing is offered for saving.
      const bool ended = c_.hooks.edit_text ? c_.hooks.edit_text(text) : false;
      if (ended &&
          message_box(1, "||Wollen Sie den Drucker-|treiber speichern?", 1, "    Ja|   Nein") == 1) {
        FileSelection save;
        // The save selector starts with the directory and name of the file that was read, so
        // confirming it unchanged overwrites that file.
        save.directory = directory_part(sel.file_name);
        save.mask = "*.PRT";
        save.title = " Druckertreiber speichern ";
        save.file_name = split_path(sel.file_name).name + split_path(sel.file_name).ext;
        save.saving_mode = true;
        if (choose_file(save) && !write_text_file(save.file_name, text)) {
          show_error_box("|Fehler beim Speichern der|Druckerkonfiguration!");
        }
      }
    }
    // Reached after a failed read too, so lines already taken in are released on both paths.
    free_lines(text);
  }
  draw_all();
}

// Handles one field code per pass. Every change is live at once; leaving without OK undoes it from
// the snapshot.
void PrinterDialog::run(bool from_main_screen) {
  const PrinterSnapshot snapshot = take_printer_snapshot(s_, c_.directories);
  draw_all();
  bool ok = false;
  for (bool done = false; !done;) {
    int code = wait_dialog_field(c_, fields_);
    if (code == kKeyEscape) code = kCancelButton;
    if (code == kKeyEnter) code = kOkButton;
    if (code == kKeyF1) code = kHelpIcon;
    // Lives until the end of this pass, so the wait at the top of the next one runs without it.
    HiddenCursor hidden(c_.ui);
    switch (code) {
      case kTypeIcon:
      case kTypeLine: load_definition(); break;
      case kEditText:
      case kEditIcon: edit_definition(); break;
      case kResolution:
        if (ready()) {
          cycle_resolution(d_, s_);
          draw_resolution();
          printer_changed();
        }
        break;
      case kBios:
        toggle_bios_output(s_);
        // DOS output needs raw mode. If switching it on fails, the error is reported but the
        // setting stays on DOS.
        if (!s_.bios_output) {
          if (const ErrorCode e = raw_mode_on(); e != tavo::kOk) report_error(e);
        }
        // A changed output route marks the channel as closed, just as a changed port number does
        // below.
        c_.printer.channel.port_closed = true;
        draw_redirections();
        break;
      case kRedirect:
        toggle_redirection(s_);
        draw_redirections();
        break;
      case kPort:
        cycle_port(s_);
        c_.printer.channel.port_closed = true;
        draw_redirections();
        break;
      case kMarginTop:
      case kMarginLeft:
      case kMarginRight:
      case kMarginBottom: edit_margin(code); break;
      case kOnePerPage:
        s_.one_per_page = !s_.one_per_page;
        draw_organisation();
        break;
      case kGap: edit_gap(); break;
      case kScale: edit_scale(); break;
      case kFitMode:
        advance_fit_mode(d_, s_);
        // Stepping from mode 4 to 0 resets the magnification, for example to 360 / 90 = 4, so the
        // copy in the context must follow.
        c_.print_scale = s_.print_scale_setting;
        draw_projection();
        break;
      case kThickness: edit_thickness(); break;
      case kUnit:
        // Only the display changes, the stored mm values do not. Several groups show units, hence
        // the full redraw.
        s_.inch_display = !s_.inch_display;
        draw_all();
        printer_changed();
        break;
      case kLoadIcon:
        if (ask_load_configuration()) {
          if (c_.hooks.read_printer_settings) c_.hooks.read_printer_settings();
          c_.print_scale = s_.print_scale_setting;
          printer_changed();
        }
        draw_all();
        break;
      case kSaveIcon:
        if (ask_save_configuration() && c_.hooks.write_printer_settings) c_.hooks.write_printer_settings();
        break;
      case kHelpIcon:
        // The viewer reports its own errors.
        (void)show_help_topic(c_.ui, c_.directories.program_dir, c_.area, kHelpPrinterSettings);
        draw_all();
        break;
      case kOkButton:
        ok = true;
        done = true;
        break;
      case kCancelButton: done = true; break;
      default: break;
    }
  }
  if (!ok) {
    // Must be read before the restore, to tell whether the dialog had changed the type.
    const std::uint8_t type_before = s_.printer_type;
    restore_printer_snapshot(snapshot, s_, c_.directories);
    // d_ still names the definition loaded last, while s_ already holds the restored name; a
    // difference means that the wrong definition is in memory.
    const bool printer_differs = type_before != s_.printer_type || d_.printer_file_name != s_.printer_file_name;
    if (is_printer_type(s_.printer_type)) {
      if (printer_differs || !d_.printer_ready) {
        // The load receives s_ as well, so the restored half switches are taken from this copy
        // afterwards. Each survives only if the definition has that half density: with
        // density_half_vertical at 0 the switch ends up false.
        const PrinterSettings kept = s_;
        load_printer_definition(c_.directories.printers_dir + s_.printer_file_name, c_.printer, s_, c_.directories);
        s_.half_vertical = kept.half_vertical && d_.density_half_vertical != 0;
        s_.half_horizontal = kept.half_horizontal && d_.density_half_horizontal != 0;
        // The load also receives the directories, so the restored path is set once more.
        c_.directories.printers_dir = snapshot.printers_dir;
      }
    } else {
      // No valid printer was set before the dialog, so a definition loaded meanwhile is replaced
      // by an empty one.
      c_.printer.definition = PrinterDefinition{};
    }
    c_.print_scale = s_.print_scale_setting;
    printer_changed();
  }
  // Runs after OK and after cancel, since margin and definition may both have changed.
  c_.printer.left_offset = compute_left_offset(d_, s_.margin_left_mm);
  if (c_.hooks.redraw_icon_row) c_.hooks.redraw_icon_row(from_main_screen);
}

}  // namespace

void printer_settings_dialog(DialogContext& c, bool from_main_screen) {
  PrinterDialog dialog(c);
  dialog.run(from_main_screen);
}

}  // namespace tavo
