// INSTALL [/MONO]: puts TAVO from the distribution disks onto the hard disk.
#include <cstdio>
#include <string>
#include <vector>

#include "dos_host.h"
#include "install_flow.h"
#include "install_texts.h"
#include "platform/cp437.h"
#include "terminal_console.h"

// Parameters are turned into CP437 at once, because the installer works in that code page
// throughout. The usage text is printed before the console starts, so it appears as ordinary
// output in UTF-8.
int main(int argc, char** argv) {
  using namespace tavo::installer;
  std::vector<std::string> parameters;
  for (int i = 1; i < argc; ++i) parameters.push_back(tavo::utf8_to_cp437(argv[i]));
  if (!parameters.empty() && is_usage_request(parameters[0])) {
    for (const std::string& line : usage_lines()) std::printf("%s\n", tavo::cp437_to_utf8(line).c_str());
    return 0;
  }
  TerminalConsole console;
  if (!console.start()) {
    std::fprintf(stderr, "install: kein Terminal (TERM) für den Bildschirm\n");
    return 1;
  }
  const bool colour_adapter = !monochrome_adapter(equipment_word()) && console.has_colours();
  Ui ui{console, {}, kColourAttributes};
  DosHost host;
  InstallState state;
  const int code = run_installer(ui, host, parameters, colour_adapter, state);
  // Gives the terminal back and prints the last screen there as plain text, so the closing message
  // stays readable after the program ends.
  console.finish(ui.screen);
  return code;
}
