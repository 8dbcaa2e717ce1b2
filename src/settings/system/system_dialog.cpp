/*
 * Runs a modal dialog that edits the caller's Settings in place. run takes a snapshot, draw_all
 * paints the groups and fills the field table, and the loop then acts on the field number it gets
 * and redraws the part concerned. Changes are in the settings before OK is pressed. OK compares
 * them with the snapshot and passes the difference to the hooks, while cancel writes the snapshot
 * back and sets up the font or layout again. The context's hooks are optional, so each one called
 * here is tested first.
 */
#include "settings/system/system_dialog.h"

#include "platform/cp437.h"
#include "platform/dos/dos_path.h"
#include "platform/graphics/graphics.h"
#include "render/fonts/font_errors.h"
#include "render/fonts/font_file.h"
#include "render/primitives/primitives.h"
#include "settings/common/dialog_screen.h"
#include "settings/icons/dialog_icons.h"
#include "settings/system/system_rules.h"
#include "settings/text_attributes/size_dialog.h"
#include "ui/dialogs.h"
#include "ui/events/event_kind.h"
#include "ui/events/mouse.h"
#include "ui/help/help_viewer.h"

namespace tavo {

using namespace literals;

namespace {

// Fields 1..24: the colour arrows, (row, column, up/down).
constexpr int kColourFields = 24;
// The numbering goes on after the 24 colour arrows, so kFrameThickness is 25 and kFieldCount, one
// past the last field, is 44. Keep kCancelButton directly after kOkButton: draw_ok_cancel is given
// only the first of the two numbers.
enum Field {
  kFrameThickness = kColourFields + 1,
  kAlignment,
  kAlignmentIcon,
  kMarginAlignment,
  kFont,
  kTextFactor,
  kPrintImage,
  kHints,
  kConfirmDelete,
  kConfirmPrint,
  kConfirmClipboard,
  kHardware,
  kTabWidth,
  kEditorMouse,
  kOkButton,
  kCancelButton,
  kLoadIcon,
  kSaveIcon,
  kHelpIcon,
  kFieldCount
};

// The order must match the rows of colour_setting, because draw_all uses one row index for both
// the label and the colour.
constexpr const char* kRowLabels[kColourRows] = {"Sinnbilder......", "Steuer-Symbole..", "Rahmen..........",
                                                 "Arbeitsbereich..", "Editor..........", "Oberfläche......"_cp437};

int colour_row_y(int row) { return 44 + 14 * row; }
int colour_column_x(bool background) { return background ? 216 : 160; }
// Gives each arrow a number from 1 to 24, with up odd and down even. Row 2, background, down gives
// 1 + (4 + 1) * 2 + 1 = 12. run holds the inverse of this formula, so both must change together.
int colour_field(int row, bool background, bool up) { return 1 + (row * 2 + (background ? 1 : 0)) * 2 + (up ? 0 : 1); }

std::string on_off(bool on) { return on ? "EIN" : "AUS"; }

class SystemDialog {
 public:
  explicit SystemDialog(DialogContext& c) : c_(c), s_(c.settings) {}
  void run();

 private:
  void draw_all();
  void draw_colour(int row, bool background);
  void draw_presentation();
  void draw_font_group();
  void draw_extras();
  void draw_editor();
  void load_font();
  void edit_text_factor();
  void toggle_print_image();
  void edit_tab_width();
  void cancel(const SystemSnapshot& snap);

