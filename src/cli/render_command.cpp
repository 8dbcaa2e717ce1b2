// tavo-cli render IN.SMD OUT.png [--structogram NAME] [--size WxH] [--scroll X,Y] [--print-image]
// The work area as the editor draws it, as a PNG whose pixel (0, 0) is the
// work area's top left corner.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/cli_state.h"
#include "cli/command.h"
#include "cli/file_names.h"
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

constexpr const char* kUsage =
    "usage: tavo-cli render IN.SMD OUT.png [--structogram NAME] [--size WxH] [--scroll X,Y] [--print-image]\n";

int usage_error(const std::string& what) {
  std::fprintf(stderr, "tavo-cli render: %s\n", what.c_str());
  std::fputs(kUsage, stderr);
  return kExitUsage;
}

// "A<sep>B" with two numbers from `low` upwards.
bool parse_pair(const std::string& text, char separator, int low, int& a, int& b) {
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) return false;
  const std::string first = text.substr(0, at);
  const std::string second = text.substr(at + 1);
  if (first.empty() || second.empty()) return false;
  char* end = nullptr;
  const long x = std::strtol(first.c_str(), &end, 10);
  if (*end != '\0') return false;
  const long y = std::strtol(second.c_str(), &end, 10);
  if (*end != '\0') return false;
  constexpr long kLargest = 32767;
  if (x < low || y < low || x > kLargest || y > kLargest) return false;
  a = static_cast<int>(x);
  b = static_cast<int>(y);
  return true;
}

struct RenderOptions {
  std::string in;
  std::string out;
  std::string structogram;  // UTF-8; empty: the active one
  bool structogram_given = false;
  int width = 579;  // the VGA work area
  int height = 408;
  int scroll_x = 0;
  int scroll_y = 0;
  bool print_image = false;
};

int parse(const std::vector<std::string>& args, RenderOptions& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool has_value = i + 1 < args.size();
    if (a == "--print-image") {
      o.print_image = true;
    } else if (a == "--structogram" || a == "--size" || a == "--scroll") {
      if (!has_value) return usage_error(a + " needs a value");
      const std::string& v = args[++i];
      if (a == "--structogram") {
        o.structogram = v;
        o.structogram_given = true;
      } else if (a == "--size" && !parse_pair(v, 'x', 1, o.width, o.height)) {
        return usage_error("bad size " + v);
      } else if (a == "--scroll" && !parse_pair(v, ',', 0, o.scroll_x, o.scroll_y)) {
        return usage_error("bad scroll offsets " + v);
      }
    } else if (a.starts_with("--")) {
      return usage_error("unknown option " + a);
    } else if (o.in.empty()) {
      o.in = a;
    } else if (o.out.empty()) {
      o.out = a;
    } else {
      return usage_error("unexpected argument " + a);
    }
  }
  if (o.in.empty() || o.out.empty()) return usage_error("IN.SMD and OUT.png are needed");
  return kExitOk;
}

// The VGA mode of the editor, its screen then made as large as the work
// area to be shown: the drawing clips to the work area as it does on the
// 640 x 480 screen, and pixel (0, 0) is the work area's corner.
[[nodiscard]] ErrorCode start_screen(CliState& state, Graphics& g, GraphicsOutput& out, int width, int height) {
  std::string host_dir;
  if (dos_host_path(state.directories.drivers_dir, host_dir) != kOk) host_dir = state.directories.drivers_dir;
  int driver = kVga;
  int mode = kVgaHi;
  const int result = start_graphics_output(out, g, driver, mode, host_dir);
  if (result != grOk) return static_cast<ErrorCode>(800 - result);  // the 8xx graphics codes
  g.screen.resize(width, height, 15);
  g.view = ViewPortSettings{0, 0, width - 1, height - 1, true};
  attach_graphics_output(out, g);
  return kOk;
}

int run_render(const Invocation& invocation) {
  RenderOptions options;
  if (const int status = parse(invocation.args, options); status != kExitOk) return status;

  CliState state;
  if (!open_program_to_draw(state, invocation, options.in)) return kExitError;
  if (options.print_image) state.settings.print_image_off = false;

  TreeNode* root = state.program.active;
  if (options.structogram_given) {
    root = find_structogram(state.program, utf8_to_cp437(options.structogram));
    if (root == nullptr) return usage_error("no structogram named " + options.structogram);
  }

  TextSizeState text_size;
  set_screen_tab_width(text_size, state.settings.editor_tab_width);
  text_size.tab_width = state.settings.editor_tab_width;
  LayoutContext layout{state.font, text_size, state.settings, state.printer};
  layout.print_scale = state.printer.print_scale_setting;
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
  if (pending == kOk) pending = drawn;
  if (pending != kOk) report_error(pending);

  if (!may_write_over(state, options.out, "PNG")) return kExitError;
  if (const ErrorCode code = write_png_output(graphics.screen, options.out); code != kOk) {
    report_error(code);
    return kExitError;
  }
  return state.exit_status();
}

const Registration registration{
    "render", "IN.SMD OUT.png [--structogram NAME] [--size WxH] [--scroll X,Y] [--print-image]", run_render,
    "the work area as the editor draws it"};

}  // namespace

}  // namespace tavo::cli
