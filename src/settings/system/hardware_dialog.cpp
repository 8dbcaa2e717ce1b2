/*
 * Runs the hardware settings dialog: mouse speeds and click times with arrow fields, four sound
 * switches and the monochrome palette for boxes. Each click changes the shared settings directly,
 * redraws just that item and, for mouse values, passes them on to the mouse and a running script.
 * There is no snapshot and no cancel, so leaving the dialog keeps every change. Tables and
 * accessors are tied together by index, and the field codes are computed from the same index.
 */
#include "platform/cp437.h"
#include "platform/graphics/graphics.h"
#include "platform/script/script_player.h"
#include "render/primitives/primitives.h"
#include "settings/common/dialog_screen.h"
#include "settings/icons/dialog_icons.h"
#include "settings/system/system_dialog.h"
#include "settings/system/system_rules.h"
#include "ui/boxes/box_colours.h"
#include "ui/events/event_kind.h"
#include "ui/events/mouse.h"
#include "ui/help/help_viewer.h"

namespace tavo {

using namespace literals;

namespace {

// Fields 1..8: up and down of speed X, speed Y, t1, t2.
enum Field {
  // Starts at 9 because codes 1 to 8 are computed for the arrows. The four sound codes must stay
  // consecutive and in the order of kSounds and sound_of().
  kErrorSound = 9,
  kHintSound,
  kClickBeep,
  kMelody,
  kMonoPalette,
  kBack,
  kLoadIcon,
  kSaveIcon,
  kHelpIcon,
  kFieldCount
};

struct Stepper {
  int x, y;   // the value; arrows above and below
  int limit;  // 15 for the speeds, 7 for the ticks
  bool hex;
};
// In the order of value_of(): speed X, speed Y, t1, t2. The speeds go up to 15 and are shown as
// one hex digit, so each value fits into a single character.
constexpr Stepper kSteppers[4] = {{176, 54, 15, true}, {240, 54, 15, true}, {176, 104, 7, false}, {240, 104, 7, false}};

struct SoundItem {
  const char* line1;
  const char* line2;
  int x, y;
};

std::string on_off(bool on) { return on ? "EIN" : "AUS"; }

class HardwareDialog {
 public:
  explicit HardwareDialog(DialogContext& c) : c_(c), s_(c.settings) {}
  void run();

 private:
  // Returns a reference so that run() can step the setting in place. Index 3, like any other not
  // listed, gives the double click time.
  std::uint8_t& value_of(int i) {
    switch (i) {
      case 0: return s_.mouse_speed_x;
      case 1: return s_.mouse_speed_y;
      case 2: return s_.hold_ticks;
      default: break;
    }
    return s_.double_click_ticks;
  }
  // The same scheme for the switches; the order must match the texts in kSounds.
  bool& sound_of(int i) {
    switch (i) {
      case 0: return s_.error_sound;
      case 1: return s_.hint_sound;
      case 2: return s_.click_beep;
      default: break;
    }
    return s_.melody_after_work;
  }
  void draw_all();
  void draw_stepper(int i);
  void draw_sound(int i);
  void draw_mono();
  void apply_mouse();

