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

#include "cli/option_table.h"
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

struct ExportOptions {
  VectorFormat format = VectorFormat::kPdf;
  std::optional<std::string> structogram;  // UTF-8
  bool all = false;
  std::optional<double> scale;
  double dpi = 300;
  std::optional<double> line_width;
};

const CommandLine<ExportOptions> kLine{
    "export",
    {"IN.SMD", "OUT.pdf|OUT.svg|OUT.png"},
    "the print image as PDF, SVG or PNG",
    {
        {"--structogram", "NAME", "this structogram (else the active one)",
         [](ExportOptions& o, const std::string& v) {
           o.structogram = v;
           return std::string();
         },
         "[--structogram NAME | --all]"},
        {"--all", nullptr, "every structogram: a PDF page each, or an SVG or PNG each into the directory OUT",
         [](ExportOptions& o, const std::string&) {
           o.all = true;
           return std::string();
         },
         ""},
        {"--scale", "S", "the print magnification, 0.01 to 255.99",
         [](ExportOptions& o, const std::string& v) {
           // The print magnification as the settings file can hold it.
           double number = 0;
           if (!parse_real(v, 0.01, 255.99, number)) return "bad scale " + v;
           o.scale = number;
           return std::string();
         }},
        {"--dpi", "N", "the resolution of a PNG, 1 to 2400 (300)",
         [](ExportOptions& o, const std::string& v) {
           long dpi = 0;
           if (!parse_whole(v, 1, 2400, dpi)) return "bad dpi " + v;
           o.dpi = static_cast<double>(dpi);
           return std::string();
         }},
        {"--line-width", "F", "the line thickness factor, 0.01 to 255.99",
         [](ExportOptions& o, const std::string& v) {
           double number = 0;
           if (!parse_real(v, 0.01, 255.99, number)) return "bad line width " + v;
           o.line_width = number;
           return std::string();
         }},
    }};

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
  std::vector<std::string> files;
  if (const int status = parse_command_line(kLine, invocation.args, options, files); status >= 0) return status;
  const std::string& in = files[0];
  const std::string& out = files[1];
  if (options.all && options.structogram) return usage_error(kLine, "--structogram and --all exclude each other");
  if (!vector_format_of(out, options.format)) return usage_error(kLine, "OUT must end in .pdf, .svg or .png: " + out);

  CliState state;
  if (!open_program_to_draw(state, invocation, in)) return kExitError;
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
    if (root == nullptr) return usage_error(kLine, "no structogram named " + *options.structogram);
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
  state.dialogs.about(output_name(out));  // the writing's errors name OUT
  ErrorCode error = kOk;
  if (!options.all || options.format == VectorFormat::kPdf) {
    if (!may_write_over(state, out, kind)) return kExitError;
    AboutFile about(state.dialogs, output_name(out));
    error = export_file(job, roots, options, out);
  } else {
    const std::string directory = directory_of(out);
    (void)make_dir(cli_file_name(directory.substr(0, directory.size() - 1)));  // an existing one is used as it is
    StructogramFileNames names;
    for (TreeNode* root : roots) {
      const SymbolName* name = root->object ? root->object->name() : nullptr;
      const std::string file = directory + names.next(name != nullptr ? name->view() : "", extension_of(options.format));
      if (!may_write_over(state, file, kind)) return kExitError;
      AboutFile about(state.dialogs, file);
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

const Registration registration{command_of(kLine, run_export)};

}  // namespace

}  // namespace tavo::cli
