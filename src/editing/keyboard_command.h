#pragma once

namespace tavo {

struct EditorApp;

// Control characters of the main loop.
inline constexpr int kCommandCtrlY = 25;  // redo
inline constexpr int kCommandCtrlZ = 26;  // undo

// Extended keys of the main loop: 1000 + scan code.
inline constexpr int kCommandAltE = 1018;
inline constexpr int kCommandAltX = 1045;
inline constexpr int kCommandF1 = 1059;
inline constexpr int kCommandF4 = 1062;
inline constexpr int kCommandF9 = 1067;
inline constexpr int kCommandHome = 1071;
inline constexpr int kCommandUp = 1072;
inline constexpr int kCommandLeft = 1075;
inline constexpr int kCommandRight = 1077;
inline constexpr int kCommandDown = 1080;
// The host's mouse wheel (scan codes no PC keyboard sends).
inline constexpr int kCommandWheelUp = 1240;
inline constexpr int kCommandWheelDown = 1241;
inline constexpr int kCommandWheelLeft = 1242;
inline constexpr int kCommandWheelRight = 1243;

// A key of the main loop: `code` is the character, or 1000 + scan code.
void keyboard_command(EditorApp& app, int code);

// The window's close button: the end question, as Alt+X asks it. True when
// a close was pending (it is taken).
bool take_close_request(EditorApp& app);

// Escape: the mouse driver reset with the cursor put back where it was.
void reset_mouse(EditorApp& app);

}  // namespace tavo
