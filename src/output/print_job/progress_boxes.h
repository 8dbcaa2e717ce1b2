#pragma once
// The faces without buttons that tell how far a print job is.
#include <cstdint>
#include <string>
#include <string_view>

namespace tavo {

inline constexpr int kProgressKindDrawing = 10;
inline constexpr int kProgressKindPrinting = 11;

// "Zeichne aktuelles Struktogramm!|(Abbruch mit ESC)||»NAME«" (kind 10).
std::string drawing_box_text(std::string_view name);
// "|Drucke aktuelles Struktogramm!|(Abbruch mit ESC)||»NAME«" (kind 11).
std::string printing_box_text(std::string_view name);
// A tile of a structogram in layers and columns (kind 11), while it is drawn
// ("Zeichne") or printed ("Drucke").
std::string tile_box_text(bool drawing, int layer, int layers, int column, int columns, std::string_view name);
// A layer of an image file (kind 11).
std::string image_layer_box_text(int layer, int layers, std::string_view name);
// The plot's first face: "...«|0% der Objekte fertig" (kind 10).
std::string plot_start_box_text(std::string_view name);
// The plot progress: "...«||" + the percentage right-aligned in three
// characters + "% der Objekte fertig".
std::string plot_progress_text(std::string_view name, int percent);

// Shows a face through the current dialogs.
void show_progress(int kind, const std::string& text);

}  // namespace tavo
