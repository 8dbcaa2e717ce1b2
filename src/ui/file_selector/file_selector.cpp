/*
 * Runs a modal file chooser and leaves the answer in the caller's FileSelection. run_file_selector
 * normalises directory, mask and name, saves the screen beneath and draws the window;
 * read_directory fills the list and choose loops until `done` is set. Clicks and keys are both
 * turned into field numbers, which also locate the buttons for drawing. What changes the selection
 * goes through act, which may read another directory and so replace the table and the list
 * position. A cancel is reported through `aborted`, a failed search through the returned code.
 */
#include "ui/file_selector/file_selector.h"

#include "model/strings.h"
#include "platform/cp437.h"
#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_path.h"
#include "render/primitives/primitives.h"
#include "ui/boxes/message_box.h"
#include "ui/events/mouse.h"
#include "ui/events/waits.h"
#include "ui/file_selector/entry_table.h"
#include "ui/input_line/input_line.h"

namespace tavo {

using namespace literals;

namespace {

// The numbers are the entries of the field table, and the code relies on their order: the four
// arrow fields are tested as one range, the ten rows as another (row 1 is field 9), and the OK
// field comes last, directly before the end mark.
enum SelectorField : int {
  kCancelField = 1,
  kNameField = 2,
  kExtensionField = 3,
  kDriveField = 4,
  kPageUpField = 5,
  kPageDownField = 6,
  kLineUpField = 7,
  kLineDownField = 8,
  kFirstRowField = 9,
  kLastRowField = 18,
  kScrollBarField = 19,
  kOkField = 20,
};

// Size of the screen area saved and restored. Drawing has to stay inside it, since what lies
// outside is not put back.
constexpr int kWidth = 268;
constexpr int kHeight = 194;

// The state of one run. It refers to the caller's Ui and FileSelection, so it must not outlive the
// call. `sel.directory` ends in a backslash throughout, because names are appended to it directly,
// and `pos.count` follows the size of `table`.
struct Selector {
  Ui& ui;
  FileSelection& sel;
  int x = 0;
  int y = 0;
  FieldTable fields;
  std::vector<SelectorEntry> table;
  ListPosition pos;
  std::string extension;  // the mask's, at most 3 characters
  std::string name;       // the name part of the current file name
  std::string name_ext;   // its extension with the dot
  // Set by ABBRUCH and by a failed search alike; `code` tells the two apart.
  bool aborted = false;
  bool done = false;
  ErrorCode code = kOk;

  Selector(Ui& u, FileSelection& s) : ui(u), sel(s) {}
  GraphicsOutput& out() { return ui.out; }
  Graphics& g() { return *ui.out.platform; }
  const SelectorColours& colours() const { return ui.selector.colours; }

  // The background is set back to none afterwards, so that a later text_out does not inherit it.
  void text(int tx, int ty, std::string_view s, int colour, int background = kTextBackgroundNone) {
    set_draw_colour(out(), colour);
    set_text_background(out(), background);
    text_out(out(), tx, ty, std::string(s));
    set_text_background(out(), kTextBackgroundNone);
  }
  void clear(int x1, int y1, int w, int h, int colour) {
    set_fill_style(g(), kSolidFill, colour);
    fill_rect(out(), x1, y1, w, h);
  }
  const IconField& field(int n) const { return fields.entries[static_cast<std::size_t>(n)]; }
  // The box takes inclusive corners, hence the - 1: a field 64 wide at x = 40 reaches from 40 to
  // 103.
  void draw_button(int n, bool pressed) {
    const IconField& f = field(n);
    draw_bevel_box(out(), f.x, f.y, f.x + f.width - 1, f.y + f.height - 1, pressed, colours().text,
                   colours().panel);
  }

