#pragma once
// The drawing walk over a laid-out structogram: outlines, inner lines,
// texts, names and children of every symbol, with the sizes and area
// offsets the layout left in the records. The same walk serves the work
// area, the page preview and every print device; the context's line output
// and output mode decide how lines and strings are put down.
#include "model/tree_node.h"
#include "render/drawing/draw_context.h"
#include "render/drawing/text_output.h"

namespace tavo {

// Draws the structogram of `root` in a window of view_width x view_height
// layout units: clears the abort flag, takes the root's rotated-print and
// centred flags into the output state, and draws the root at (2, 2) on the
// screen, at (1, 1) in print output and the page preview. `aborted` tells
// whether Escape ended the drawing. 1184 for a nil root; otherwise the first
// error of the walk (1181, 1182, 1183).
[[nodiscard]] ErrorCode output_structogram(DrawContext& context, TreeNode* root, int view_width, int view_height, bool& aborted);

// One object at (x, y) with everything below it; skipped when it lies wholly
// outside the window (branch heads never are). 1182 for a nil node.
[[nodiscard]] ErrorCode draw_object(DrawContext& context, TreeNode* node, int x, int y, const DrawWindow& window);

// A chain from `first` downwards, stopping before the first element below or
// right of the window (branch heads excepted). Reads a waiting key after each
// element: Escape sets the abort flag, other keys are swallowed. 1183 for a
// nil chain.
[[nodiscard]] ErrorCode draw_sequence(DrawContext& context, TreeNode* first, int x, int y, const DrawWindow& window);

// The four thickable sides of the box (x, y, w, h): right, top, bottom, left.
void draw_outline(DrawContext& context, int x, int y, int w, int h);

}  // namespace tavo
