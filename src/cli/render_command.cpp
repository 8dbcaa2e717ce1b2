// tavo-cli render IN.SMD OUT.png [--structogram NAME] [--size WxH] [--scroll X,Y] [--print-image]
// The work area as the editor draws it, as a PNG whose pixel (0, 0) is the
// work area's top left corner.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/cli_state.h"
#include "cli/command.h"
#include "cli/file_names.h"
#include "cli/option_table.h"
#include "cli/program_input.h"
#include "platform/cp437.h"
#include "platform/dos/dos_file.h"
#include "platform/graphics/png_image.h"
#include "render/drawing/screen_line_output.h"
#include "render/drawing/work_area.h"
#include "render/fonts/screen_line.h"
#include "render/layout/layout.h"

namespace tavo::cli {

namespace {

// "A<sep>B" with two numbers from `low` upwards.
bool parse_pair(const std::string& text, char separator, int low, int& a, int& b) {
  // Splits at the first separator: "640x480" gives 640 and 480, while "640x480x2" leaves "480x2",
  // where strtol stops at the x and the pair is refused.
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) return false;
  const std::string first = text.substr(0, at);
  const std::string second = text.substr(at + 1);
  // strtol would read an empty part as 0 with end on the terminator, so ",5" would pass as 0 and 5
  // without this test.
  if (first.empty() || second.empty()) return false;
  char* end = nullptr;
  const long x = std::strtol(first.c_str(), &end, 10);
  if (*end != '\0') return false;
  const long y = std::strtol(second.c_str(), &end, 10);
  if (*end != '\0') return false;
  constexpr long kLargest = 32767;
  // strtol limits an overflowing number to the ends of long, so such a number falls outside this
  // range too.
  if (x < low || y < low || x > kLargest || y > kLargest) return false;
  // Stored only when both numbers are good; a refused pair leaves a and b as they were.
  a = static_cast<int>(x);
  b = static_cast<int>(y);
  return true;
}

struct RenderOptions {
  std::string structogram;  // UTF-8; empty: the active one
  // Tells a missing --structogram from one with an empty name, which is looked up and not taken as
  // the active one.
  bool structogram_given = false;
  int width = 579;  // the VGA work area
  int height = 408;
  int scroll_x = 0;
  int scroll_y = 0;
  bool print_image = false;
};

const CommandLine<RenderOptions> kLine{
    "render",
    {"IN.SMD", "OUT.png"},
    "the work area as the editor draws it",
    {
        {"--structogram", "NAME", "this structogram (else the active one)",
         [](RenderOptions& o, const std::string& v) {
           o.structogram = v;
           o.structogram_given = true;
           return std::string();
         }},
        {"--size", "WxH", "the work area's size in pixels (579x408, VGA's)",
         [](RenderOptions& o, const std::string& v) {
           // Sizes start at 1, so the view's right and bottom edges, width - 1 and height - 1, do
           // not go below 0.
           return parse_pair(v, 'x', 1, o.width, o.height) ? std::string() : "bad size " + v;
         }},
        {"--scroll", "X,Y", "the scroll offsets, clamped as the drawing does",
         [](RenderOptions& o, const std::string& v) {
           return parse_pair(v, ',', 0, o.scroll_x, o.scroll_y) ? std::string() : "bad scroll offsets " + v;
         }},
        {"--print-image", nullptr, "drawn with the print image on",
         [](RenderOptions& o, const std::string&) {
           o.print_image = true;
           return std::string();
         }},
    }};

// The VGA mode of the editor, its screen then made as large as the work
// area to be shown: the drawing clips to the work area as it does on the
// 640 x 480 screen, and pixel (0, 0) is the work area's corner.
[[nodiscard]] ErrorCode start_screen(CliState& state, Graphics& g, GraphicsOutput& out, int width, int height) {
  std::string host_dir;
  if (dos_host_path(state.directories.drivers_dir, host_dir) != kOk) host_dir = state.directories.drivers_dir;
  int driver = kVga;
  int mode = kVgaHi;
  const int result = start_graphics_output(out, g, driver, mode, host_dir);
  // Graphics errors are negative, so the subtraction lifts them above 800: a result of -3 becomes
  // code 803.
  if (result != grOk) return static_cast<ErrorCode>(800 - result);  // the 8xx graphics codes
  // Starting the VGA mode comes first, then screen and view get the wanted size, and only then is
  // the output attached. The view's edges are inclusive: 579 x 408 gives right 578 and bottom 407.
  g.screen.resize(width, height, 15);
  g.view = ViewPortSettings{0, 0, width - 1, height - 1, true};
  attach_graphics_output(out, g);
  return kOk;
}

// Draws one structogram into a screen in memory and writes that as the PNG. Failing to load, to
// start the graphics or to write ends the run at once; an error of layout or drawing is reported,
// but the picture still goes out.
int run_render(const Invocation& invocation) {
  RenderOptions options;
  std::vector<std::string> files;
  if (const int status = parse_command_line(kLine, invocation.args, options, files); status >= 0) return status;
  const std::string& in = files[0];
  const std::string& out = files[1];

  CliState state;
  if (!open_program_to_draw(state, invocation, in)) return kExitError;
  // The setting is kept in the negative, so the print image is turned on by clearing it; without
  // the flag the value in state.settings stays.
  if (options.print_image) state.settings.print_image_off = false;

  TreeNode* root = state.program.active;
  if (options.structogram_given) {
    // The option is UTF-8 and is converted to code page 437 for the search; a name that is not
    // found is a usage error.
    root = find_structogram(state.program, utf8_to_cp437(options.structogram));
    if (root == nullptr) return usage_error(kLine, "no structogram named " + options.structogram);
  }

  TextSizeState text_size;
  set_screen_tab_width(text_size, state.settings.editor_tab_width);
  text_size.tab_width = state.settings.editor_tab_width;
  LayoutContext layout{state.font, text_size, state.settings, state.printer};
  layout.print_scale = state.printer.print_scale_setting;
  // A layout error does not stop the run here: it is handed on to draw_work_area and reported
  // after the drawing.
  ErrorCode pending = layout_structogram(layout, root, true);

  Graphics graphics;
  GraphicsOutput screen;
  if (const ErrorCode code = start_screen(state, graphics, screen, options.width, options.height); code != kOk) {
    report_error(code);
    return kExitError;
  }
  OutputState output;
  ScreenLineOutput lines(screen, output, state.settings);
  DrawContext context{screen, state.font, text_size, state.settings, state.printer, output, lines};
  const WorkArea area{0, 0, options.width, options.height};
  const ErrorCode drawn =
      draw_work_area(context, root, area, options.scroll_x, options.scroll_y, pending);
  // The layout's error goes first: the drawing's code counts only while pending is still kOk, so
  // at most one of the two is reported.
  if (pending == kOk) pending = drawn;
  if (pending != kOk) report_error(pending);

  if (!may_write_over(state, out, "PNG")) return kExitError;
  AboutFile about(state.dialogs, output_name(out));
  if (const ErrorCode code = write_png_output(graphics.screen, out); code != kOk) {
    report_error(code);
    return kExitError;
  }
  return state.exit_status();
}

const Registration registration{command_of(kLine, run_render)};

}  // namespace

}  // namespace tavo::cli