  void draw_static();
  void show_values();
  void draw_rows();
  void draw_scroll_bar();
  void draw_row(int row, bool pressed);
  bool read_directory();
  void choose();
  bool wait_release_on(int n);
  void act(int n);
  void drag_scroll_bar();
  void drive_box();
};

// Draws what stays the same while the window is open; the changing values are left to show_values
// and draw_rows.
void Selector::draw_static() {
  const SelectorColours& c = colours();
  clear(x + 8, y + 8, 256, 182, c.panel);
  draw_frame_box(out(), x + 8, y + 8, 256, 180, sel.title, 4, c.title_frame, c.title);
  set_draw_colour(out(), c.shadow);
  // The thick style is meant for the two shadow lines alone; without the reset after them the
  // frames below would be drawn thick as well.
  set_line_style(g(), kSolidLn, 0xFFFF, kThickWidth);
  line(out(), x + 14, y + 191, x + 265, y + 191);
  line(out(), x + 265, y + 191, x + 265, y + 6);
  set_line_style(g(), kSolidLn, 0xFFFF, kNormWidth);
  set_draw_colour(out(), c.text);
  draw_rect(out(), x + 16, y + 14, 240, 20);
  draw_bevel_box(out(), x + 32, y + 43, x + 169, y + 154, true, c.text, c.panel);
  text(x + 176, y + 40, "Einträge:"_cp437, c.text);
  text(x + 176, y + 60, "Position:", c.text);
  text(x + 176, y + 89, "Extension:", c.text);
  text(x + 176, y + 129, "Aktuelles", c.text);
  text(x + 176, y + 139, "Laufwerk:", c.text);
  for (int n : {kPageUpField, kPageDownField, kLineUpField, kLineDownField, kCancelField, kOkField}) {
    draw_button(n, false);
  }
  text(x + 21, y + 53, "▲"_cp437, c.text);
  text(x + 21, y + 59, "│"_cp437, c.text);
  text(x + 21, y + 140, "▼"_cp437, c.text);
  text(x + 21, y + 133, "│"_cp437, c.text);
  text(x + 17 + 4, y + 82, "↑"_cp437, c.text);
  text(x + 17 + 4, y + 111, "↓"_cp437, c.text);
  text(x + 36, y + 165, "ABBRUCH", c.text);
  text(x + 116, y + 165, "  OK", c.text);
  set_draw_colour(out(), c.text);
  draw_rect(out(), x + 197, y + 147, 20, 14);
  draw_rect(out(), x + 214 - 16, y + 97, 44, 13);
  if (sel.saving_mode) draw_rect(out(), x + 174, y + 111, 68, 14);
}

// Each value is cleared before it is written, because the text has no background of its own and
// the old characters would show through.
void Selector::show_values() {
  const SelectorColours& c = colours();
  clear(x + 20, y + 20, 232, 10, c.panel);
  text(x + 20, y + 20, shown_path(sel.directory), c.text);
  clear(x + 176, y + 50, 24, 8, c.panel);
  text(x + 176, y + 50, three_digits(static_cast<int>(table.size())), c.text);
  clear(x + 199, y + 149, 16, 10, c.panel);
  text(x + 200, y + 150, std::string(1, sel.directory.empty() ? 'C' : sel.directory[0]) + ":", c.text);
  clear(x + 199, y + 99, 42, 10, c.panel);
  std::string ext = "*." + extension;
  // Brought to five characters, the length of "*." and a full extension: "*.C" becomes "*.C" and
  // two blanks.
  ext.resize(5, ' ');
  text(x + 200, y + 100, ext, c.text);
  if (sel.saving_mode) {
    clear(x + 175, y + 112, 66, 12, c.panel);
    text(x + 176, y + 114, name, c.text);
  }
}

// Row 1 shows entry `pos.top`: with top = 5, row 3 is entry 7, which is table[6]. Rows beyond the
// end of the table are drawn blank. The pressed look swaps the two list colours.
void Selector::draw_row(int row, bool pressed) {
  const SelectorColours& c = colours();
  const int index = pos.top + row - 1;
  std::string shown = index >= 1 && index <= static_cast<int>(table.size())
                          ? table[static_cast<std::size_t>(index - 1)].display
                          : std::string(16, ' ');
  // Two marker characters, eight of the name, the dot and three of the extension make 14; the rest
  // of the display text is dropped.
  shown.resize(14, ' ');
  const int fg = pressed ? c.list_background : c.list_text;
  const int bg = pressed ? c.list_text : c.list_background;
  clear(x + 34, y + 49 + 10 * (row - 1), 120, 10, bg);
  text(x + 40, y + 50 + 10 * (row - 1), shown, fg);
}

void Selector::draw_rows() {
  const SelectorColours& c = colours();
  clear(x + 34, y + 45, 120, 108, c.list_background);
  for (int row = 1; row <= kSelectorRows; ++row) draw_row(row, false);
  clear(x + 176, y + 70, 24, 8, c.panel);
  text(x + 176, y + 70, three_digits(pos.top), c.text);
  draw_scroll_bar();
}

void Selector::draw_scroll_bar() {
  const SelectorColours& c = colours();
  clear(x + 157, y + 45, 10, 108, c.panel);
  const Thumb t = scroll_thumb(pos);
  const int top = y + 45 + t.y;
  // The thumb is at least two lines high and ends on the last line of the bar: an offset of 107
  // with height 0 would reach y + 153 and is cut to y + 152.
  const int bottom = std::min(top + std::max(t.height, 2) - 1, y + 152);
  draw_bevel_box(out(), x + 157, top, x + 166, bottom, false, c.text, c.panel);
}

// Replaces the table with the entries of `sel.directory`, puts the list back to its first entry
// and redraws. On a search error it shows the error box, ends the selector and returns false; the
// list is then not redrawn.
bool Selector::read_directory() {
  table.clear();
  DosSearch search;
  DosSearchEntry entry;
  // The search asks for all names and leaves the extension to add_selector_entry, so that
  // directories stay in the list whatever the mask is.
  ErrorCode r = find_first(sel.directory + "*.*", static_cast<std::uint8_t>(sel.attributes), search, entry);
  while (r == kOk) {
    // A full table ends the reading with r still kOk, so it is not an error: the entries read so
    // far are shown.
    if (!add_selector_entry(table, entry.name, entry.attr, extension)) break;
    r = find_next(search, entry);
  }
  // kDosNoMoreFiles is the normal end of a search.
  if (r != kOk && r != kDosNoMoreFiles) {
    HiddenCursor hidden(ui);
    dos_error_box(r, false, sel.directory);
    code = r;
    aborted = true;
    done = true;
    return false;
  }
  sort_selector_entries(table);
  pos = ListPosition{1, static_cast<int>(table.size())};
  HiddenCursor hidden(ui);
  show_values();
  draw_rows();
  return true;
}

// Polls until the left button is up and tells whether the pointer is then still on field n.
// Returns at once when the button is not down, as after a key.
bool Selector::wait_release_on(int n) {
  int buttons = 0, mx = 0, my = 0;
  do {
    mouse_state(ui, buttons, mx, my);
  } while ((buttons & kLeftButton) != 0);
  return hit_field(fields, mx, my) == n;
}

// Uses the pointer as a relative control: after each step it is put back to where the press was
// made, so a long drag is not stopped by the edge of the screen. Moving 9 pixels scrolls 9 / 4 = 2
// entries; up to 3 pixels are ignored.
void Selector::drag_scroll_bar() {
  const int start_x = ui.mouse.press_x;
  const int start_y = ui.mouse.press_y;
  int buttons = 0, mx = 0, my = 0;
  for (;;) {
    mouse_state(ui, buttons, mx, my);
    if ((buttons & kLeftButton) == 0) break;
    const int dy = my - start_y;
    if (dy > 3 || dy < -3) {
      const int before = pos.top;
      scroll_by(pos, dy / 4);
      set_mouse_position(ui, start_x, start_y);
      if (pos.top != before) {
        HiddenCursor hidden(ui);
        draw_rows();
      }
    }
  }
}

// Shows the drive letter inverted and waits for a new one. A mouse button, Escape, an extended key
// or the letter of a drive that does not exist leaves the directory as it was; other characters
// are ignored.
void Selector::drive_box() {
  const SelectorColours& c = colours();
  const char letter = sel.directory.empty() ? 'C' : sel.directory[0];
  {
    HiddenCursor hidden(ui);
    clear(x + 199, y + 149, 16, 10, c.text);
    text(x + 200, y + 150, std::string(1, letter) + ":", c.panel);
  }
  for (;;) {
    int buttons = 0, mx = 0, my = 0;
    // The mouse is read before the keyboard buffer, because the state query is what brings in the
    // host's input.
    mouse_state(ui, buttons, mx, my);
    if (buttons != 0) {
      wait_release_on(0);
      break;
    }
    const int key = read_key_if_any(ui);
    if (key == 0) continue;
    if (key == kKeyEscape || key <= -1000) break;
    // Character keys arrive negated: "d" comes as -100, gives 100 here, and without bit 0x20
    // becomes 68, "D".
    const int ch = -key;
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
      const char upper = static_cast<char>(ch & ~0x20);
      if (selector_drive_exists(upper)) {
        sel.directory = std::string(1, upper) + ":\\";
        // No show_values is needed on this path: a successful read redraws the letter in normal
        // colours, and a failed one closes the selector.
        read_directory();
        return;
      }
      break;
    }
  }
  HiddenCursor hidden(ui);
  show_values();
}

// Carries out a field that was clicked or chosen by key. For a row field the caller must have
// checked that an entry stands there, since the table is indexed without a test.
void Selector::act(int n) {
  if (n == kCancelField) {
    aborted = true;
    done = true;
  } else if (n == kOkField) {
    // Without a file name OK does nothing and the window stays open.
    if (!name.empty()) {
      sel.file_name = sel.directory + name + name_ext;
      done = true;
    }
  } else if (n == kNameField && sel.saving_mode) {
    InputLineRequest request;
    request.x = x + 178;
    request.y = y + 114;
    request.max = 8;
    // Foreground in the low nibble, background in the high one: text 0 on panel 7 gives 0x70.
    request.colours = colours().text | (colours().panel << 4);
    request.allowed = file_name_chars();
    const InputLineResult r = run_input_line(ui, request);
    if (!r.aborted && !r.text.empty()) {
      name = r.text;
      sel.file_name = sel.directory + name + (extension.empty() ? "" : "." + extension);
      done = true;
    }
  } else if (n == kExtensionField) {
    InputLineRequest request;
    request.x = x + 218;
    request.y = y + 100;
    request.max = 3;
    request.colours = colours().text | (colours().panel << 4);
    request.allowed = file_name_chars() | char_set("*?");
    const InputLineResult r = run_input_line(ui, request);
    if (!r.aborted && !r.text.empty()) {
      extension = r.text;
      sel.mask = "*." + extension;
      read_directory();
    }
  } else if (n == kDriveField) {
    drive_box();
  } else if (n >= kFirstRowField && n <= kLastRowField) {
    // With top = 5, field 11 is the third row: 5 + 11 - 9 - 1 = 6, the seventh entry. The
    // reference dies when read_directory clears the table, so the new directory is built before
    // that call.
    const SelectorEntry& e = table[static_cast<std::size_t>(pos.top + n - kFirstRowField - 1)];
    if (e.is_directory()) {
      if (e.name == "..") {
        std::string dir = sel.directory;
        if (dir.size() > 3) {
          dir.pop_back();
          dir = dir.substr(0, dir.rfind('\\') + 1);
        }
        sel.directory = dir;
      } else {
        sel.directory += e.name + (e.extension.empty() ? "" : "." + e.extension) + "\\";
      }
      read_directory();
    } else {
      sel.file_name = sel.directory + e.name + (e.extension.empty() ? "" : "." + e.extension);
      done = true;
    }
  }
}

// Handles one press or key a round. The cursor is shown for the waits and hidden while the window
// is drawn.
void Selector::choose() {
  while (!done) {
    // The window is being closed: the selector ends as ABBRUCH, also after
    // its input line or drive box took the Escape sent along.
    if (ui.pc.close_requested) {
      act(kCancelField);
      break;
    }
    mouse_show(ui);
    int n = wait_left_press(ui, fields);
    mouse_hide(ui);
    // Negative values are key codes. Scrolling keys become the number of their arrow field and
    // share the code at the end of the loop; Escape and Enter act immediately, without the pressed
    // look.
    if (n < 0) {
      switch (n) {
        case kKeyUp:
        case kKeyWheelUp: n = kLineUpField; break;
        case kKeyDown:
        case kKeyWheelDown: n = kLineDownField; break;
        case kKeyPgUp: n = kPageUpField; break;
        case kKeyPgDn: n = kPageDownField; break;
        case kKeyEscape: n = kCancelField; break;
        case kKeyEnter: {
          n = kOkField;
          const IconField& ok = field(kOkField);
          set_mouse_position(ui, ok.x + ok.width / 2, ok.y + ok.height / 2);
          break;
        }
        default: n = 0; break;
      }
      if (n == kCancelField || n == kOkField) {
        act(n);
        continue;
      }
    } else if (n == kCancelField || n == kOkField || n == kNameField || n == kExtensionField ||
               n == kDriveField || (n >= kFirstRowField && n <= kLastRowField)) {
      const bool row = n >= kFirstRowField && n <= kLastRowField;
      // Blank rows below the last entry are not clickable: with top 1 and 3 entries, field 11
      // gives 3 and passes, field 12 gives 4 and does not.
      const bool has_entry = !row || pos.top + n - kFirstRowField <= static_cast<int>(table.size());
      {
        HiddenCursor hidden(ui);
        if (row && has_entry) {
          draw_row(n - kFirstRowField + 1, true);
        } else if (!row && n != kNameField && n != kExtensionField && n != kDriveField) {
          draw_button(n, true);
        }
      }
      mouse_show(ui);
      const bool released_on = wait_release_on(n);
      mouse_hide(ui);
      {
        HiddenCursor hidden(ui);
        if (row && has_entry) {
          draw_row(n - kFirstRowField + 1, false);
        } else if (!row && n != kNameField && n != kExtensionField && n != kDriveField) {
          draw_button(n, false);
        }
      }
      // Acts on the release, so moving off the field before letting go cancels the click.
      if (released_on && has_entry) act(n);
      // A double click on a file closes the window with its first click; the second must not reach
      // what lies beneath.
      if (done && row) swallow_second_click(ui);
      continue;
    }
    if (table.empty()) continue;
    const int before = pos.top;
    const bool arrow = n >= kPageUpField && n <= kLineDownField;
    if (arrow) {
      HiddenCursor hidden(ui);
      draw_button(n, true);
    }
    switch (n) {
      case kPageUpField: page_up(pos); break;
      case kPageDownField: page_down(pos); break;
      case kLineUpField: line_up(pos); break;
      case kLineDownField: line_down(pos); break;
      case kScrollBarField: drag_scroll_bar(); break;
      default: break;
    }
    if (pos.top != before) {
      HiddenCursor hidden(ui);
      draw_rows();
    }
    // The page fields wait for the release, so one press moves one page. The line fields do not,
    // so holding the button keeps scrolling.
    if (n == kPageUpField || n == kPageDownField) wait_release_on(n);
    if (arrow) {
      HiddenCursor hidden(ui);
      draw_button(n, false);
    }
  }
}

}  // namespace

