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

std::string progress_percent(std::uint16_t done, std::uint16_t total) {
  const unsigned p = total == 0 ? 100u : 100u * done / total;
  std::string text = std::to_string(p);
  if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
  return text;
}

std::string plot_progress_text(std::string_view name, std::uint16_t done, std::uint16_t total) {
  return "Plotte aktuelles Struktogramm!|(Abbruch mit ESC)||" + quoted(name) + "||" + progress_percent(done, total) +
         "% der Objekte fertig";
}

void show_progress(int kind, const std::string& text) { dialogs().draw_box_face(kind, text); }

}  // namespace tavo
