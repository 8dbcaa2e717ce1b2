// Driver selection, init and close, and the drawing settings.
#include <cctype>
#include <cmath>

#include "platform/graphics/graphics_internal.h"

namespace tavo {

using namespace graphics_detail;

namespace {

constexpr std::size_t kMaxUserDrivers = 10;

std::string upper(std::string s) {
  // toupper is undefined for negative values other than EOF, which a plain char above 127 can be;
  // hence the cast to unsigned char.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The driver file for a driver number, empty for an unknown number.
std::string driver_file_name(const Graphics& g, int driver) {
  switch (driver) {
    case kCga:
    case kMcga: return "CGA.BGI";
    case kEga:
    case kEga64:
    case kEgaMono:
    case kVga: return "EGAVGA.BGI";
    case kIbm8514: return "IBM8514.BGI";
    case kHercMono: return "HERC.BGI";
    case kAtt400: return "ATT.BGI";
    case kPc3270: return "PC3270.BGI";
    default: break;
  }
  // User numbers start at 11, past each case above, so the list is searched only for numbers the
  // switch does not know.
  for (const UserDriver& u : g.user_drivers)
    if (u.number == driver) return u.name + ".BGI";
  return {};
}

bool is_user_driver(int driver) { return driver >= kFirstUserDriver; }

// Reports a failure both ways init_graph promises: in `result` and through the caller's `driver`.
void fail(Graphics& g, int& driver, int result) {
  g.result = result;
  driver = result;
}

// Switches the screen to a mode of the loaded driver file.
int enter_mode(Graphics& g, int mode) {
  // Reads g.driver_file and g.driver, so callers must have set both. The screen is touched only
  // after the mode is found and its memory reserved; an earlier failure leaves the old picture and
  // settings in place.
  const DriverMode* m = find_driver_mode(g.driver_file, g.driver, mode, is_user_driver(g.driver));
  if (!m) return grInvalidMode;
  const std::size_t bytes = static_cast<std::size_t>(m->width) * static_cast<std::size_t>(m->height);
  if (!g.screen_memory.resize(bytes)) return grNoLoadMem;
  // The highest colour doubles as a bit mask in reduce_colour: 16 colours give 15, 4 give 3. This
  // works because the parser admits only 2, 4 or 16.
  g.screen.resize(m->width, m->height, m->colours - 1);
  g.mode = mode;
  g.active = true;
  // Must follow the resize, since the default view port and colours come from the new screen's
  // size and highest colour.
  graph_defaults(g);
  return grOk;
}

// Indexed directly by FillStyle, so the rows must keep the order of kEmptyFill (0) to
// kCloseDotFill (11). The user pattern has no row here.
const std::array<std::array<std::uint8_t, 8>, 12> kFillPatterns = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // light slashes
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // slashes
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // backslashes
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},  // light backslashes
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // cross hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleave
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // wide dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // close dots
}};

}  // namespace

namespace graphics_detail {

ClipRect clip_rect(const Graphics& g) {
  // With no screen open the right edge lies left of the left edge, which makes an inclusive
  // rectangle that contains no point.
  if (g.screen.width <= 0 || g.screen.height <= 0) return {0, 0, -1, -1};
  if (g.view.clip) return {g.view.x1, g.view.y1, g.view.x2, g.view.y2};
  return {0, 0, g.screen.width - 1, g.screen.height - 1};
}

int reduce_colour(const Graphics& g, int colour) {
  // Masking would turn colour 2 into 0 in a two-colour mode, so each nonzero colour becomes 1
  // instead. In four colours, 6 & 3 gives 2.
  if (g.screen.max_colour == 1) return colour != 0 ? 1 : 0;
  return colour & g.screen.max_colour;
}

}  // namespace graphics_detail

Graphics& screen_graphics() {
  static Graphics g;
  return g;
}

void detect_graph(int& driver, int& mode) {
  driver = kVga;
  mode = kVgaHi;
}

int install_user_driver(Graphics& g, const std::string& name) {
  const std::string key = upper(name);
  // Dots and path separators are refused because driver_file_name appends ".BGI" itself: "FOO" is
  // accepted, "FOO.BGI" is not.
  if (key.empty() || key.size() > 8 || key.find_first_of("./\\") != std::string::npos) {
    g.result = grError;
    return grError;
  }
  // Looked up before the limit is checked, so a known name still gets its number when the table is
  // full.
  for (const UserDriver& u : g.user_drivers)
    if (u.name == key) return u.number;
  if (g.user_drivers.size() >= kMaxUserDrivers) {
    g.result = grError;
    return grError;
  }
  // The number comes from the list's length: the first driver gets 11, the third 13. Removing
  // entries would let a later install reuse a number that is still taken.
  const int number = kFirstUserDriver + static_cast<int>(g.user_drivers.size());
  g.user_drivers.push_back({key, number});
  return number;
}