  DialogContext& c_;
  Settings& s_;
  // Filled by draw_all and read by the wait in run. The smaller draw methods leave it alone, so
  // they must not move anything that can be clicked.
  FieldTable fields_;
};

// The draw_dialog helpers take positions relative to the dialog, while the plain primitives need
// c_.area added. The frame lies one pixel outside the colour patch: for row 0 in front the patch
// starts at (171, 43) and the frame at (170, 42).
void SystemDialog::draw_colour(int row, bool background) {
  const int x = colour_column_x(background), y = colour_row_y(row);
  const int colour = colour_setting(s_, row, background);
  draw_dialog_value(c_, x, y, 1, "↑"_cp437);
  draw_dialog_value(c_, x + 26, y, 1, "↓"_cp437);
  set_fill_style(*c_.ui.out.platform, kSolidFill, colour);
  fill_rect(c_.ui.out, c_.area.x + x + 11, c_.area.y + y - 1, 12, 10);
  set_draw_colour(c_.ui.out, dialog_colours(c_).frame);
  rect(c_.ui.out, c_.area.x + x + 10, c_.area.y + y - 2, 14, 12);
}

void SystemDialog::draw_presentation() {
  draw_dialog_group(c_, 20, 170, 255, 70, "Darstellung");
  draw_dialog_text(c_, 28, 180, "Rahmenstärke:"_cp437);
  draw_dialog_value(c_, 140, 180, 4, s_.DOFF ? "Dick" : "Dünn"_cp437);
  const DialogColours k = dialog_colours(c_);
  // Clears the whole strip with the dialog's fill colour first. Without this, changing from the
  // 3-pixel bar to the 1-pixel bar would leave part of the thick one standing.
  set_fill_style(*c_.ui.out.platform, kSolidFill, k.fill);
  fill_rect(c_.ui.out, c_.area.x + 180, c_.area.y + 181, 48, 5);
  set_fill_style(*c_.ui.out.platform, kSolidFill, k.text);
  fill_rect(c_.ui.out, c_.area.x + 180, c_.area.y + 182, 48, s_.DOFF ? 3 : 1);
  draw_dialog_text(c_, 28, 198, "Text");
  draw_dialog_value(c_, 68, 198, 20, alignment_text(s_));
  draw_dialog_icon(c_, 238, 174, alignment_icon(s_.THCENTER, s_.TVCENTER));
  draw_dialog_value(c_, 28, 222, 12, s_.OBJ_OUT ? "objektbündig"_cp437 : "sohnbündig"_cp437);
  draw_dialog_icon(c_, 238, 207, margin_alignment_icon(s_.OBJ_OUT));
}

void SystemDialog::draw_font_group() {
  draw_dialog_group(c_, 300, 20, 255, 55, "Zeichensatz");
  draw_dialog_text(c_, 308, 30, "Aktueller Font:");
  // Cut to the 14 characters of the value box; a shorter or empty name passes through unchanged.
  draw_dialog_value(c_, 436, 30, 14, s_.font_file_name.substr(0, 14));
  draw_dialog_text(c_, 308, 44, "Globale Zeichengröße:"_cp437);
  draw_dialog_value(c_, 484, 44, 6, format_real(s_.text_factor, 2));
  draw_dialog_text(c_, 308, 58, "Druckbild ist");
  // The setting is stored negated, so "EIN" is shown when print_image_off is false.
  draw_dialog_value(c_, 420, 58, 3, on_off(!s_.print_image_off));
}

void SystemDialog::draw_extras() {
  draw_dialog_group(c_, 300, 84, 255, 107, "Extras");
  draw_dialog_text(c_, 308, 94, "Extra-Hilfe ist");
  draw_dialog_value(c_, 508, 94, 3, on_off(s_.show_hints));
  draw_dialog_text(c_, 308, 106, "Mülleimer-Rückfrage ist"_cp437);
  draw_dialog_value(c_, 508, 106, 3, on_off(s_.confirm_delete));
  draw_dialog_text(c_, 308, 118, "Rückfrage bei Ausdruck"_cp437);
  draw_dialog_text(c_, 308, 128, "aller Struktogramme ist");
  draw_dialog_value(c_, 508, 128, 3, on_off(s_.confirm_print_each));
  draw_dialog_text(c_, 308, 140, "Klemmbrett-Rückfrage ist"_cp437);
  draw_dialog_value(c_, 508, 140, 3, on_off(s_.confirm_clipboard_overwrite));
  draw_dialog_button(c_, 304, 158, 208, 20, "Hardware-Einstellungen ►►"_cp437);
  draw_dialog_icon(c_, 516, 155, hardware_icon());
}

void SystemDialog::draw_editor() {
  draw_dialog_group(c_, 300, 202, 255, 38, "Editor");
  draw_dialog_text(c_, 308, 212, "Tab-Weite Editor :");
  // edit_tab_width reads its input at this same position and width, so move both together.
  draw_dialog_value(c_, 460, 212, 2, std::to_string(s_.editor_tab_width));
  draw_dialog_text(c_, 308, 226, "Maussteuerung ist:");
  draw_dialog_value(c_, 460, 226, 3, on_off(s_.editor_mouse));
}

void SystemDialog::draw_all() {
  HiddenCursor hidden(c_.ui);
  // Starts from an empty table because run calls this method again after the font, hardware, load
  // and help cases, and the fields are defined anew each time.
  fields_ = FieldTable{};
  clear_dialog(c_, "Systemeinstellungen");
  draw_dialog_group(c_, 20, 20, 255, 135, "Farben");
  draw_dialog_text(c_, 160, 30, "Vorne");
  draw_dialog_text(c_, 216, 30, "Hinten");
  for (int row = 0; row < kColourRows; ++row) {
    draw_dialog_text(c_, 28, colour_row_y(row), kRowLabels[row]);
    for (const bool bg : {false, true}) {
      draw_colour(row, bg);
      const int x = colour_column_x(bg), y = colour_row_y(row);
      // Only the arrows react to a click. The up field starts at x - 1 and the down field at x +
      // 25, which leaves the colour patch between them without a field.
      define_dialog_field(c_, fields_, colour_field(row, bg, true), x - 1, y - 2, 10, 12);
      define_dialog_field(c_, fields_, colour_field(row, bg, false), x + 25, y - 2, 10, 12);
    }
  }
  // The strip shows colour numbers 0 to 15 for orientation only and has no fields. Patches of 12
  // pixels at steps of 14 leave gaps of 2.
  if (!c_.monochrome) {
    for (int i = 0; i < 16; ++i) {
      set_fill_style(*c_.ui.out.platform, kSolidFill, i);
      fill_rect(c_.ui.out, c_.area.x + 28 + 14 * i, c_.area.y + 134, 12, 12);
      set_draw_colour(c_.ui.out, 0);
      rect(c_.ui.out, c_.area.x + 28 + 14 * i, c_.area.y + 134, 12, 12);
    }
  }
  draw_presentation();
  draw_font_group();
  draw_extras();
  draw_editor();
  define_dialog_field(c_, fields_, kFrameThickness, 24, 177, 210, 13);
  // The alignment text and its icon are two rectangles with numbers of their own, which run treats
  // alike. The margin alignment below gets by with one rectangle over text and icon.
  define_dialog_field(c_, fields_, kAlignment, 24, 193, 210, 13);
  define_dialog_field(c_, fields_, kAlignmentIcon, 236, 174, 36, 32);
  define_dialog_field(c_, fields_, kMarginAlignment, 24, 207, 250, 32);
  define_dialog_field(c_, fields_, kFont, 304, 27, 248, 13);
  define_dialog_field(c_, fields_, kTextFactor, 304, 41, 248, 13);
  define_dialog_field(c_, fields_, kPrintImage, 304, 55, 248, 13);
  define_dialog_field(c_, fields_, kHints, 304, 91, 248, 12);
  define_dialog_field(c_, fields_, kConfirmDelete, 304, 103, 248, 12);
  define_dialog_field(c_, fields_, kConfirmPrint, 304, 115, 248, 22);
  define_dialog_field(c_, fields_, kConfirmClipboard, 304, 137, 248, 12);
  define_dialog_field(c_, fields_, kHardware, 304, 154, 248, 34);
  define_dialog_field(c_, fields_, kTabWidth, 304, 209, 248, 13);
  define_dialog_field(c_, fields_, kEditorMouse, 304, 223, 248, 13);
  draw_ok_cancel(c_, fields_, kOkButton);
  define_icon_row_field(c_, fields_, kLoadIcon, 14);
  define_icon_row_field(c_, fields_, kSaveIcon, 15);
  define_icon_row_field(c_, fields_, kHelpIcon, 17);
  end_fields(fields_, kFieldCount);
}

void SystemDialog::load_font() {
  FileSelection sel;
  sel.directory = c_.directories.fonts_dir;
  sel.mask = "*.CHR";
  sel.title = " Zeichensatz laden ";
  bool chosen = false;
  for (;;) {
    const ErrorCode e = file_selector(sel);
    if (e >= 1 && e <= 4 && !sel.aborted) {
      sel.directory = c_.directories.program_dir;
      continue;
    }
    // An abort, an error or an empty name counts as no choice, and the current font stays as it
    // is.
    chosen = e == tavo::kOk && !sel.aborted && !sel.file_name.empty();
    break;
  }
  if (!chosen) return;
  FontLoadHooks hooks;
  hooks.report_error = [](ErrorCode code, const std::string& file) { report_error(code, file); };
  hooks.relayout = c_.hooks.layout_all;
  // Directory and name are taken over only after a successful load, so a file that fails to load
  // leaves both settings unchanged. toggle_print_image and cancel join the two without a
  // separator, so the directory part has to end in one.
  if (load_vector_font(c_.font, sel.file_name, true, s_.text_factor, hooks) == tavo::kOk) {
    const SplitPath parts = split_path(sel.file_name);
    c_.directories.fonts_dir = parts.dir;
    s_.font_file_name = parts.name + parts.ext;
  }
}

// Works only while the print image is on. After "ABBRUCH" size_dialog returns the value it was
// given, so the final assignment then changes nothing.
void SystemDialog::edit_text_factor() {
  if (s_.print_image_off) {
    message_box(6, "|Während das Druckbild nicht ein-|geschaltet ist, läßt sich hier|nichts verändern!"_cp437, 1,
                "    OK");
    return;
  }
  const double result =
      size_dialog(c_, c_.area.x + 10, c_.area.y + 20, " Globaler Textfaktor ", false, s_.text_factor, 1.0);
  // An exact comparison is enough here, because 0.0 is a signal and the range of the scale starts
  // no lower than 0.01.
  if (result == 0.0) {
    input_error_beep(c_);
    if (s_.show_hints) message_box(5, "||Kein Zeichensatz geladen!", 1, "    OK");
    return;
  }
  s_.text_factor = result;
}

void SystemDialog::toggle_print_image() {
  if (!s_.print_image_off) {
    s_.print_image_off = true;
    return;
  }
  // Switching on needs a readable font file, while switching off needs no check. If reading fails,
  // the flag stays set and the print image remains off.
  const std::string font_file = c_.directories.fonts_dir + s_.font_file_name;
  if (read_font_file(c_.font, font_file) != tavo::kOk) {
    report_error(kFontCannotOpen, font_file);
    return;
  }
  s_.print_image_off = false;
}

void SystemDialog::edit_tab_width() {
  std::string text;
  if (!read_number_text(c_, 460, 212, 2, std::to_string(s_.editor_tab_width), text, true)) return;
  // The input goes into a local first, so a rejected width such as 25 only beeps and the old
  // setting survives. A false result from read_number_text ends the method without a beep.
  std::uint8_t width = 0;
  if (!valid_tab_width(text, width)) {
    input_error_beep(c_);
    return;
  }
  s_.editor_tab_width = width;
  if (c_.hooks.layout_all) c_.hooks.layout_all();
}

void SystemDialog::cancel(const SystemSnapshot& snap) {
  // Must be worked out before the restore, which overwrites the name it is compared with.
  const bool font_changed = snap.font_file_name != s_.font_file_name;
  restore_system_snapshot(snap, s_);
  if (s_.print_image_off) {
    if (c_.hooks.use_screen_metric) c_.hooks.use_screen_metric();
  } else {
    FontLoadHooks hooks;
    hooks.report_error = [](ErrorCode code, const std::string& file) { report_error(code, file); };
    hooks.relayout = c_.hooks.layout_all;
    // A copy, so that the load cannot alter the restored text factor through this argument.
    double factor = s_.text_factor;
    // The font file is read again only if its name changed or no font is loaded. Otherwise laying
    // out again with the restored values is enough.
    if (font_changed || !c_.font.loaded) {
      // A failure is reported through the hook.
      (void)load_vector_font(c_.font, c_.directories.fonts_dir + s_.font_file_name, false, factor, hooks);
    } else if (c_.hooks.layout_all) {
      c_.hooks.layout_all();
    }
  }
}

void SystemDialog::run() {
  // Taken before the first change and never renewed. Even after loading a configuration, OK and
  // Cancel still refer to the values at entry.
  const SystemSnapshot snap = take_system_snapshot(s_);
  draw_all();
  for (;;) {
    int code = wait_dialog_field(c_, fields_);
    // Keys are mapped to field numbers, so the switch needs one case for each action whether it
    // came from mouse or keyboard.
    if (code == kKeyEscape) code = kCancelButton;
    if (code == kKeyEnter) code = kOkButton;
    if (code == kKeyF1) code = kHelpIcon;
    // Created after the wait, so the cursor is visible while the user chooses and hidden during
    // the drawing of each pass.
    HiddenCursor hidden(c_.ui);
    if (code >= 1 && code <= kColourFields) {
      // Undoes colour_field: code 12 gives index 5, hence row 2 and background, and the odd
      // remainder of 11 means down.
      const int index = (code - 1) / 2;
      const int row = index / 2;
      const bool bg = index % 2 == 1;
      // A reference into the settings, so the assignment below changes the setting itself. On a
      // colour display, up from 15 wraps to 0.
      std::uint8_t& colour = colour_setting(s_, row, bg);
      colour = step_colour(colour, (code - 1) % 2 == 0, c_.monochrome);
      draw_colour(row, bg);
      continue;
    }
    switch (code) {
      case kFrameThickness: s_.DOFF = !s_.DOFF; draw_presentation(); break;
      case kAlignment:
      case kAlignmentIcon: cycle_alignment(s_); draw_presentation(); break;
      case kMarginAlignment: s_.OBJ_OUT = !s_.OBJ_OUT; draw_presentation(); break;
      case kFont: load_font(); draw_all(); break;
      case kTextFactor: edit_text_factor(); draw_font_group(); break;
      case kPrintImage: toggle_print_image(); draw_font_group(); break;
      case kHints: s_.show_hints = !s_.show_hints; draw_extras(); break;
      case kConfirmDelete: s_.confirm_delete = !s_.confirm_delete; draw_extras(); break;
      case kConfirmPrint: s_.confirm_print_each = !s_.confirm_print_each; draw_extras(); break;
      case kConfirmClipboard:
        s_.confirm_clipboard_overwrite = !s_.confirm_clipboard_overwrite;
        draw_extras();
        break;
      // SystemSnapshot has no fields for mouse speeds or sounds, so Cancel in this dialog does not
      // take those changes back.
      case kHardware: hardware_settings_dialog(c_); draw_all(); break;
      case kTabWidth: edit_tab_width(); draw_editor(); break;
      case kEditorMouse: s_.editor_mouse = !s_.editor_mouse; draw_editor(); break;
      case kLoadIcon:
        if (ask_load_configuration() && c_.hooks.read_system_settings) c_.hooks.read_system_settings();
        draw_all();
        break;
      case kSaveIcon:
        // Hands over to the write hook with the changes made so far. A later Cancel restores the
        // settings in memory but does not call this hook again.
        if (ask_save_configuration() && c_.hooks.write_system_settings) c_.hooks.write_system_settings();
        break;
      case kHelpIcon:
        // The viewer reports its own errors.
        (void)show_help_topic(c_.ui, c_.directories.program_dir, c_.area, kHelpSystemSettings);
        draw_all();
        break;
      case kOkButton: {
        const SystemChanges changes = system_changes(snap, s_);
        // The layout comes before the redraw hook, so that the redraw works with the new
        // positions.
        if (changes.layout && c_.hooks.layout_all) c_.hooks.layout_all();
        if (c_.hooks.redraw_after_system_dialog) c_.hooks.redraw_after_system_dialog(changes);
        return;
      }
      case kCancelButton: cancel(snap); return;
      default: break;
    }
  }
}

}  // namespace

void system_settings_dialog(DialogContext& c) {
  SystemDialog dialog(c);
  dialog.run();
  // Runs after OK and Cancel alike, since the dialog puts its own load, save and help fields in
  // the icon row.
  if (c.hooks.redraw_icon_row) c.hooks.redraw_icon_row(true);
}

}  // namespace tavo
