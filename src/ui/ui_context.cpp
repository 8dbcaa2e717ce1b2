/*
 * Sets the colours, position and screen saving mode of the message boxes and the file selector.
 */
#include "ui/ui_context.h"

namespace tavo {

void place_dialogs_on_screen(Ui& ui, int screen_max_x, int screen_max_y, bool monochrome) {
  ui.box.monochrome = monochrome;
  ui.box.colours = monochrome ? kMonoBoxColours : kColourBoxColours;
  ui.selector.colours = monochrome ? kMonoSelectorColours : kColourSelectorColours;
  set_box_position(ui.box, (screen_max_x - 320) / 2, (screen_max_y - 110) / 2);
  ui.box.box_save_mode = kSaveEachTime;
  // Half the free width in 8-pixel cells, hence 16: 639 gives 375 / 16 = 23.
  ui.selector.sel_col = (screen_max_x - 264) / 16;
  ui.selector.sel_row = (screen_max_y - 190) / 20;
  ui.selector.selector_save_mode = kSaveEachTime;
}

}  // namespace tavo