void init_graph(Graphics& g, int& driver, int& mode, const std::string& path) {
  // An open screen is closed before anything is checked, so a failed call does not bring the
  // earlier screen back.
  if (g.active) close_graph(g);
  if (driver == kDetect) detect_graph(driver, mode);
  const std::string file_name = driver_file_name(g, driver);
  if (file_name.empty()) return fail(g, driver, grInvalidDriver);
  // Loaded into a local first; g takes the driver over only once the file has parsed.
  DriverFile file;
  const int loaded = load_driver_file(path, file_name, file);
  if (loaded != grOk) return fail(g, driver, loaded);
  g.driver_file = std::move(file);
  g.driver = driver;
  g.driver_path = path;
  const int entered = enter_mode(g, mode);
  if (entered != grOk) {
    // Undoes the assignment above, so a later set_graph_mode finds no modes and reports
    // grNoInitGraph.
    g.driver_file = {};
    g.driver = 0;
    return fail(g, driver, entered);
  }
  g.result = grOk;
}

int graph_result(Graphics& g) {
  const int r = g.result;
  g.result = grOk;
  return r;
}

std::string graph_error_message(int result) {
  switch (result) {
    case grOk: return "No error";
    case grNoInitGraph: return "(BGI) graphics not installed";
    case grNotDetected: return "Graphics hardware not detected";
    case grFileNotFound: return "Device driver file not found";
    case grInvalidDriver: return "Invalid device driver file";
    case grNoLoadMem: return "Not enough memory to load driver";
    case grNoScanMem: return "Out of memory in scan fill";
    case grNoFloodMem: return "Out of memory in flood fill";
    case grFontNotFound: return "Font file not found";
    case grNoFontMem: return "Not enough memory to load font";
    case grInvalidMode: return "Invalid graphics mode for selected driver";
    case grError: return "Graphics error";
    case grIOerror: return "Graphics I/O error";
    case grInvalidFont: return "Invalid font file";
    case grInvalidFontNum: return "Invalid font number";
    case grInvalidVersion: return "Invalid file version number";
    default: return "Graphics error (" + std::to_string(result) + ")";
  }
}

// Drops the loaded driver along with the screen, but keeps the installed user drivers, so their
// numbers still work in the next init_graph.
void close_graph(Graphics& g) {
  g.active = false;
  g.screen.resize(0, 0, 15);
  // Assigning zero pixels keeps the vector's capacity; this asks for the storage to be given back.
  g.screen.pixels.shrink_to_fit();
  g.screen_memory.clear();
  g.driver_file = {};
  g.driver = 0;
  g.mode = 0;
}

// Unlike close_graph, this keeps driver_file, driver and mode: set_graph_mode needs the first two
// to reopen the screen, and get_graph_mode still answers the last mode.
void restore_crt_mode(Graphics& g) {
  g.active = false;
  g.screen.resize(0, 0, g.screen.max_colour);
  g.screen_memory.clear();
}

void set_graph_mode(Graphics& g, int mode) {
  // The parser refuses files without modes, so an empty table means that no driver is loaded.
  if (g.driver_file.modes.empty()) {
    g.result = grNoInitGraph;
    return;
  }
  const int r = enter_mode(g, mode);
  // Success leaves an earlier unread error in `result`; init_graph, by contrast, sets grOk.
  if (r != grOk) g.result = r;
}

int get_graph_mode(const Graphics& g) { return g.mode; }

void get_mode_range(const Graphics& g, int driver, int& lo, int& hi) {
  // Mode numbers read from a file are never negative, so -1 can mark "none yet". Both stay -1 when
  // no entry matches.
  lo = -1;
  hi = -1;
  for (const DriverMode& m : g.driver_file.modes) {
    // For a user driver number each entry of the loaded file counts, whatever its driver field
    // says.
    if (!is_user_driver(driver) && m.driver != driver) continue;
    if (lo < 0 || m.mode < lo) lo = m.mode;
    if (m.mode > hi) hi = m.mode;
  }
}

