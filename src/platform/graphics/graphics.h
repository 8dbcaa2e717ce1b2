#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/driver_file.h"
#include "platform/graphics/framebuffer.h"
#include "platform/graphics/graph_result.h"
#include "platform/heap_budget.h"

// The graphics driver in the BGI model, drawing into an indexed Framebuffer.
//
// All drawing coordinates are relative to the view port's top left corner.
// With the view port's clip flag set, drawing is clipped to the view port,
// otherwise only to the screen. The current position is view-port relative.
// Errors are kept in `result` and answered (and reset) by graph_result().

namespace tavo {

// Driver numbers.
enum GraphDriver : int {
  kDetect = 0,
  kCga = 1,
  kMcga = 2,
  kEga = 3,
  kEga64 = 4,
  kEgaMono = 5,
  kIbm8514 = 6,
  kHercMono = 7,
  kAtt400 = 8,
  kVga = 9,
  kPc3270 = 10,
  kFirstUserDriver = 11,  // install_user_driver numbers its drivers from here
};

// Modes of the driver files this build ships.
enum GraphMode : int {
  kEgaLo = 0,      // 640x200
  kEgaHi = 1,      // 640x350
  kVgaLo = 0,      // 640x200
  kVgaMed = 1,     // 640x350
  kVgaHi = 2,      // 640x480
  kVgaSuper = 4,   // 800x600 (/SUPERVGA)
  kHercMonoHi = 0, // 720x348
};

enum LineStyle : int { kSolidLn = 0, kDottedLn = 1, kCenterLn = 2, kDashedLn = 3, kUserBitLn = 4 };
enum LineThickness : int { kNormWidth = 1, kThickWidth = 3 };
// Write modes of lines, and the operations of put_image.
enum PutOp : int { kCopyPut = 0, kXorPut = 1, kOrPut = 2, kAndPut = 3, kNotPut = 4 };
enum FillStyle : int {
  kEmptyFill = 0, kSolidFill = 1, kLineFill = 2, kLtSlashFill = 3, kSlashFill = 4,
  kBkSlashFill = 5, kLtBkSlashFill = 6, kHatchFill = 7, kXHatchFill = 8,
  kInterleaveFill = 9, kWideDotFill = 10, kCloseDotFill = 11, kUserFill = 12,
};
enum TextDirection : int { kHorizDir = 0, kVertDir = 1 };
// Horizontal justification: left, centre, right; vertical: bottom, centre, top.
enum TextJustify : int { kLeftText = 0, kCenterText = 1, kRightText = 2, kBottomText = 0, kTopText = 2 };

struct ViewPortSettings {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen coordinates, inclusive
  bool clip = true;
};

struct LineSettings {
  int style = kSolidLn;
  std::uint16_t pattern = 0xFFFF;  // bit 15 first; used with kUserBitLn
  int thickness = kNormWidth;
};

struct FillSettings {
  int pattern = kSolidFill;
  int colour = 15;
};

struct TextSettings {
  int font = 0;  // only the 8x8 bitmap font lives here; vector fonts are drawn by the program
  int direction = kHorizDir;
  int char_size = 1;  // 1..10: each glyph pixel as a char_size square
  int horiz = kLeftText;
  int vert = kTopText;
};

struct UserDriver {
  std::string name;  // as installed, upper-cased, without ".BGI"
  int number = 0;
};

// The whole state of the graphics driver. One per screen; tests make their own.
struct Graphics {
  Framebuffer screen;
  bool active = false;  // between init_graph and close_graph / restore_crt_mode
  int driver = 0;
  int mode = 0;
  int result = grOk;
  std::string driver_path;  // host directory the driver came from
  DriverFile driver_file;   // the loaded driver's modes
  std::vector<UserDriver> user_drivers;
  HeapReservation screen_memory;

