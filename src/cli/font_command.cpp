// tavo-cli font FILE.CHR [--factor F] [--text-factor T] TEXT
// Measures TEXT (UTF-8) with the vector font as the print image does and
// prints "WIDTH LINE_HEIGHT" in pixels.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/command.h"
#include "platform/cp437.h"
#include "platform/dos/dos_environment.h"
#include "render/fonts/font_file.h"
#include "render/fonts/text_measure.h"
#include "render/fonts/text_size.h"
#include "ui/dialogs.h"

namespace tavo::cli {

namespace {

// True only if strtod uses the whole text: "1.5" passes, "1.5x" stops at the x and fails. Empty
// text is refused first, because end would then point at the terminator and look like success.
bool parse_real(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return *end == '\0';
}

int usage_error(const std::string& what) {
  std::fprintf(stderr, "tavo-cli font: %s\n", what.c_str());
  std::fputs("usage: tavo-cli font FILE.CHR [--factor F] [--text-factor T] TEXT\n", stderr);
  return kExitUsage;
}

int run_font(const Invocation& inv) {
  std::string file;
  std::string text;
  // A flag of its own, because TEXT may be given as an empty string, which text.empty() could not
  // tell from a missing one.
  bool have_text = false;
  double factor = 1.0;
  double text_factor = 1.0;
  for (std::size_t i = 0; i < inv.args.size(); ++i) {
    const std::string& a = inv.args[i];
    if (a == "--factor" || a == "--text-factor") {
      if (i + 1 >= inv.args.size()) return usage_error(a + " needs a number");
      double& target = a == "--factor" ? factor : text_factor;
      // The ++i in the condition has already moved to the value, so the message names the bad
      // number and not the option.
      if (!parse_real(inv.args[++i], target)) return usage_error("bad number " + inv.args[i]);
    } else if (a.starts_with("--")) {
      return usage_error("unknown option " + a);
    } else if (file.empty()) {
      file = a;
    } else if (!have_text) {
      text = a;
      have_text = true;
    } else {
      return usage_error("more than one TEXT");
    }
  }
  if (file.empty() || !have_text) return usage_error("FILE.CHR and TEXT are needed");

  // Has to come before the font is read, so that report_error finds its texts; this command starts
  // no CliState.
  set_error_message_dir(program_data_host_dir());  // ERROR.MSG
  VectorFont font;
  if (const ErrorCode error = read_font_file(font, file); error != kOk) {
    report_error(error);
    return kExitError;
  }
  TextSizeState size;
  TextSizeSettings settings;
  settings.print_image = true;
  settings.text_factor = text_factor;
  // Fills size from the font and the two factors. text_width needs the result, and the line height
  // printed below comes from it too.
  set_text_size(size, font, settings, factor);
  // The text is measured in CP437, where a letter such as é is one byte instead of the two it has
  // in UTF-8.
  const int width = text_width(size, font, utf8_to_cp437(text));
  std::printf("%d %d\n", width, size.line_height);
  return kExitOk;
}

const Registration registration{"font", "FILE.CHR [--factor F] [--text-factor T] TEXT", run_font,
                                "prints \"WIDTH LINE_HEIGHT\" of TEXT in pixels"};

}  // namespace

}  // namespace tavo::cli