// The rectangles must agree with what draw_static and draw_row paint, as both use offsets from the
// same window corner.
FieldTable selector_fields(int x, int y, bool saving_mode) {
  FieldTable t;
  define_field(t, kCancelField, x + 32, y + 160, 64, 18);
  if (saving_mode) {
    define_field(t, kNameField, x + 174, y + 111, 68, 14);
  } else {
    // A field without size contains no point but keeps its number in use. Left at its default x of
    // -1, the entry would end the table here and none of the later fields could be hit.
    define_field(t, kNameField, 0, 0, 0, 0);
  }
  // The extension box is framed from X + 198 (the "*." before the typed part).
  define_field(t, kExtensionField, x + 198, y + 97, 44, 13);
  define_field(t, kDriveField, x + 197, y + 147, 20, 14);
  define_field(t, kPageUpField, x + 13, y + 50, 16, 20);
  define_field(t, kPageDownField, x + 13, y + 130, 16, 20);
  define_field(t, kLineUpField, x + 13, y + 75, 16, 20);
  define_field(t, kLineDownField, x + 13, y + 105, 16, 20);
  // Each row's hit area is the strip it is drawn on.
  for (int i = 1; i <= kSelectorRows; ++i) define_field(t, kFirstRowField + i - 1, x + 34, y + 39 + 10 * i, 120, 10);
  define_field(t, kScrollBarField, x + 155, y + 44, 12, 110);
  define_field(t, kOkField, x + 112, y + 160, 58, 18);
  end_fields(t, kOkField + 1);
  return t;
}