  ViewPortSettings view;
  int colour = 15;
  int bk_colour = 0;
  LineSettings line;
  int write_mode = kCopyPut;
  FillSettings fill;
  std::array<std::uint8_t, 8> user_fill = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  TextSettings text;
  int cp_x = 0, cp_y = 0;
};

// The program's one screen.
Graphics& screen_graphics();

// --- driver, mode, results ---------------------------------------------------

// Hardware detection: this machine answers VGA, mode 2 (640x480).
void detect_graph(int& driver, int& mode);
// Registers a driver file NAME.BGI (name without extension, any case) and
// returns its driver number (kFirstUserDriver upward; the same name again gives
// the same number), or grError when ten user drivers are installed already or
// the name is empty or longer than 8 characters.
int install_user_driver(Graphics& g, const std::string& name);
// Starts graphics: driver kDetect detects; the driver file (EGAVGA.BGI for EGA
// and VGA, HERC.BGI for Hercules, NAME.BGI for user drivers) is looked up in
// the host directory `path` without regard to case. On failure `driver` is set
// to the (negative) result, `result` holds it and the screen stays closed.
void init_graph(Graphics& g, int& driver, int& mode, const std::string& path);
// The last result (grOk when none), reset to grOk by the call.
int graph_result(Graphics& g);
// The BGI's text for a result.
std::string graph_error_message(int result);
// Leaves graphics and frees the screen; a later init_graph starts afresh.
void close_graph(Graphics& g);
// Back to the text screen, keeping the driver; set_graph_mode returns.
void restore_crt_mode(Graphics& g);
void set_graph_mode(Graphics& g, int mode);
int get_graph_mode(const Graphics& g);
// The mode range of the current driver (its lowest and highest mode number).
void get_mode_range(const Graphics& g, int driver, int& lo, int& hi);
// Resets every setting to its default (view port, colours, styles, text, position).
void graph_defaults(Graphics& g);

int get_max_x(const Graphics& g);
int get_max_y(const Graphics& g);
int get_max_colour(const Graphics& g);
// Pixel width : height as xasp : yasp, yasp 10000, from a 4:3 screen.
void get_aspect_ratio(const Graphics& g, int& xasp, int& yasp);

// --- state -----------------------------------------------------------------

// Screen coordinates, inclusive; a port outside the screen or inverted gives
// grError and changes nothing. Moves the current position to (0, 0).
void set_view_port(Graphics& g, int x1, int y1, int x2, int y2, bool clip);
ViewPortSettings get_view_settings(const Graphics& g);
// Fills the view port with the background (pixel value 0) and moves to (0, 0).
void clear_view_port(Graphics& g);
// Clears the whole screen, moves to (0, 0); the view port stays.
void clear_device(Graphics& g);

// Colours are reduced to the mode: c & max in 4 and 16 colours, c != 0 in two.
void set_colour(Graphics& g, int colour);
int get_colour(const Graphics& g);
// The background shows in pixel value 0 (palette entry 0, as on the EGA/VGA).
void set_bk_colour(Graphics& g, int colour);
int get_bk_colour(const Graphics& g);
// Palette entry `index` shows standard colour `colour` (both 0..15).
void set_palette(Graphics& g, int index, int colour);

// style kSolidLn..kUserBitLn, pattern for kUserBitLn, thickness 1 or 3; other
// values give grError and change nothing.
void set_line_style(Graphics& g, int style, std::uint16_t pattern, int thickness);
LineSettings get_line_settings(const Graphics& g);
// kCopyPut or kXorPut for lines, rectangles and polygon outlines.
void set_write_mode(Graphics& g, int mode);
// Fill style kEmptyFill..kCloseDotFill (kUserFill gives grError: use set_fill_pattern).
void set_fill_style(Graphics& g, int pattern, int colour);
// An 8x8 pattern, one byte per row, bit 7 leftmost; set bits in `colour`, clear
// bits in the background. Aligned to the screen (x & 7, y & 7).
void set_fill_pattern(Graphics& g, const std::array<std::uint8_t, 8>& pattern, int colour);
FillSettings get_fill_settings(const Graphics& g);
// The 8 rows of a fill style's pattern (the user pattern for kUserFill).
std::array<std::uint8_t, 8> fill_pattern_rows(const Graphics& g, int style);

// --- drawing -----------------------------------------------------------------

void put_pixel(Graphics& g, int x, int y, int colour);
// Pixel value at view-port coordinates; 0 outside the screen.
int get_pixel(const Graphics& g, int x, int y);

void move_to(Graphics& g, int x, int y);
void move_rel(Graphics& g, int dx, int dy);
int get_x(const Graphics& g);
int get_y(const Graphics& g);

// Lines in the current colour, line style, thickness and write mode. A thick
// line is three pixels wide across its major direction.
void line(Graphics& g, int x1, int y1, int x2, int y2);
void line_to(Graphics& g, int x, int y);
void line_rel(Graphics& g, int dx, int dy);
void rectangle(Graphics& g, int x1, int y1, int x2, int y2);
// Outline through `points` (x, y pairs); close it by repeating the first point.
void draw_poly(Graphics& g, std::span<const int> points);

// A filled rectangle in the fill style, without outline (corners in any order).
void bar(Graphics& g, int x1, int y1, int x2, int y2);
// A polygon (x, y pairs, closed automatically) filled in the fill style by the
// even-odd rule, then outlined in the line style.
void fill_poly(Graphics& g, std::span<const int> points);
// Fills from (x, y) the area bounded by pixels of colour `border` (and by the
// clip rectangle) in the fill style. grNoFloodMem when the heap budget cannot
// hold the scan; a seed on the border or outside the clip does nothing.
void flood_fill(Graphics& g, int x, int y, int border);

// Circles and ellipses in the current colour with the line thickness (always
// solid, copy mode, as the BGI). Angles in degrees counter-clockwise from 3
// o'clock. The circle's vertical radius is corrected by the aspect ratio.
void circle(Graphics& g, int x, int y, int radius);
void arc(Graphics& g, int x, int y, int start_angle, int end_angle, int radius);
void ellipse(Graphics& g, int x, int y, int start_angle, int end_angle, int x_radius, int y_radius);
// A filled ellipse in the fill style, outlined in the current colour.
void fill_ellipse(Graphics& g, int x, int y, int x_radius, int y_radius);
// A filled sector of an ellipse, outlined (arc and the two radii).
void sector(Graphics& g, int x, int y, int start_angle, int end_angle, int x_radius, int y_radius);
void pie_slice(Graphics& g, int x, int y, int start_angle, int end_angle, int radius);

// --- 8x8 text ----------------------------------------------------------------

// font must be 0 (the 8x8 set); direction kHorizDir or kVertDir (turned 90
// degrees counter-clockwise, read from bottom to top); size 1..10 (0 counts as 1).
void set_text_style(Graphics& g, int font, int direction, int char_size);
void set_text_justify(Graphics& g, int horiz, int vert);
TextSettings get_text_settings(const Graphics& g);
// Text in the current colour, glyph pixels only (the background stays). The
// text box (width along the text, height 8 x size across) is placed by the
// justification in screen axes: kLeftText puts its left edge at x, kCenterText
// its centre, kRightText its right edge one past x; kTopText its top at y,
// kCenterText its centre, kBottomText its bottom one past y.
void out_text_xy(Graphics& g, int x, int y, const std::string& text);
// At the current position; horizontal left-justified text moves it on.
void out_text(Graphics& g, const std::string& text);
// 8 x size x length, and 8 x size, whatever the direction.
int text_width(const Graphics& g, const std::string& text);
int text_height(const Graphics& g, const std::string& text);

// --- images ------------------------------------------------------------------

// Bytes for the rectangle (corners inclusive, any order) in the planar image
// format: width - 1 and height - 1 as 16-bit words, then each row as one bit
// plane after the other (4 planes in 16 colours, 2 in 4, 1 in 2), each plane
// (width + 7) / 8 bytes with bit 7 leftmost, then 2 reserved bytes. More than
// 65535 bytes: 0 and grError.
unsigned image_size(Graphics& g, int x1, int y1, int x2, int y2);
// Copies the rectangle (view-port relative, not clipped; pixels off the screen
// read 0) into `buffer`; grError when it is smaller than image_size.
void get_image(Graphics& g, int x1, int y1, int x2, int y2, std::span<std::uint8_t> buffer);
// Puts an image with its top left at (x, y) with op kCopyPut..kNotPut, clipped
// like all drawing. A buffer too short for the size it states gives grError.
void put_image(Graphics& g, int x, int y, std::span<const std::uint8_t> buffer, int op);

}  // namespace tavo
