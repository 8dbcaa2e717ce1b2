/*
 * Turns a right click into a change of one text attribute. The hit test supplies the object and
 * the half that was hit, a message box asks which attribute to change, and the answer leads to the
 * turn question, the size dialog or the root dialog. The half decides which field is written: that
 * of a name, of a loop's second text or of the ordinary text. Values go straight into the object,
 * after which the changed hook runs.
 */
#include "settings/text_attributes/text_attributes.h"

#include <algorithm>

#include "platform/cp437.h"
#include "settings/text_attributes/size_dialog.h"
#include "ui/boxes/box_state.h"
#include "ui/dialogs.h"

namespace tavo {

using namespace literals;

namespace {

bool is_named(ObjectKind k) { return k == ObjectKind::Root || has_call_name(k); }

}  // namespace

std::string attribute_subject(const StructObject& o, bool upper) {
  // The leading '|' suits the message box texts; the size dialog's title drops it with substr(1).
  if (upper && is_named(o.kind)) return "|Namen";
  if (o.kind == ObjectKind::CountedLoop) return upper ? "|Oberer Text" : "|Unterer Text";
  return "|Text";
}

bool edit_text_attributes(DialogContext& c, const TextAttributeHooks& hooks, int x, int y) {
  // A missing hook counts as a miss: the default hit has no object, so the hint appears.
  const AttributeHit hit = hooks.hit_test ? hooks.hit_test(x, y) : AttributeHit{};
  if (hit.object == nullptr) {
    no_operation_hint("Mausklick L oder R");
    return false;
  }
  StructObject& o = *hit.object;
  if (o.kind == ObjectKind::Parallel || o.kind == ObjectKind::Undefined) return false;
  const bool name_line = hit.upper && is_named(o.kind);
  const bool upper_loop = hit.upper && o.kind == ObjectKind::CountedLoop;
  CountedLoopPart* counted = o.counted();
  const std::string subject = attribute_subject(o, hit.upper);

  const WorkArea& a = c.area;
  // Keeps 340 by 120 pixels free for the box inside the work area. With the area from 0 to 640 and
  // a click at 600, 600 - 160 = 440 is cut to 300.
  set_box_position(c.ui.box, std::min(std::max(a.x, x - 160), a.x + a.width - 340),
                   std::min(std::max(a.y, y - 110), a.y + a.height - 120));
  const std::string buttons =
      (o.kind == ObjectKind::Root && hit.upper) ? "  Layout|  Größe| ABBRUCH"_cp437 : " Drehung|  Größe| ABBRUCH"_cp437;
  const int choice = message_box(1, "|Welche Textattribute möchten Sie|verändern?"_cp437, 1, buttons);
  bool changed = false;
  bool second = false;
  if (choice == 1) {
    if (o.kind == ObjectKind::Root && hit.upper) {
      // This branch returns early, so it must put the box position back itself.
      restore_box_position(c.ui.box);
      const bool root_changed = root_attributes_dialog(c, o, a.x, a.y + 8, "Wurzel-Attribute");
      if (root_changed && hooks.changed) hooks.changed(o, false);
      return root_changed;
    }
    if (name_line) {
      message_box(2, "||Die Namen von Objekten lassen|sich NICHT drehen!", 1, "    OK");
    } else {
      const int turn = message_box(1, subject + " dieses Objekts um|90° gedreht oder normal dar-|stellen?"_cp437, 2,
                                   " Gedreht|  Normal| ABBRUCH");
      if (turn == 1 || turn == 2) {
        // A reference to the flag of the text that was hit, so the comparison and the assignment
        // below serve both texts.
        bool& flag = (upper_loop && counted != nullptr) ? counted->rotated2 : o.rotated;
        second = upper_loop && counted != nullptr;
        // Compared before the assignment; choosing the state the text already has reports no
        // change.
        changed = flag != (turn == 1);
        flag = turn == 1;
      }
    }
  } else if (choice == 2) {
    if (!c.font.loaded) {
      message_box(6,
                  "*********** FEHLER ***********||Es wurde noch kein Vektor-|zeichensatz geladen!|"
                  "Keine Größeneinstellung möglich!"_cp437,
                  1, "    OK");
    } else {
      // Starts with the ordinary text's size and switches to the name's or the loop's second size
      // if that was hit and exists.
      double* factor = &o.size;
      if (name_line && o.name_size() != nullptr) {
        factor = o.name_size();
      } else if (upper_loop && counted != nullptr) {
        factor = &counted->size2;
        second = true;
      }
      const double result = size_dialog(c, a.x + 10, a.y + 20, " relative Textgröße "_cp437 + subject.substr(1),
                                        true, *factor, c.settings.text_factor);
      // Cancelling returns the very value passed in, so the exact comparison holds; 0.0 from the
      // dialog means that no font is loaded and must not become a size.
      if (result != *factor && result > 0.0) {
        *factor = result;
        changed = true;
      }
      if (c.settings.print_image_off && c.settings.show_hints) {
        message_box(2, "|Diese Größenveränderung ist nur|bei eingeschaltetem Druckbild|sichtbar!"_cp437, 1,
                    "    OK");
      }
    }
  }
  restore_box_position(c.ui.box);
  if (changed && hooks.changed) hooks.changed(o, second);
  return changed;
}

}  // namespace tavo
