#pragma once
// Laying out and drawing what the main screen shows.
#include <string>

#include "editing/editor_app.h"

namespace tavo {

// Lays out one structogram (measuring its texts) and notes its error.
void lay_out(EditorApp& app, TreeNode* root);
void lay_out_active(EditorApp& app);
void lay_out_all(EditorApp& app);

// Loads `font_file_name` from the font directory, reporting its errors; the
// text factor stays (CHAR_FILE of a structogram file, the start).
[[nodiscard]] ErrorCode load_font_by_name(EditorApp& app, const std::string& font_file_name);

// The status fields' values for the active structogram.
WindowStatus window_status(EditorApp& app);
// The "Ausmaße" text of one structogram: its print size as laid out last.
std::string structogram_dimensions(const EditorApp& app, const TreeNode* root);

// The whole editor screen (cursor hidden meanwhile).
void draw_whole_screen(EditorApp& app);
// The name strip with the title.
void draw_program_name(EditorApp& app);
// The work area: the active structogram at the scroll offsets, and the
// status fields. The scroll offsets are kept inside the structogram.
void redraw_work_area(EditorApp& app);

// The active structogram's laid-out screen size.
int active_width(const EditorApp& app);
int active_height(const EditorApp& app);

}  // namespace tavo