// Resets settings only and leaves the pixels alone. With no screen open the view port becomes (0,
// 0, -1, -1), which is empty.
void graph_defaults(Graphics& g) {
  const int max_colour = g.screen.max_colour;
  g.view = {0, 0, g.screen.width - 1, g.screen.height - 1, true};
  g.colour = max_colour;
  g.bk_colour = 0;
  for (int i = 0; i < 16; ++i) g.screen.palette[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  g.line = {};
  g.write_mode = kCopyPut;
  g.fill = {kSolidFill, max_colour};
  g.user_fill.fill(0xFF);
  g.text = {};
  g.cp_x = 0;
  g.cp_y = 0;
}

int get_max_x(const Graphics& g) { return g.screen.width - 1; }
int get_max_y(const Graphics& g) { return g.screen.height - 1; }
int get_max_colour(const Graphics& g) { return g.screen.max_colour; }

void get_aspect_ratio(const Graphics& g, int& xasp, int& yasp) {
  yasp = 10000;
  if (g.screen.width <= 0) {
    xasp = 10000;
    return;
  }
  // 640x480 gives 10000, square pixels; 640x350 gives 7292, pixels narrower than they are tall.
  xasp = static_cast<int>(std::lround(10000.0 * 4.0 * g.screen.height / (3.0 * g.screen.width)));
}

void set_view_port(Graphics& g, int x1, int y1, int x2, int y2, bool clip) {
  // Both far corners are inclusive, so 639 is the last valid x2 on a 640-pixel screen. With no
  // screen open every port is refused.
  if (x1 < 0 || y1 < 0 || x1 > x2 || y1 > y2 || x2 >= g.screen.width || y2 >= g.screen.height) {
    g.result = grError;
    return;
  }
  g.view = {x1, y1, x2, y2, clip};
  g.cp_x = 0;
  g.cp_y = 0;
}

ViewPortSettings get_view_settings(const Graphics& g) { return g.view; }

void clear_view_port(Graphics& g) {
  // The port's corners are already screen coordinates, so the limit passed on is the whole screen.
  // The explicit kCopyPut keeps a current XOR write mode out of the clearing.
  const ClipRect full{0, 0, g.screen.width - 1, g.screen.height - 1};
  for (int y = g.view.y1; y <= g.view.y2; ++y)
    for (int x = g.view.x1; x <= g.view.x2; ++x) plot(g, full, x, y, 0, kCopyPut);
  g.cp_x = 0;
  g.cp_y = 0;
}

void clear_device(Graphics& g) {
  std::fill(g.screen.pixels.begin(), g.screen.pixels.end(), 0);
  g.cp_x = 0;
  g.cp_y = 0;
}

void set_colour(Graphics& g, int colour) { g.colour = reduce_colour(g, colour); }
int get_colour(const Graphics& g) { return g.colour; }

void set_bk_colour(Graphics& g, int colour) {
  // Wraps instead of failing: 17 becomes 1. Only palette entry 0 changes, so pixels of value 0
  // show the new background without being redrawn.
  g.bk_colour = colour & 15;
  g.screen.palette[0] = static_cast<std::uint8_t>(g.bk_colour);
}
int get_bk_colour(const Graphics& g) { return g.bk_colour; }

void set_palette(Graphics& g, int index, int colour) {
  if (index < 0 || index > 15 || colour < 0 || colour > 15) {
    g.result = grError;
    return;
  }
  g.screen.palette[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(colour);
  // Entry 0 is the background, so get_bk_colour must follow it here as well.
  if (index == 0) g.bk_colour = colour;
}

void set_line_style(Graphics& g, int style, std::uint16_t pattern, int thickness) {
  if (style < kSolidLn || style > kUserBitLn || (thickness != kNormWidth && thickness != kThickWidth)) {
    g.result = grError;
    return;
  }
  static constexpr std::uint16_t kPatterns[] = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};
  g.line.style = style;
  // The table has entries for styles 0 to 3 only; kUserBitLn (4) takes the caller's pattern and
  // never indexes it. The range check above has to come first.
  g.line.pattern = style == kUserBitLn ? pattern : kPatterns[style];
  g.line.thickness = thickness;
}

LineSettings get_line_settings(const Graphics& g) { return g.line; }

void set_write_mode(Graphics& g, int mode) {
  if (mode != kCopyPut && mode != kXorPut) {
    g.result = grError;
    return;
  }
  g.write_mode = mode;
}

void set_fill_style(Graphics& g, int pattern, int colour) {
  // kUserFill is refused because this call carries no pattern rows.
  if (pattern < kEmptyFill || pattern >= kUserFill) {
    g.result = grError;
    return;
  }
  g.fill = {pattern, reduce_colour(g, colour)};
}

void set_fill_pattern(Graphics& g, const std::array<std::uint8_t, 8>& pattern, int colour) {
  // The rows outlast a later set_fill_style and stay readable as kUserFill until graph_defaults
  // resets them to solid.
  g.user_fill = pattern;
  g.fill = {kUserFill, reduce_colour(g, colour)};
}

FillSettings get_fill_settings(const Graphics& g) { return g.fill; }

std::array<std::uint8_t, 8> fill_pattern_rows(const Graphics& g, int style) {
  if (style == kUserFill) return g.user_fill;
  // A style outside the table falls back to solid, and `result` is not set.
  if (style < kEmptyFill || style > kCloseDotFill) return kFillPatterns[kSolidFill];
  return kFillPatterns[static_cast<std::size_t>(style)];
}

}  // namespace tavo
