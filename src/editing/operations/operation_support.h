#pragma once
// What every editing operation needs of the running editor: the hit test at
// a point, the drop field under a release, the boxes placed in the work
// area, the hints of refused operations, and the end of a change.
#include <string_view>

#include "editing/editor_app.h"
#include "editing/operations/edit_rules.h"
#include "editing/operations/outline_geometry.h"
#include "render/layout/hit_test.h"

namespace tavo {

WorkView work_view(const EditorApp& app);
// The object of the active structogram under the screen point (x, y); no
// object outside the work area.
HitResult hit_at(EditorApp& app, int x, int y);
bool in_work_area(const EditorApp& app, int x, int y);

// Waits until the button is released (left: the left one; others: the
// right one; `all`: every button) and returns the field under the release
// point, which is left in the mouse state's press_x and press_y. Keys typed
// meanwhile are read and ignored.
int wait_drop(EditorApp& app, DragButton button, bool all = false);

// The main loop redraws nothing after this operation.
void no_redraw(EditorApp& app);
// After a change: the active structogram laid out again and marked changed.
void after_change(EditorApp& app);
// Reports a tree or layout error code (nothing for 0).
void report_if(ErrorCode e);

// Whether no structogram but `except` is named `name`; a name that is taken
// is refused with a box, since the second structogram could never be found.
bool structogram_name_free(const StructogramList& program, std::string_view name, const TreeNode* except);

// The hints of a refused operation.
void show_refusal(EditorApp& app, Refusal refusal);
// unsupported_hint("Diese Operation wird leider").
void unsupported_operation(EditorApp& app);

// A message box at (x, y); the previous position comes back afterwards.
int message_box_at(EditorApp& app, int x, int y, int kind, std::string_view text, int default_button,
                   std::string_view buttons);
// The place of the questions about deleting: (work x + 20, work y + work height - 120).
int delete_question(EditorApp& app, std::string_view text, int default_button, std::string_view buttons);
// The place of a question near the point (x, y), kept inside the work area.
int question_near(EditorApp& app, int x, int y, std::string_view text, int default_button, std::string_view buttons);

// A dragged object or list released on the work area: the source's text
// onto the object under the release point. True when that object changed.
bool drop_on_work_area(EditorApp& app, TreeNode* source, bool source_upper, ErrorCode& error);

// The XOR outlines, drawn again to remove them.
void xor_object_outline(EditorApp& app, const TreeNode* node, bool upper);
void xor_list_outline(EditorApp& app, const TreeNode* first);

}  // namespace tavo
