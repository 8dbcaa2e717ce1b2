#include "ui/help/help_viewer.h"

#include <cmath>
#include <vector>

#include "platform/cp437.h"
#include "platform/graphics/graphics.h"
#include "render/primitives/primitives.h"
#include "ui/dialogs.h"
#include "ui/events/mouse.h"
#include "ui/events/waits.h"
#include "ui/help/help_file.h"

namespace tavo {

using namespace literals;

namespace {

const std::string kBanner = "*********** FEHLER ***********|";

// The work area filled with its background, as the drawing clears it.
void clear_area(Ui& ui, const WorkArea& area) {
  set_fill_style(*ui.out.platform, kSolidFill, ui.settings.work_bg);
  fill_rect(ui.out, area.x, area.y, area.width, area.height);
  set_draw_colour(ui.out, ui.settings.work_fg);
  set_text_background(ui.out, kTextBackgroundNone);
}

void write_text(Ui& ui, int x, int y, const std::string& text) {
  set_draw_colour(ui.out, ui.settings.work_fg);
  text_out(ui.out, x, y, text);
}

// One field over the whole screen: presses anywhere count and never beep.
FieldTable whole_screen(Ui& ui) {
  FieldTable t;
  // The largest coordinates count from 0, so the width and height are one more: 639 gives a width
  // of 640.
  define_field(t, 1, 0, 0, get_max_x(*ui.out.platform) + 1, get_max_y(*ui.out.platform) + 1);
  end_fields(t, 2);
  return t;
}

// Waits for a mouse press; keys are read and ignored, except Escape, which
// counts as the right button.
int wait_mouse_press(Ui& ui, const FieldTable& table) {
  for (;;) {
    const int code = wait_any_press(ui, table);
    if (code == kKeyEscape) return kRightButton;
    // Key codes are negative, so a code from 0 up is a press; other keys just go round the loop
    // again.
    if (code >= 0) return ui.mouse.press_buttons;
  }
}

enum class PageTurn { kOn, kClose, kWheelOn, kWheelBack };

// The next press on a help page: the left (or middle) button turns on, the
// right one or Escape closes; the wheel turns on or back.
PageTurn wait_page_turn(Ui& ui, const FieldTable& table) {
  for (;;) {
    const int code = wait_any_press(ui, table);
    if (code == kKeyEscape) return PageTurn::kClose;
    if (code == kKeyWheelDown) return PageTurn::kWheelOn;
    if (code == kKeyWheelUp) return PageTurn::kWheelBack;
    if (code >= 0) return ui.mouse.press_buttons == kRightButton ? PageTurn::kClose : PageTurn::kOn;
  }
}

void draw_page(Ui& ui, const WorkArea& area, const HelpPage& page) {
  HiddenCursor hidden(ui);
  clear_area(ui, area);
  for (std::size_t i = 0; i < page.lines.size(); ++i) {
    const int row = static_cast<int>(i);
    const std::string& line = page.lines[i];
    write_text(ui, area.x + 10, area.y + 10 + 10 * row, line);
    for (std::size_t j = 0; j < line.size(); ++j) {
      const unsigned char joint = help_line_joint(static_cast<unsigned char>(line[j]));
      if (joint == 0) continue;
      const int column = static_cast<int>(j) + 1;
      // The x is that of the character itself, as 8 * (j + 1) + 2 equals 10 + 8 * j. The y is 2
      // pixels lower than the text row, which carries the line over the gap to the next row.
      write_text(ui, area.x + 8 * column + 2, area.y + 10 * row + 12, std::string(1, static_cast<char>(joint)));
    }
  }
  // A full page has its last line at 10 + 10 * 23 = 240, so the footer at 260 stays clear of it.
  write_text(ui, area.x + 10, area.y + 260,
             page.topic_ended() ? "███ Zurück - Maustaste ███"_cp437
                                : "<<<Weiter : Linke Maustaste  -  Ende : Rechte Maustaste>>>");
}

}  // namespace

ErrorCode show_help_topic(Ui& ui, std::string_view program_dir, const WorkArea& area, std::string_view title) {
  DosTextReader file;
  if (const ErrorCode e = file.open(help_file_path(program_dir)); e != kOk) return e;
  if (!find_help_topic(file, title)) {
    show_error_box(kBanner + "Im Hilfe-File das Thema nicht|gefunden!||Keine Hilfe möglich!"_cp437);
    return kOk;
  }
  const FieldTable screen = whole_screen(ui);
  int shown = 0;  // the number of the page on the screen, from 0
  for (;;) {
    const HelpPage page = read_help_page(file);
    draw_page(ui, area, page);
    mouse_show(ui);
    wait_all_released(ui, screen);
    const bool last = page.end_of_file || page.topic_ended();
    // The wheel stops at the first and the last page.
    PageTurn turn = PageTurn::kOn;
    do {
      turn = wait_page_turn(ui, screen);
    } while ((turn == PageTurn::kWheelOn && last) || (turn == PageTurn::kWheelBack && shown == 0));
    if (turn == PageTurn::kClose || (turn == PageTurn::kOn && last)) break;
    if (turn == PageTurn::kWheelBack) {
      // The file is read page by page: the one before is found from the start.
      file.close();
      if (file.open(help_file_path(program_dir)) != kOk || !find_help_topic(file, title)) break;
      for (int n = 0; n < shown - 1; ++n) read_help_page(file);
      --shown;
    } else {
      ++shown;
    }
  }
  if (mouse_button_down(ui, 7)) wait_all_released(ui, screen);
  discard_mouse_motion(ui);
  return kOk;
}

bool help_index(Ui& ui, std::string_view program_dir, const WorkArea& area) {
  const std::string path = help_file_path(program_dir);
  std::vector<std::string> titles;
  {
    DosTextReader file;
    if (file.open(path) != kOk) {
      show_error_box(kBanner + "File TAVO.HLP nicht im Ordner|" + std::string(program_dir) +
                     "|gefunden!|Keine Hilfe möglich!"_cp437);
      return false;
    }
    mouse_hide(ui);
    clear_area(ui, area);
    write_text(ui, area.x + 200, area.y + 10, "Hilfe-Verzeichnis");
    write_text(ui, area.x + 10, area.y + 30, "Wählen Sie aus den Themen mit der linken Taste (Rechts=Abbruch):"_cp437);
    if (!skip_to_topic_list(file)) {
      // A file that could not be read to its end (one without end, say) says why.
      if (file.error() != kOk) {
        report_error(file.error(), path);
      } else {
        show_error_box(kBanner + "Im Hilfe-File keine Themenliste|gefunden!||Keine Hilfe möglich!"_cp437);
      }
      mouse_show(ui);
      return true;
    }
    titles = read_topic_titles(file);
    for (std::size_t k = 0; k < titles.size(); ++k) {
      write_text(ui, area.x + 10, area.y + 50 + 15 * static_cast<int>(k), titles[k]);
    }
    mouse_show(ui);
  }
  const FieldTable screen = whole_screen(ui);
  for (;;) {
    const int buttons = wait_mouse_press(ui, screen);
    if (buttons == kRightButton) break;
    const int x = ui.mouse.press_x;
    const int y = ui.mouse.press_y;
    const double row = (y - area.y - 50) / 10.0 / 1.5;
    const int number = static_cast<int>(std::trunc(row)) + 1;
    if (row >= 0 && number <= static_cast<int>(titles.size()) && x >= area.x && x < area.x + area.width) {
      // The file is read again up to the chosen title, as the list showed it.
      DosTextReader file;
      std::string title;
      if (file.open(path) == kOk && skip_to_topic_list(file)) {
        // A read error ends the file, and the title stays empty.
        for (int n = 0; n < number && !file.at_end(); ++n) (void)file.read_line(title);
      }
      file.close();
      (void)show_help_topic(ui, program_dir, area, title);  // the viewer reports its own errors
      break;
    }
    wait_all_released(ui, screen);
  }
  wait_all_released(ui, screen);
  return true;
}

}  // namespace tavo
