/*
 * Runs a small modal box that edits two flags of a root, placement and orientation, directly in
 * the object. The values at entry are kept aside, so "OK" can tell whether anything differs and
 * "ABBRUCH" can put them back. Each pass of the loop draws only the values marked as changed,
 * waits for a press and acts on the field number. "Merken" copies the flags to the defaults and
 * leaves the box open.
 */
#include "platform/cp437.h"
#include "platform/graphics/graphics.h"
#include "render/primitives/primitives.h"
#include "settings/common/dialog_screen.h"
#include "settings/icons/dialog_icons.h"
#include "settings/text_attributes/text_attributes.h"
#include "ui/dialogs.h"
#include "ui/events/event_kind.h"
#include "ui/events/mouse.h"
#include "ui/events/waits.h"

namespace tavo {

using namespace literals;

namespace {

constexpr int kWidth = 280;
constexpr int kHeight = 128;
// Three buttons of 56 pixels take 168 of the 280, and the remaining 112 make four gaps of 28. The
// 280 repeats kWidth, so change both together.
constexpr int kGap = (280 - 168) / 4;

// Draws a double outline, the outer one a pixel larger on each side. The label is not centred
// here; the caller supplies its x position.
void button(GraphicsOutput& out, int x, int y, int width, const std::string& label, int text_x, int colour) {
  set_draw_colour(out, colour);
  rect(out, x, y, width, 11);
  rect(out, x - 1, y - 1, width + 2, 13);
  text_out(out, text_x, y + 2, label);
}

void value_with_icon(GraphicsOutput& out, int x, int y, int icon_y, const std::string& text,
                     const IconBytes& icon) {
  // Blanks the text and icon areas before drawing, otherwise the end of "Linksbündig" would remain
  // visible behind the shorter "Zentriert".
  set_fill_style(*out.platform, kSolidFill, 15);
  fill_rect(out, x, y - 1, 88, 10);
  fill_rect(out, x + 96, icon_y, 32, 32);
  set_draw_colour(out, 0);
  text_out(out, x, y, text);
  draw_icon(out, icon, x + 96, icon_y, 0, 4);
}

}  // namespace

bool root_attributes_dialog(DialogContext& c, StructObject& root, int x, int y, const std::string& title) {
  RootPart* part = root.root();
  // An object without a root part is refused before anything is drawn.
  if (part == nullptr) return false;
  Ui& ui = c.ui;
  GraphicsOutput& out = ui.out;
  const bool centred_before = part->centred;
  const bool turned_before = part->turned;

  const auto draw_box = [&] {
    HiddenCursor hidden(ui);
    set_fill_style(*out.platform, kSolidFill, 15);
    fill_rect(out, x, y, kWidth, kHeight);
    draw_white_frame_box(out, x, y, kWidth, kHeight, title);
    set_text_background(out, kTextBackgroundNone);
    button(out, x + kGap - 2, y + 98, 56, "Merken", x + kGap, 12);
    button(out, x + 2 * kGap + 54, y + 98, 56, "OK", x + 2 * kGap + 76, 0);
    button(out, x + 3 * kGap + 110, y + 98, 59, "ABBRUCH", x + 3 * kGap + 112, 0);
    set_draw_colour(out, 0);
    text_out(out, x + 10, 48, "Ausdrucksart :");
    text_out(out, x + 10, 88, "Orientierung :");
  };
  const auto draw_values = [&](bool placement, bool orientation) {
    HiddenCursor hidden(ui);
    if (placement) {
      value_with_icon(out, x + 130, 48, 36, part->centred ? "Zentriert" : "Linksbündig"_cp437,
                      placement_icon(part->centred));
    }
    if (orientation) {
      value_with_icon(out, x + 130, 88, 76, part->turned ? "Gedreht" : "Normal", orientation_icon(part->turned));
      // Also runs on the first pass, so the dimensions are shown as soon as the box opens.
      if (c.hooks.show_dimensions) c.hooks.show_dimensions();
    }
  };

  FieldTable fields;
  // The button fields start at the outer outline, one pixel left of and above the x and y given to
  // button. Field 1 is "OK", 2 "ABBRUCH" and 3 "Merken".
  define_field(fields, 1, x + 2 * kGap + 53, y + 97, 60, 14);
  define_field(fields, 2, x + 3 * kGap + 109, y + 97, 61, 14);
  define_field(fields, 3, x + kGap - 3, y + 97, 60, 14);
  define_field(fields, 4, x + 10, 36, 248, 32);
  define_field(fields, 5, x + 10, 76, 248, 32);
  end_fields(fields, 6);
  // A single field over the whole screen, so that letting go of the mouse button counts wherever
  // the pointer has moved to.
  FieldTable anywhere;
  define_field(anywhere, 1, 0, 0, get_max_x(*out.platform) + 1, get_max_y(*out.platform) + 1);
  end_fields(anywhere, 2);

  draw_box();
  bool placement = true, orientation = true;
  for (;;) {
    draw_values(placement, orientation);
    placement = orientation = false;
    mouse_show(ui);
    int field = wait_any_press(ui, fields);
    // Waits for the release so that a button held down does not switch the same flag again on the
    // next pass.
    if (field >= 0) wait_all_released(ui, anywhere);
    if (field == kKeyEscape) field = 2;
    if (field == kKeyEnter) field = 1;
    switch (field) {
      case 4:
        part->centred = !part->centred;
        placement = true;
        break;
      case 5:
        part->turned = !part->turned;
        orientation = true;
        break;
      case 3:
        // The defaults change before the question is asked. The answer only decides whether they
        // are also written, and "ABBRUCH" of the box does not reset them.
        c.settings.symbol_defaults.default_centred = part->centred;
        c.settings.symbol_defaults.default_rotated = part->turned;
        if (message_box(2, "|Diese Einstellungen als|Defaultvorgaben speichern?", 1, "    Ja| ABBRUCH") == 1 &&
            c.hooks.write_system_settings) {
          c.hooks.write_system_settings();
        }
        break;
      case 1:
        // Compares values, not clicks: switching a flag twice counts as no change.
        return part->centred != centred_before || part->turned != turned_before;
      case 2:
        part->centred = centred_before;
        // The dimensions depend on the orientation, so the hook runs only if that is really turned
        // back, and after the flag has been restored.
        if (part->turned != turned_before) {
          part->turned = turned_before;
          if (c.hooks.show_dimensions) c.hooks.show_dimensions();
        }
        return false;
      default: break;
    }
  }
}

}  // namespace tavo
