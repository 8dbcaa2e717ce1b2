// tavo-cli export IN.SMD OUT.pdf|OUT.svg|OUT.png|- [--format pdf|svg|png] [--structogram NAME | --all]
//   [--scale S] [--dpi N] [--line-width F] [--margins L,R,T,B]
// The print image through the vector output: a PDF page per structogram, or
// one SVG or PNG; --all puts every structogram into one PDF, or one SVG or
// PNG each into the directory OUT. "-" writes standard output.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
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
#include "cli/standard_output.h"
#include "cli/structogram_file_names.h"
#include "output/port_channel.h"
#include "output/print_job/print_job.h"
#include "output/vector_output/structogram_export.h"
#include "model/strings.h"
#include "platform/cp437.h"
#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_error.h"
#include "ui/dialogs.h"
#include "render/fonts/font_errors.h"
#include "render/fonts/font_file.h"
#include "render/fonts/screen_line.h"

namespace tavo::cli {

namespace {

// Told on stderr already: nothing more to report.
constexpr ErrorCode kExportNotWritten = 0xFFFF;

// The optional members tell "not given" from a value: without the flag, the print setting in force
// after reading the program stays. `format` is settled either by --format or from OUT's name
// before it is used.
struct ExportOptions {
  VectorFormat format = VectorFormat::kPdf;
  bool format_given = false;
  std::optional<std::string> structogram;  // UTF-8
  bool all = false;
  std::optional<double> scale;
  double dpi = 300;
  std::optional<double> line_width;
  std::optional<std::vector<double>> margins;  // left, right, top, bottom in mm
};

const CommandLine<ExportOptions> kLine{
    "export",
    {"IN.SMD", "OUT.pdf|OUT.svg|OUT.png|-"},
    "the print image as PDF, SVG or PNG; a PNG has 300 dpi as printed, --dpi 96 gives a screen-sized picture",
    {
        {"--format", "pdf|svg|png", "the format, whatever OUT's name (needed for standard output)",
         [](ExportOptions& o, const std::string& v) {
           // The dot makes the bare word look like a file ending, so `pdf` goes through the same
           // test as `OUT.pdf` does. On failure `format_given` stays false and the error text is
           // returned.
           if (!vector_format_of("." + v, o.format)) return "unknown format " + v;
           o.format_given = true;
           return std::string();
         }},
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
        {"--scale", "S", "the print magnification, 0.01 to 99.99",
         [](ExportOptions& o, const std::string& v) { return take_print_scale(v, o.scale); }},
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
        {"--margins", "L,R,T,B", "the margins around the picture in millimetres (0,0,0,0: tight)",
         [](ExportOptions& o, const std::string& v) { return take_margins(v, o.margins); }},
    }};

// OUT.svg and OUT.png with --all name the directory OUT.
std::string directory_of(const std::string& out) {
  // Yields a name ending in a slash, ready to have file names appended: `pics.svg` becomes
  // `pics/`. A name without a dot is kept whole, because rfind then gives npos, and `.svg` alone
  // leaves an empty stem, which becomes `./`.
  std::string stem = out.substr(0, out.rfind('.'));
  if (stem.empty()) stem = ".";
  if (stem.back() != '/') stem += '/';
  return stem;
}

// Serves both as the ending of the files written with --all and, without its dot and in upper
// case, as the kind passed to may_write_over.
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

// Why the output file could not be created, for error 6703 (CP437).
std::string creation_failure(const std::string& file_name, ErrorCode dos_error) {
  // The checks go from the most specific cause to the least: the name is a directory, its folder
  // is missing, access was denied, and last the bare DOS number. For `a/b.pdf` without a folder
  // `a` the answer is "der Ordner a fehlt". Passing an error_code keeps the file system queries
  // from throwing; a query that fails counts as "not a directory".
  std::error_code ignored;
  const std::filesystem::path path(file_name);
  if (std::filesystem::is_directory(path, ignored)) return "ist ein Ordner";
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  if (!std::filesystem::is_directory(folder, ignored)) return "der Ordner " + utf8_to_cp437(folder.string()) + " fehlt";
  if (dos_error == kDosAccessDenied) return "keine Schreibrechte dort";
  return "DOS-Fehler " + std::to_string(dos_error);
}

[[nodiscard]] ErrorCode write_output(const std::string& file_name, const std::string& bytes) {
  // "-" bypasses the channel and its file creation. A failure comes back as kExportNotWritten, so
  // callers add no second message.
  if (file_name == "-") return write_standard_output(bytes) ? kOk : kExportNotWritten;
  PrintChannel channel;
  ErrorCode dos_error = kOk;
  if (const ErrorCode code = begin_redirected_output(channel, cli_file_name(file_name), DosBackup::kNone, &dos_error);
      code != kOk) {
    // The error's text and why, in one message.
    dialogs().show_error(code, error_unit_description(code),
                         error_text(code) + ": " + creation_failure(file_name, dos_error));
    return kExportNotWritten;
  }
  // The channel is closed even when sending failed, and is told which of the two happened. The
  // sending error is returned first, since a closing error after it would hide the cause.
  const ErrorCode written = send(channel, bytes);
  const ErrorCode closed = end_redirected_output(channel, written == kOk);
  return written != kOk ? written : closed;
}

// A picture too large for a PNG: what it is and what fits.
void tell_too_large(const TreeNode& root, const ExportPage& page, const ExportOptions& o, double scale,
                    const std::string& file_name) {
  // Page sizes are in dots of kExportDensity, so this factor turns them into pixels at the chosen
  // resolution.
  const double unit = o.dpi / kExportDensity;  // pixels per dot
  const double longest = std::max(page.width, page.height);
  // The longer side decides. The division gives a first estimate, and the loop then lowers it
  // while the side, rounded up to whole pixels, would still pass the limit.
  int dpi = static_cast<int>(std::floor(kLargestPngSide / longest * kExportDensity));
  while (dpi > 1 && std::ceil(longest * dpi / kExportDensity) > kLargestPngSide) --dpi;
  // The margins stay as they are; the structogram grows with the scale.
  double fitting_scale = scale;
  // Each side is tried and the smaller scale wins. `side - image` is the margin share, which
  // doesn't grow with the scale. Say 700 dots are allowed, the side has 1200 and the image 1000 of
  // them: 200 go to margins, 500 remain, and a scale of 1.00 shrinks to 0.50. Rounding goes down
  // to two decimals so that the advice doesn't exceed the room. An empty image is skipped, as it
  // would divide by zero.
  for (const auto& [side, image] : {std::pair{page.width, page.image_width}, std::pair{page.height, page.image_height}}) {
    if (image <= 0) continue;
    const double room = kLargestPngSide / unit - (side - image);
    fitting_scale = std::min(fitting_scale, std::floor(room / image * scale * 100) / 100);
  }
  std::string fits = "--dpi " + std::to_string(std::max(dpi, 1));
  // 0.01 is the smallest value --scale takes. Margins that fill the limit by themselves make the
  // room zero or negative, and then only the --dpi advice is printed.
  if (fitting_scale >= 0.01) {
    char number[32];
    std::snprintf(number, sizeof number, "%.2f", fitting_scale);
    fits += " or --scale " + std::string(number);
  }
  const SymbolName* name = root.object ? root.object->name() : nullptr;
  std::fprintf(stderr,
               "tavo-cli: %s: the picture is too large for a PNG: structogram \"%s\" is %.0f x %.0f pixels at %.0f dpi "
               "(at most %d a side); %s fits\n",
               output_name(file_name).c_str(),
               cp437_to_utf8(name != nullptr ? std::string(name->view()) : std::string()).c_str(),
               std::ceil(page.width * unit), std::ceil(page.height * unit), o.dpi, kLargestPngSide, fits.c_str());
}

// One document: the structograms' pages on one canvas, then the file.
[[nodiscard]] ErrorCode export_file(PrintJob& job, const std::vector<TreeNode*>& roots, const ExportOptions& o,
                                    const std::string& file_name, const std::string& created) {
  // All roots share this canvas, and the output is opened only after the last page is drawn and
  // the bytes are finished. An error on any page therefore returns before the destination is
  // created or overwritten.
  VectorCanvas canvas(o.format, kExportDensity, o.dpi);
  canvas.set_document(job.program.program_name.view(), created);
  for (TreeNode* root : roots) {
    ExportPage page;
    const ErrorCode code = export_structogram(job, root, canvas, &page);
    // Handled here because the message needs the page's measures, which export_structogram hands
    // back through `page`. The returned code marks the failure as already told.
    if (code == kVectorPictureTooLarge) {
      tell_too_large(*root, page, o, job.settings.print_scale_setting, file_name);
      return kExportNotWritten;
    }
    if (code != kOk) return code;
    // The entry is added after its page has been drawn. A root without an object or a name gets a
    // page but no outline entry.
    const SymbolName* name = root->object ? root->object->name() : nullptr;
    if (name != nullptr) canvas.add_outline(name->view());
  }
  std::string bytes;
  if (const ErrorCode code = canvas.finish(bytes); code != kOk) return code;
  return write_output(file_name, bytes);
}

// SOURCE_DATE_EPOCH as the PDF's creation date; none without it.
std::string creation_date() {
  // Taken from the environment and not from the clock, so repeated runs with the same value carry
  // the same date. 86400 gives `1970-01-02T00:00:00`, in UTC.
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || *epoch == '\0') return {};
  char* end = nullptr;
  const long long seconds = std::strtoll(epoch, &end, 10);
  // Trailing characters, as in `12x`, and negative numbers count as no date. A number too large
  // for a calendar year is caught below, where gmtime_r returns null.
  if (*end != '\0' || seconds < 0) return {};
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  if (gmtime_r(&t, &utc) == nullptr) return {};
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  return text;
}

int run_export(const Invocation& invocation) {
  ExportOptions options;
  std::vector<std::string> files;
  if (const int status = parse_command_line(kLine, invocation.args, options, files); status >= 0) return status;
  const std::string& in = files[0];
  const std::string& out = files[1];
  // The option conflicts are settled before the program is read, so a wrong command line costs no
  // loading and shows no reading errors.
  if (options.all && options.structogram) return usage_error(kLine, "--structogram and --all exclude each other");
  const bool to_stdout = out == "-";
  // --format takes precedence over OUT's ending. Standard output has no name to take a format
  // from, so there the option is required.
  if (!options.format_given) {
    if (to_stdout) return usage_error(kLine, "standard output needs --format pdf, svg or png");
    if (!vector_format_of(out, options.format)) {
      return usage_error(kLine, "OUT must end in .pdf, .svg or .png (or give --format): " + out);
    }
  }
  // PDF is exempt because --all puts its pages into a single document, which one stream can carry.
  if (to_stdout && options.all && options.format != VectorFormat::kPdf) {
    return usage_error(kLine, "--all writes one SVG or PNG per structogram into a folder, not to standard output");
  }

  CliState state;
  if (!open_program_to_draw(state, invocation, in)) return kExitError;
  // The print draws with the vector font; without one it takes SANS.CHR.
  if (!state.font.loaded && read_font_file(state.font, state.directories.fonts_dir + "SANS.CHR") != kOk) {
    report_error(kFontCannotOpen);
    return kExitError;
  }

  // --all follows the program's own order through `next`. Without --all and --structogram the
  // active structogram is taken, and the list stays empty if there is none.
  std::vector<TreeNode*> roots;
  if (options.all) {
    for (TreeNode* root = state.program.first; root != nullptr; root = root->next) roots.push_back(root);
  } else if (options.structogram) {
    // Names in the program are CP437, the command line is UTF-8, so the name is converted before
    // the search.
    TreeNode* root = find_structogram(state.program, utf8_to_cp437(*options.structogram));
    if (root == nullptr) return usage_error(kLine, "no structogram named " + *options.structogram);
    roots.push_back(root);
  } else if (state.program.active != nullptr) {
    roots.push_back(state.program.active);
  }
  // The flags have to come after the program is read, whose settings would otherwise replace them,
  // and before the print scale is copied into `output` below.
  if (options.scale) state.printer.print_scale_setting = *options.scale;
  if (options.line_width) state.printer.line_thickness_factor = *options.line_width;
  // The indexes follow the option's order L,R,T,B, so all four values must be present: `10,20,5,5`
  // sets left 10 and right 20.
  if (options.margins) {
    state.printer.margin_left_mm = (*options.margins)[0];
    state.printer.margin_right_mm = (*options.margins)[1];
    state.printer.margin_top_mm = (*options.margins)[2];
    state.printer.margin_bottom_mm = (*options.margins)[3];
  }

  auto printer = std::make_unique<PrinterState>();
  printer->definition = export_device();
  TextSizeState text_size;
  // The tab width goes into the text measuring in two places, through this call and the field
  // below it. Both take the same setting, so a change to one needs the other.
  set_screen_tab_width(text_size, state.settings.editor_tab_width);
  text_size.tab_width = state.settings.editor_tab_width;
  OutputState output;
  output.print_scale = state.printer.print_scale_setting;
  PrintJob job{*printer, state.printer, state.settings, state.directories, state.program,
               state.font, text_size, output};

  const std::string kind = upper_case(std::string(extension_of(options.format)).substr(1));
  state.dialogs.about(output_name(out));  // the writing's errors name OUT
  const std::string created = creation_date();
  ErrorCode error = kOk;
  // One document is written for a single structogram and for any PDF, even with --all. The other
  // branch makes a file per structogram.
  if (!options.all || options.format == VectorFormat::kPdf) {
    // Standard output has no existing file to protect, so the question is skipped for "-".
    if (!to_stdout && !may_write_over(state, out, kind)) return kExitError;
    AboutFile about(state.dialogs, output_name(out));
    error = export_file(job, roots, options, out, created);
  } else {
    // make_dir gets the name without its final slash, `pics` for `pics/`. Its result is dropped:
    // if the directory really is missing, creating each file in it fails and is reported there.
    const std::string directory = directory_of(out);
    (void)make_dir(cli_file_name(directory.substr(0, directory.size() - 1)));  // an existing one is used as it is
    StructogramFileNames names;
    // A structogram that cannot be written does not stop the others.
    std::vector<std::string> not_written;
    for (TreeNode* root : roots) {
      const SymbolName* name = root->object ? root->object->name() : nullptr;
      const std::string file = directory + names.next(name != nullptr ? name->view() : "", extension_of(options.format));
      // A refusal here ends the whole run, unlike a failed write, which only moves on to the next
      // structogram. Files written before it remain, and the closing list isn't printed.
      if (!may_write_over(state, file, kind)) return kExitError;
      AboutFile about(state.dialogs, file);
      // Each root gets a canvas of its own, since a list of one is passed.
      const ErrorCode code = export_file(job, {root}, options, file, created);
      if (code == kOk) continue;
      // Reported inside the loop while `about` still names this file. Setting `error` to
      // kExportNotWritten then makes the run fail without a second message at the end.
      if (code != kExportNotWritten) report_error(code);
      not_written.push_back(file);
      error = kExportNotWritten;
    }
    if (!not_written.empty()) {
      std::string list;
      for (const std::string& file : not_written) list += (list.empty() ? "" : ", ") + file;
      std::fprintf(stderr, "tavo-cli: %s: not written: %s\n", directory.c_str(), list.c_str());
    }
  }
  if (error != kOk) {
    if (error != kExportNotWritten) report_error(error);
    return kExitError;
  }
  // Even with the output written the status can be 1, for instance when an error was reported
  // earlier while the program or its font was read.
  return state.exit_status();
}

const Registration registration{command_of(kLine, run_export)};

}  // namespace

}  // namespace tavo::cli
