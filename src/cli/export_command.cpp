// tavo-cli export IN.SMD OUT.pdf|OUT.svg|OUT.png [--structogram NAME | --all] [--scale S] [--dpi N]
//   [--line-width F]
// The print image through the vector output: a PDF page per structogram, or
// one SVG or PNG; --all puts every structogram into one PDF, or one SVG or
// PNG each into the directory OUT.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/cli_state.h"
#include "cli/command.h"
#include "cli/file_names.h"
#include "cli/program_input.h"
#include "cli/structogram_file_names.h"
#include "output/port_channel.h"
#include "output/print_job/print_job.h"
#include "output/vector_output/structogram_export.h"
#include "model/strings.h"
#include "platform/cp437.h"
#include "platform/dos/dos_directory.h"
#include "render/fonts/font_errors.h"
#include "render/fonts/font_file.h"
#include "render/fonts/screen_line.h"

namespace tavo::cli {

namespace {

constexpr const char* kUsage =
    "usage: tavo-cli export IN.SMD OUT.pdf|OUT.svg|OUT.png [--structogram NAME | --all] [--scale S] [--dpi N]\n"
    "       [--line-width F]\n";

int usage_error(const std::string& what) { return cli::usage_error("export", kUsage, what); }

struct ExportOptions {
  std::string in;
  std::string out;
  VectorFormat format = VectorFormat::kPdf;
  std::optional<std::string> structogram;  // UTF-8
  bool all = false;
  std::optional<double> scale;
  double dpi = 300;
  std::optional<double> line_width;
};

int parse(const std::vector<std::string>& args, ExportOptions& o) {
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--all") {
      o.all = true;
    } else if (a == "--structogram" || a == "--scale" || a == "--dpi" || a == "--line-width") {
      if (i + 1 >= args.size()) return usage_error(a + " needs a value");
      const std::string& v = args[++i];
      double number = 0;
      if (a == "--structogram") {
        o.structogram = v;
      } else if (a == "--scale") {
        // The print magnification as the settings file can hold it.
        if (!parse_real(v, 0.01, 255.99, number)) return usage_error("bad scale " + v);
        o.scale = number;
      } else if (a == "--dpi") {
        char* end = nullptr;
        const long dpi = std::strtol(v.c_str(), &end, 10);
        if (v.empty() || *end != '\0' || dpi < 1 || dpi > 2400) return usage_error("bad dpi " + v);
        o.dpi = static_cast<double>(dpi);
      } else {
        if (!parse_real(v, 0.01, 255.99, number)) return usage_error("bad line width " + v);
        o.line_width = number;
      }
    } else if (a.starts_with("--")) {
      return usage_error("unknown option " + a);
    } else if (files.size() < 2) {
      files.push_back(a);
    } else {
      return usage_error("unexpected argument " + a);
    }
  }
  if (files.size() != 2) return usage_error("IN.SMD and OUT are needed");
  if (o.all && o.structogram) return usage_error("--structogram and --all exclude each other");
  o.in = files[0];
  o.out = files[1];
  if (!vector_format_of(o.out, o.format)) return usage_error("OUT must end in .pdf, .svg or .png: " + o.out);
  return kExitOk;
}

// OUT.svg and OUT.png with --all name the directory OUT.
std::string directory_of(const std::string& out) {
  std::string stem = out.substr(0, out.rfind('.'));
  if (stem.empty()) stem = ".";
  if (stem.back() != '/') stem += '/';
  return stem;
}

const char* extension_of(VectorFormat format) {
  switch (format) {
    case VectorFormat::kPdf:
      return ".pdf";
    case VectorFormat::kSvg:
      return ".svg";
    case VectorFormat::kPng:
      return ".png";
  }
  return "";
}

[[nodiscard]] ErrorCode write_output(const std::string& file_name, const std::string& bytes) {
  PrintChannel channel;
  if (const ErrorCode code = begin_redirected_output(channel, cli_file_name(file_name)); code != kOk) return code;
  const ErrorCode written = send(channel, bytes);
  const ErrorCode closed = end_redirected_output(channel, written == kOk);
  return written != kOk ? written : closed;
}

// One document: the structograms' pages on one canvas, then the file.
[[nodiscard]] ErrorCode export_file(PrintJob& job, const std::vector<TreeNode*>& roots, const ExportOptions& o,
                      const std::string& file_name) {
  VectorCanvas canvas(o.format, kExportDensity, o.dpi);
  for (TreeNode* root : roots) {
    if (const ErrorCode code = export_structogram(job, root, canvas); code != kOk) return code;
  }
  std::string bytes;
  if (const ErrorCode code = canvas.finish(bytes); code != kOk) return code;
  return write_output(file_name, bytes);
}

int run_export(const Invocation& invocation) {
  ExportOptions options;
  if (const int status = parse(invocation.args, options); status != kExitOk) return status;

  CliState state;
  if (!open_program_to_draw(state, invocation, options.in)) return kExitError;
  // The print draws with the vector font; without one it takes SANS.CHR.
  if (!state.font.loaded && read_font_file(state.font, state.directories.fonts_dir + "SANS.CHR") != kOk) {
    report_error(kFontCannotOpen);
    return kExitError;
  }

  std::vector<TreeNode*> roots;
  if (options.all) {
    for (TreeNode* root = state.program.first; root != nullptr; root = root->next) roots.push_back(root);
  } else if (options.structogram) {
    TreeNode* root = find_structogram(state.program, utf8_to_cp437(*options.structogram));
    if (root == nullptr) return usage_error("no structogram named " + *options.structogram);
    roots.push_back(root);
  } else if (state.program.active != nullptr) {
    roots.push_back(state.program.active);
  }
  if (options.scale) state.printer.print_scale_setting = *options.scale;
  if (options.line_width) state.printer.line_thickness_factor = *options.line_width;

  auto printer = std::make_unique<PrinterState>();
  printer->definition = export_device();
  TextSizeState text_size;
  set_screen_tab_width(text_size, state.settings.editor_tab_width);
  text_size.tab_width = state.settings.editor_tab_width;
  OutputState output;
  output.print_scale = state.printer.print_scale_setting;
  PrintJob job{*printer, state.printer, state.settings, state.directories, state.program,
               state.font, text_size, output};

  const std::string kind = upper_case(std::string(extension_of(options.format)).substr(1));
  ErrorCode error = kOk;
  if (!options.all || options.format == VectorFormat::kPdf) {
    if (!may_write_over(state, options.out, kind)) return kExitError;
    error = export_file(job, roots, options, options.out);
  } else {
    const std::string directory = directory_of(options.out);
    (void)make_dir(cli_file_name(directory.substr(0, directory.size() - 1)));  // an existing one is used as it is
    StructogramFileNames names;
    for (TreeNode* root : roots) {
      const SymbolName* name = root->object ? root->object->name() : nullptr;
      const std::string file = directory + names.next(name != nullptr ? name->view() : "", extension_of(options.format));
      if (!may_write_over(state, file, kind)) return kExitError;
      error = export_file(job, {root}, options, file);
      if (error != kOk) break;
    }
  }
  if (error != kOk) {
    report_error(error);
    return kExitError;
  }
  return state.exit_status();
}

const Registration registration{"export",
                                "IN.SMD OUT.pdf|OUT.svg|OUT.png [--structogram NAME | --all] [--scale S] [--dpi N] "
                                "[--line-width F]",
                                run_export, "the print image as PDF, SVG or PNG"};

}  // namespace

}  // namespace tavo::cli