  DialogContext& c_;
  Settings& s_;
  FieldTable fields_;
};

constexpr SoundItem kSounds[4] = {
    {"Fehlerpieps", "", 28, 150},
    {"Warntöne bei Fehlbe-"_cp437, "dienung oder Warnung", 298, 150},
    {"Maus nicht in einem", "sensiblen Bereich", 28, 184},
    {"Melodie nach fertiger,", "längerer Arbeit"_cp437, 298, 184},
};

void HardwareDialog::draw_stepper(int i) {
  const Stepper& st = kSteppers[i];
  const int v = value_of(i);
  static constexpr char kHex[] = "0123456789ABCDEF";
  draw_dialog_value(c_, st.x, st.y - 10, 1, "↑"_cp437);
  // The mask keeps the index within the 16 digits; a speed of 10 appears as A.
  draw_dialog_value(c_, st.x, st.y, 1, st.hex ? std::string(1, kHex[v & 15]) : std::to_string(v));
  draw_dialog_value(c_, st.x, st.y + 10, 1, "↓"_cp437);
}

void HardwareDialog::draw_sound(int i) {
  const SoundItem& item = kSounds[i];
  draw_dialog_icon(c_, item.x, item.y, on_off_icon(sound_of(i)));
  draw_dialog_text(c_, item.x + 40, item.y + 6, item.line1);
  draw_dialog_text(c_, item.x + 40, item.y + 16, item.line2);
}

void HardwareDialog::draw_mono() {
  draw_dialog_value(c_, 156, 248, 3, on_off(s_.mono_palette));
}

// Rebuilds the field table from empty along with the picture, so it can be called again after help
// or a load.
void HardwareDialog::draw_all() {
  HiddenCursor hidden(c_.ui);
  fields_ = FieldTable{};
  clear_dialog(c_, "Hardware-Einstellungen");
  draw_dialog_group(c_, 20, 20, 540, 110, "Mauseinstellungen");
  draw_dialog_text(c_, 160, 30, "  X       Y");
  draw_dialog_text(c_, 28, 44, "Empfindlichkeit");
  draw_dialog_text(c_, 28, 54, "in 1/100 Zoll");
  draw_dialog_text(c_, 28, 64, "pro 8 Pixel.....");
  draw_dialog_text(c_, 160, 80, "  t1      t2");
  draw_dialog_text(c_, 28, 94, "Tastenreaktion");
  draw_dialog_text(c_, 28, 104, "in 1/18 Sekunden");
  for (int i = 0; i < 4; ++i) {
    draw_stepper(i);
    const Stepper& st = kSteppers[i];
    // Stepper i gets code 1 + 2i for up and 2 + 2i for down, so t1 (i = 2) has 5 and 6. With the
    // value at y 54 the fields cover 42 to 51 and 62 to 71, leaving the middle of the digit
    // without a field.
    define_dialog_field(c_, fields_, 1 + 2 * i, st.x - 2, st.y - 12, 12, 10);
    define_dialog_field(c_, fields_, 2 + 2 * i, st.x - 2, st.y + 8, 12, 10);
  }
  // The timing picture: a click is shorter than t1, a press longer, a double
  // click two clicks within t2.
  draw_dialog_text(c_, 290, 44, "         <-t1-> <-t2-> <-t1-> ");
  draw_dialog_text(c_, 290, 58, "Klick");
  draw_dialog_text(c_, 290, 72, "Press");
  draw_dialog_text(c_, 290, 86, "DKlick");
  set_draw_colour(c_.ui.out, dialog_colours(c_).value);
  // line() is given screen coordinates, so the position of the dialog area is added here by hand.
  const int bx = c_.area.x + 290 + 72, base = c_.area.y;
  // Draws one pulse: a lead-in at the low level y + 7, the rising edge at `from`, the top at y and
  // the falling edge at `to`. The lead-in starts 16 pixels before bx.
  const auto pulse = [&](int y, int from, int to) {
    line(c_.ui.out, c_.area.x + 290 + 56, base + y + 7, bx + from, base + y + 7);
    line(c_.ui.out, bx + from, base + y + 7, bx + from, base + y);
    line(c_.ui.out, bx + from, base + y, bx + to, base + y);
    line(c_.ui.out, bx + to, base + y, bx + to, base + y + 7);
  };
  pulse(58, 0, 30);
  pulse(72, 0, 70);
  pulse(86, 0, 30);
  // The second click of the double click is drawn by hand, because pulse() would run its lead-in
  // through the first one. The low level is 86 + 7 = 93; the pause lasts from 30 to 60 and the
  // second pulse from 60 to 90.
  line(c_.ui.out, bx + 30, base + 93, bx + 60, base + 93);
  line(c_.ui.out, bx + 60, base + 93, bx + 60, base + 86);
  line(c_.ui.out, bx + 60, base + 86, bx + 90, base + 86);
  line(c_.ui.out, bx + 90, base + 86, bx + 90, base + 93);
  draw_dialog_text(c_, 290, 104, "Typ wird erkannt, wenn Aktion");
  draw_dialog_text(c_, 290, 114, "kürzer dauert als jeweiliges tx"_cp437);

  draw_dialog_group(c_, 20, 140, 540, 80, "Sound");
  for (int i = 0; i < 4; ++i) {
    draw_sound(i);
    // The fields are 262 wide: the left column covers 26 to 287 and the right one starts at 296,
    // so they do not overlap.
    define_dialog_field(c_, fields_, kErrorSound + i, kSounds[i].x - 2, kSounds[i].y - 1, 262, 34);
  }
  draw_dialog_group(c_, 20, 228, 300, 34, "Extras");
  draw_dialog_text(c_, 28, 238, "Monochrom-Farben");
  draw_dialog_text(c_, 28, 248, "für Boxen sind"_cp437);
  draw_mono();
  define_dialog_field(c_, fields_, kMonoPalette, 24, 235, 290, 24);
  draw_dialog_button(c_, 440, 236, 100, 20, "Zurück"_cp437);
  define_dialog_field(c_, fields_, kBack, 440, 236, 100, 20);
  define_icon_row_field(c_, fields_, kLoadIcon, 14);
  define_icon_row_field(c_, fields_, kSaveIcon, 15);
  define_icon_row_field(c_, fields_, kHelpIcon, 17);
  end_fields(fields_, kFieldCount);
}

// Has to follow every change of the speeds or ticks. The script pointer is null when no script is
// attached.
void HardwareDialog::apply_mouse() {
  set_mouse_speed(c_.ui, s_.mouse_speed_x, s_.mouse_speed_y);
  // A scripted user times its clicks by the same limits.
  if (c_.ui.pc.script != nullptr) {
    c_.ui.pc.script->set_hold_ticks(s_.hold_ticks);
    c_.ui.pc.script->set_double_click_ticks(s_.double_click_ticks);
  }
}

// Loops until "Zurück"; Escape and Enter are mapped to it, so both leave with the changes kept.
void HardwareDialog::run() {
  draw_all();
  for (;;) {
    int code = wait_dialog_field(c_, fields_);
    if (code == kKeyEscape || code == kKeyEnter) code = kBack;
    if (code == kKeyF1) code = kHelpIcon;
    HiddenCursor hidden(c_.ui);
    if (code >= 1 && code <= 8) {
      // Reverses the numbering from draw_all(): code 6 gives (6 - 1) / 2 = 2, which is t1, and
      // being even it means down. Odd codes step up.
      const int i = (code - 1) / 2;
      std::uint8_t& v = value_of(i);
      v = step_wrapped(v, code % 2 == 1, kSteppers[i].limit);
      draw_stepper(i);
      apply_mouse();
      continue;
    }
    switch (code) {
      case kErrorSound:
      case kHintSound:
      case kClickBeep:
      case kMelody: {
        // The distance from kErrorSound is the index: kMelody is 12, so it gives 3.
        const int i = code - kErrorSound;
        sound_of(i) = !sound_of(i);
        draw_sound(i);
        break;
      }
      case kMonoPalette:
        s_.mono_palette = !s_.mono_palette;
        // Message boxes and the file selector have separate colour tables, so both must be
        // switched to keep them alike.
        c_.ui.box.colours = s_.mono_palette ? kMonoBoxColours : kColourBoxColours;
        c_.ui.selector.colours = s_.mono_palette ? kMonoSelectorColours : kColourSelectorColours;
        draw_mono();
        break;
      case kLoadIcon:
        if (ask_load_configuration() && c_.hooks.read_system_settings) c_.hooks.read_system_settings();
        // Reading the settings may have replaced the speeds and ticks. If the load was declined,
        // this only sets the current values again.
        apply_mouse();
        draw_all();
        break;
      case kSaveIcon:
        if (ask_save_configuration() && c_.hooks.write_system_settings) c_.hooks.write_system_settings();
        break;
      case kHelpIcon:
        // The viewer reports its own errors.
        (void)show_help_topic(c_.ui, c_.directories.program_dir, c_.area, kHelpHardwareSettings);
        draw_all();
        break;
      case kBack: return;
      default: break;
    }
  }
}

}  // namespace

void hardware_settings_dialog(DialogContext& c) {
  HardwareDialog dialog(c);
  dialog.run();
}

}  // namespace tavo