// Expects a letter of either case: "C" and "c" both give 3 - 1 = 2, and the drive exists when more
// than 2 are counted. The drive is selected before the count is read, also when the answer is then
// false.
bool selector_drive_exists(char letter) {
  const int drive = (static_cast<unsigned char>(letter) & 0x1F) - 1;
  if (drive < 0 || drive > 25) return false;
  set_current_drive(drive);
  return logical_drive_count() > drive;
}

ErrorCode run_file_selector(Ui& ui, FileSelection& sel) {
  Selector s(ui, sel);
  // Kept before the path is normalised, so that a cancel or an error gives back exactly what the
  // caller passed.
  const std::string caller_dir = sel.directory;
  const SplitPath parts = split_path(sel.file_name);
  s.name = upper_case(parts.name);
  s.name_ext = upper_case(parts.ext);
  // The extension of the given file name takes precedence over the mask: PLAN.SMD gives *.SMD. A
  // lone dot does not count.
  if (parts.ext.size() > 1) sel.mask = "*" + parts.ext;
  sel.directory = upper_case(full_path(sel.directory.empty() ? "." : sel.directory));
  if (sel.directory.empty() || sel.directory.back() != '\\') sel.directory += '\\';
  sel.mask = upper_case(sel.mask);
  s.extension = mask_extension(sel.mask);
  const bool was_visible = ui.mouse.cursor_visible;
  if (was_visible) mouse_hide(ui);
  // Keys typed before the window opened must not operate it.
  flush_keys(ui);

  // The position is set in text cells of 8 by 10 pixels: column 10, row 5 is (80, 50).
  s.x = 8 * ui.selector.sel_col;
  s.y = 10 * ui.selector.sel_row;
  s.fields = selector_fields(s.x, s.y, sel.saving_mode);
  ScreenSave each;
  bool refused = false;
  ScreenSave* save = save_screen_area(ui, ui.selector.selector_save_mode, ui.selector.permanent, each, s.x, s.y,
                                      s.x + kWidth - 1, s.y + kHeight - 1, refused);
  // Nothing has been drawn yet, so showing the cursor again is all there is to undo.
  if (refused) {
    if (was_visible) mouse_show(ui);
    return kErrScreenSaveRefused;
  }
  // The selector also runs without a saved background; the flag records this, and the wait face is
  // drawn at the end in place of the restore.
  if (save == nullptr) ui.selector.selector_not_restored = true;

  s.draw_static();
  if (s.read_directory()) s.choose();

  if (s.aborted) sel.directory = caller_dir;
  // True for a cancel by the user alone; after a failed search the caller gets the error code
  // instead.
  sel.aborted = s.aborted && s.code == kOk;
  if (save != nullptr) {
    restore_screen_area(ui, ui.selector.selector_save_mode, save, s.x, s.y);
  } else {
    draw_wait_face(ui);
  }
  if (was_visible) mouse_show(ui);
  return s.code;
}

}  // namespace tavo
