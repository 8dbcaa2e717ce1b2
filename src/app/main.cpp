/*
 * Answers --help and --version by itself and otherwise starts the editor. For a normal run it
 * installs the SDL backend, then hands the parameters and the dialog callbacks to run_editor,
 * whose result becomes the exit status.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/dialog_wiring.h"
#include "editing/start_up.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// Adjacent literals join into one string, which fputs prints as it stands, without format
// characters. Apart from --help and --version the options are not read in this main, so a change
// to one has to be made both here and where it is evaluated.
constexpr const char* kHelp =
    "usage: tavo [/VGA|/EGA|/HERCMONO|/SUPERVGA] [/MONO] [/MD] [FILE[.SMD]]...\n"
    "       tavo --help | --version\n"
    "\n"
    "The structogram editor. Each FILE is loaded in turn (the SMD directory first,\n"
    "then the current directory); a name beginning with \"/\" and holding a further\n"
    "\"/\" is a host path.\n"
    "\n"
    "display options (any case):\n"
    "  /VGA        VGA 640x480            /EGA     EGA 640x350\n"
    "  /HERCMONO   Hercules 720x348       /SUPERVGA  800x600\n"
    "  /MONO       monochrome colours     /MD      no version screen\n"
    "\n"
    "environment:\n"
    "  TAVO_VIDEO=sdl|headless     the window or none\n"
    "  TAVO_SCRIPT=FILE            a scripted run, headless, fed from FILE\n"
    "  TAVO_HEAP=BYTES             the memory budget of the program\n"
    "  TAVO_DRIVE_<L>=DIR          maps DOS drive L: to a host directory (C: is /)\n"
    "  TAVO_LPT1..TAVO_LPT4, TAVO_PRN=TARGET\n"
    "                              printer ports: a device or file, or \"|command\"\n"
    "  TAVO_SOUND_LOG=FILE         appends \"frequency ms\" for every tone\n"
    "  TAVO_MOUSE=absent|nocursor  a PC without mouse driver or graphics cursor\n"
    "  TAVO_GRAFTABL=0             no character table for codes 128-255\n"
    "  TAVO_EQUIPMENT=WORD         the BIOS equipment word (0x30: monochrome)\n"
    "  TAVO_ADAPTER=none           a PC without a graphics adapter\n"
    "  TAVO_FAIL_WRITE=ENOSPC|EROFS|EACCES[:N]\n"
    "                              every file write fails (after N bytes)\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> parameters(argv + 1, argv + argc);
  // The whole list is searched before anything starts, so "A.SMD --version" prints the version and
  // loads no file. If both options are given, the first one wins. Unlike the display options they
  // must be in lower case.
  for (const std::string& p : parameters) {
    if (p == "--help") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (p == "--version") {
      std::printf("tavo %s\n", TAVO_VERSION);
      return 0;
    }
  }
  // The backend has to be in place before run_editor starts.
  tavo::install_sdl_backend();
  return tavo::run_editor(parameters, tavo::settings_dialog_entries());
}
