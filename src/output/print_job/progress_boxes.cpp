/*
 * Builds the texts of the progress faces and hands them to the current dialogs. The text functions
 * are pure string builders without state, so a caller composes a text first and then passes it to
 * show_progress with the kind of face. A bar in a text starts a new line of the box, and two in a
 * row leave an empty line.
 */
#include "output/print_job/progress_boxes.h"

#include "platform/cp437.h"
#include "ui/dialogs.h"

namespace tavo {

using namespace tavo::literals;

namespace {

std::string quoted(std::string_view name) {
  std::string text = "»"_cp437;
  text += name;
  text += "«"_cp437;
  return text;
}

}  // namespace

std::string drawing_box_text(std::string_view name) {
  return "Zeichne aktuelles Struktogramm!|(Abbruch mit ESC)||" + quoted(name);
}

std::string printing_box_text(std::string_view name) {
  return "|Drucke aktuelles Struktogramm!|(Abbruch mit ESC)||" + quoted(name);
}

// Layer and column are printed as given, so callers count from 1: layer 2 of 3 reads "2 von 3".
std::string tile_box_text(bool drawing, int layer, int layers, int column, int columns, std::string_view name) {
  std::string text = drawing ? "|Zeichne aktuelles Struktogramm!|Schicht : " : "|Drucke aktuelles Struktogramm!|Schicht : ";
  text += std::to_string(layer) + " von " + std::to_string(layers);
  text += "|Spalte  : " + std::to_string(column) + " von " + std::to_string(columns);
  text += "|(Abbruch mit ESC)|" + quoted(name);
  return text;
}

std::string image_layer_box_text(int layer, int layers, std::string_view name) {
  return "|Drucke aktuelles Struktogramm!|Schicht : " + std::to_string(layer) + " von " + std::to_string(layers) +
         "|(Abbruch mit ESC)|" + quoted(name);
}

std::string plot_start_box_text(std::string_view name) {
  return "Plotte aktuelles Struktogramm!|(Abbruch mit ESC)||" + quoted(name) + "|0% der Objekte fertig";
}

std::string plot_progress_text(std::string_view name, int percent) {
  std::string p = std::to_string(percent);
  // Padding keeps the line equally long while the plot advances: 7 becomes two blanks and "7", and
  // 100 stays as it is.
  if (p.size() < 3) p.insert(0, 3 - p.size(), ' ');
  return "Plotte aktuelles Struktogramm!|(Abbruch mit ESC)||" + quoted(name) + "||" + p + "% der Objekte fertig";
}

void show_progress(int kind, const std::string& text) { dialogs().draw_box_face(kind, text); }

}  // namespace tavo
