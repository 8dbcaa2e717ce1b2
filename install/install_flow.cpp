/*
 * Carries out the installation as a chain of steps that run_installer calls in a fixed order:
 * checking the environment, asking for the target, copying, changing to the target, unpacking,
 * choosing the version and writing TAVO.INI. The steps share InstallState, which earlier ones fill
 * for later ones, draw through Ui and reach DOS through InstallerHost. A step returns -1 to go on;
 * a value of 0 or more ends the run as its exit code. Unpacking and all that follows use relative
 * names, so they depend on the change of directory before them.
 */
#include "install_flow.h"

#include <algorithm>
#include <cstdio>

#include "install_strings.h"
#include "install_texts.h"
#include "platform/dos/dos_error.h"
#include "platform/cp437.h"
#include "readme_viewer.h"

namespace tavo::installer {

using namespace tavo::literals;

namespace {

constexpr int kLharcNothingMatched = 1;
constexpr const char* kAbort = "Abbruch der Installation!";
constexpr const char* kPleaseWait = "Dateien werden kopiert - Bitte warten!";

// The length is taken in bytes, so the text must already be CP437. On 80 columns a text of 38
// characters starts in column (80 - 38) / 2 + 1 = 22; one wider than the screen starts in column
// 1.
void write_centred(Ui& ui, int row, std::string_view text) {
  const int column = std::max(1, (kColumns - static_cast<int>(text.size())) / 2 + 1);
  write_text(ui.screen, column, row, text, ui.attr(Role::kText));
}

// A cancel by the user ends with exit code 0, which the calling steps pass on like any other code
// that stops the run.
int abort_installation(Ui& ui) {
  write_text(ui.screen, 28, 23, kAbort, ui.attr(Role::kText));
  ui.show();
  return 0;
}

void please_wait(Ui& ui) {
  clear_work_area(ui);
  write_centred(ui, 15, kPleaseWait);
  ui.show();
}

// Runs one command line through the command processor: the error of the run
// itself, or else the errorlevel the command came back with.
int run_command(Ui& ui, InstallerHost& host, const InstallState& state, std::string_view tail) {
  int exit_code = 0;
  // The two console calls must enclose the program, and the screen is shown again afterwards
  // because the program may have written over it.
  ui.console.before_program();
  const ErrorCode error = host.exec(state.command_processor, tail, exit_code);
  ui.console.after_program();
  ui.show();
  return error != kOk ? error : exit_code;
}

// Expects ui.colours to hold the colour attributes already. Each colour takes two solid blocks,
// from column 24 for colour 0 to columns 54 and 55 for colour 15, inside the black strip from 23
// to 56.
bool colour_test(Ui& ui) {
  draw_installer_screen(ui);
  draw_frame(ui.screen, 22, 12, 57, 14, ui.attr(Role::kFrame));
  fill_area(ui.screen, 23, 13, 56, 13, ' ', 0);
  for (int colour = 0; colour < 16; ++colour) {
    write_text(ui.screen, 24 + 2 * colour, 13, "\xDB\xDB", static_cast<std::uint8_t>(colour));
  }
  write_text(ui.screen, 13, 10, "Sehen Sie in dieser Box 16 verschiedene Farben? (J/N)", ui.attr(Role::kText));
  return ask_yes_no(ui);
}

// Returns -1 when both XCOPY and COMSPEC are found. Choosing help does not rescue the run: the
// help page stays on the screen and the exit code is the same as for ENDE.
int check_environment(Ui& ui, InstallerHost& host, InstallState& state) {
  if (host.search_path("XCOPY.EXE", host.getenv("PATH")).empty()) {
    const int choice = installer_box(ui, 2, "Der Befehl XCOPY wurde nicht im|DOS-Pfad gefunden!||Die Installation wird abge-|brochen!",
                                     1, "   ENDE|   Hilfe");
    if (choice == 2) {
      clear_work_area(ui);
      write_lines(ui, 3, 10, xcopy_help_lines());
      ui.show();
    }
    return kExitNoXcopy;
  }
  // Every later run_command starts this program, so it has to be known before the first copy or
  // unpacking.
  state.command_processor = host.getenv("COMSPEC");
  if (state.command_processor.empty()) {
    const int choice = installer_box(ui, 2, "Die Umgebungsvariable \"COMSPEC\"|wurde nicht gefunden!||Die Installation wird abge-|brochen!",
                                     1, "   ENDE|   Hilfe");
    if (choice == 2) {
      clear_work_area(ui);
      write_lines(ui, 3, 10, comspec_help_lines());
      ui.show();
    }
    return kExitNoComspec;
  }
  return -1;
}

// The longest target (full path, without its final backslash) below which
// every path of the installation stays within the DOS limit.
std::size_t longest_target(InstallerHost& host, const InstallState& state) {
  // The longer of the fixed member path and the longest path found on the source decides. With a
  // DOS limit of 79 and 25 characters below, 79 - 25 - 1 = 53 remain, the 1 being the backslash
  // between. The check for 0 keeps the unsigned subtraction from wrapping round.
  const std::size_t below = std::max(kLongestMemberPath, host.longest_path_below(state.source_dir));
  return below + 1 >= kDosMaxPath ? 0 : kDosMaxPath - below - 1;
}

// Asks until the target is short enough and its drive has room; -1 to go
// on, else the exit code.
int ask_target(Ui& ui, InstallerHost& host, InstallState& state) {
  while (true) {
    clear_work_area(ui);
    write_text(ui.screen, 3, 10, "Geben Sie  bitte das  Haupt-Verzeichnis  ein, unter dem  TAVO installiert",
               ui.attr(Role::kText));
    write_text(ui.screen, 3, 11, "werden soll:", ui.attr(Role::kText));
    write_text(ui.screen, 3, 13, "Verzeichnis:", ui.attr(Role::kText));
    const std::string typed = installer_input(ui, "", "C:\\TAVO\\", kTargetMaxLength, ui.attr(Role::kInput), 15, 13,
                                              target_characters());
    // The text as typed is kept only for the question in copy_distribution; everything else works
    // with the expanded path.
    split_target_lines(typed, state.target_line_1, state.target_line_2);
    state.target_dir = host.expand(typed);
    // The limit does not count the final backslash but the compared path has one, hence limit + 1:
    // with a limit of 53, a directory of 53 characters makes 54 and is accepted.
    if (const std::size_t limit = longest_target(host, state); with_backslash(state.target_dir).size() > limit + 1) {
      const int choice = installer_box(ui, 2,
                                       "|Das Verzeichnis ist zu lang!|Es darf höchstens "_cp437 + std::to_string(limit) +
                                           " Zeichen|haben, damit kein Pfad der In-|stallation " +
                                           std::to_string(kDosMaxPath) + " Zeichen über-|schreitet."_cp437,
                                       1, "Neuer Pfad| ABBRUCH");
      if (choice == 2) return abort_installation(ui);
      continue;
    }
    // C: gives 3. A path without a drive letter gives 0, the DOS number of the current drive.
    const int drive = state.target_dir.size() >= 2 && state.target_dir[1] == ':' ? state.target_dir[0] - 'A' + 1 : 0;
    if (host.disk_free(drive) >= kRequiredSpace) return -1;
    const int choice = installer_box(ui, 2,
                                     "Auf diesem Laufwerk steht nicht|genug Speicher zur Verfügung, um|TAVO zu installieren!|"
                                     "Bitte wählen Sie ein anderes|Verzeichnis!"_cp437,
                                     1, "Neuer Pfad| ABBRUCH");
    if (choice == 2) return abort_installation(ui);
  }
}

// HERC.BGI in the current directory or in the disk's driver directory,
// each looked at on its own, so that no character of the installer's own
// path can split it.
bool second_disk_present(InstallerHost& host, const InstallState& state) {
  return host.file_exists("herc.bgi") || host.file_exists(state.source_dir + "Treiber\\herc.bgi");
}

// Copies the disks; -1 to go on, else the exit code.
int copy_distribution(Ui& ui, InstallerHost& host, InstallState& state) {
  const int answer = installer_box(ui, 1,
                                   "Wollen Sie TAVO in dem|Verzeichnis|" + state.target_line_1 + "|" + state.target_line_2 +
                                       "|installieren?",
                                   1, "    Ja|   NEIN");
  if (answer == 2) return abort_installation(ui);
  // The final backslash tells XCOPY that the target is a directory. Without it XCOPY may ask
  // whether a file or a directory is meant, and that question would vanish in NUL.
  state.target_dir = with_backslash(state.target_dir);
  please_wait(ui);
  const std::string command = xcopy_command(state.source_dir, state.target_dir);
  // A path with a quote cannot be kept as one word of the command line.
  if (command.empty()) return installer_dos_error(ui, 1, kDosPathNotFound);
  if (const int error = run_command(ui, host, state, command); error != 0) return installer_dos_error(ui, 1, error);
  // When the driver is already there, as with a source that holds everything, the loop is skipped
  // and no second disk is asked for.
  bool present = second_disk_present(host, state);
  while (!present) {
    if (installer_box(ui, 2, "||Bitte legen Sie die 2. Diskette|in das Laufwerk!|", 1, "   OK| ABBRUCH") == 2) {
      return abort_installation(ui);
    }
    // The same command runs again only once the driver has turned up; until then the request is
    // repeated. Position 2 in the error box marks this second copy, position 1 the first.
    present = second_disk_present(host, state);
    if (present) {
      please_wait(ui);
      if (const int error = run_command(ui, host, state, command); error != 0) return installer_dos_error(ui, 2, error);
    }
  }
  return -1;
}

int change_to_target(Ui& ui, InstallerHost& host, const InstallState& state) {
  // A copy is shortened, so the message below shows the target unchanged. The target may come with
  // or without a backslash, since copy_distribution, which adds one, is skipped when only the
  // optimisation changes.
  std::string dir = state.target_dir;
  // "D:\" stays the root; only a directory loses its backslash.
  if (dir.size() > 3 && dir.back() == '\\') dir.pop_back();
  if (host.change_dir(dir) == kOk) return -1;
  clear_work_area(ui);
  write_centred(ui, 23, "Verzeichnis " + state.target_dir + " nicht zu finden?????");
  ui.show();
  return kExitTargetUnreachable;
}

// On a second run the archives keep what the user changed: each changed file
// stays, the archive's version goes beside it as NAME.NEU, and LHARC names
// the kept files in this list.
constexpr const char* kKeptList = "TAVO_NEU.$$$";
// Has to match the start of LHARC's lines exactly, including the blank; other lines of its output
// are ignored.
constexpr std::string_view kKeptLine = "Behalten: ";

// The kept files, relative to the target, from LHARC's list.
std::vector<std::string> kept_files(InstallerHost& host, const InstallState& state) {
  std::string text;
  std::vector<std::string> kept;
  if (host.read_file(kKeptList, text) != kOk) return kept;
  const std::string target = with_backslash(state.target_dir);
  for (std::string line : split(text, "\n")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.rfind(kKeptLine, 0) != 0) continue;
    line.erase(0, kKeptLine.size());
    if (line.rfind(target, 0) == 0) line.erase(0, target.size());
    kept.push_back(line);
  }
  return kept;
}

// Shows ten names at most, so 13 kept files give ten lines and "... und 3 weitere". The key is
// awaited because the next step clears the work area.
void show_kept_files(Ui& ui, const std::vector<std::string>& kept) {
  constexpr std::size_t kShown = 10;
  std::vector<std::string> lines = {"Diese Dateien haben Sie geändert; sie bleiben erhalten. Die Fassung"_cp437,
                                    "der Installation liegt jeweils daneben als NAME.NEU:", ""};
  for (std::size_t i = 0; i < kept.size() && i < kShown; ++i) lines.push_back("   " + kept[i]);
  if (kept.size() > kShown) lines.push_back("   ... und " + std::to_string(kept.size() - kShown) + " weitere");
  clear_work_area(ui);
  write_lines(ui, 3, 10, lines);
  write_text(ui.screen, 34, 24, "<<<Taste>>>", ui.attr(Role::kText));
  ui.key();
}

// The archives are named relative to the target, so change_to_target must have succeeded. An error
// ends the unpacking at once, leaving the files of the earlier archives in place.
int unpack_archives(Ui& ui, InstallerHost& host, const InstallState& state) {
  static const char* const kArchives[] = {
      "/C LHARC X .\\COMP.LZH *.*",
      "/C LHARC X .\\DRUCKER\\DRUCKER.LZH   .\\DRUCKER\\  *.*",
      "/C LHARC X .\\FONTS\\FONTS.LZH       .\\FONTS\\    *.*",
      "/C LHARC X .\\SPRACHEN\\SPRACHEN.LZH .\\SPRACHEN\\ *.*",
  };
  // Changing only the optimisation means the installation is already in use, so here the user's
  // files are kept. After a fresh copy there is no list and LHARC's output goes to NUL.
  const bool keep = state.change_optimisation_only;
  const std::string tail = keep ? std::string(" /K >>") + kKeptList : std::string(" >NUL");
  please_wait(ui);
  // The four archives append to one list, so names left from an earlier run would be reported
  // again if it were not deleted first. A failing DEL is ignored, as the list usually does not
  // exist.
  if (keep) run_command(ui, host, state, std::string("/C DEL ") + kKeptList + " >NUL");
  for (const char* command : kArchives) {
    const int error = run_command(ui, host, state, command + tail);
    // Errorlevel 1 is LHARC's "no member matched": an archive without files
    // leaves nothing to unpack, which is no failure of the installation.
    if (error != 0 && error != kLharcNothingMatched) return installer_dos_error(ui, 3, error);
  }
  if (keep) {
    const std::vector<std::string> kept = kept_files(host, state);
    run_command(ui, host, state, std::string("/C DEL ") + kKeptList + " >NUL");
    if (!kept.empty()) show_kept_files(ui, kept);
  }
  return -1;
}

int choose_version(Ui& ui, InstallerHost& host, const InstallState& state) {
  int choice = 0;
  while (true) {
    clear_work_area(ui);
    choice = installer_box(ui, 1, "|Soll TAVO möglichst viel|freien Speicher zur Verfügung|stellen oder schneller arbeiten?"_cp437,
                           1, " Speicher|Geschwind.|  HILFE");
    // Only the help choice goes round again; the other answers leave the loop with the version
    // chosen.
    if (choice != 3) break;
    clear_work_area(ui);
    write_lines(ui, 3, 10, optimisation_help_lines());
    write_text(ui.screen, 34, 24, "<<<Taste>>>", ui.attr(Role::kText));
    ui.key();
    // The loop clears only the work area, so the frame and its title are restored here after the
    // help page.
    draw_frame(ui.screen, 1, 1, 79, 24, ui.attr(Role::kFrame));
    const std::string title = " Installation ";
    write_text(ui.screen, 40 - static_cast<int>(title.size()) / 2, 1, title, ui.attr(Role::kFrame));
  }
  const char* command = choice == 1 ? "/C LHARC X TAVO_O *.* >NUL" : "/C LHARC X TAVO *.* >NUL";
  please_wait(ui);
  // Both program files go before unpacking, so that none of the previous version remains beside
  // the new one. The results are not checked, because on a first installation neither file exists.
  run_command(ui, host, state, "/C DEL TAVO.EXE >NUL");
  run_command(ui, host, state, "/C DEL TAVO.OVR >NUL");
  // Unlike in unpack_archives, errorlevel 1 is an error here: an archive without files would leave
  // no program to start.
  if (const int error = run_command(ui, host, state, command); error != 0) return installer_dos_error(ui, 3, error);
  return -1;
}

// Writes into the current directory, which is the target by now. It is left out when only the
// optimisation changes, so an existing TAVO.INI keeps the user's settings.
int write_first_ini(Ui& ui, InstallerHost& host, InstallState& state) {
  state.target_dir = with_backslash(state.target_dir);
  clear_work_area(ui);
  write_centred(ui, 18, "Datei " + state.target_dir + "TAVO.INI wird erzeugt!");
  write_text(ui.screen, 34, 19, "Bitte warten!", ui.attr(Role::kText));
  ui.show();
  std::string content;
  for (const std::string& line : ini_lines(state.target_dir)) content += line + "\r\n";
  if (host.write_file("TAVO.INI", content) != kOk) {
    installer_box(ui, 2, "|Fehler beim Schreiben der Datei|TAVO.INI!!!", 1, "   ENDE");
    return kExitIniNotWritten;
  }
  clear_work_area(ui);
  write_text(ui.screen, 13, 10, "Möchten Sie den Inhalt der Datei READ.ME lesen? (J/N)"_cp437, ui.attr(Role::kText));
  if (ask_yes_no(ui)) show_readme(ui, host);
  return -1;
}

void final_texts(Ui& ui, const InstallState& state) {
  clear_screen(ui.screen, 7);
  write_text(ui.screen, 3, 10, "Die Installation von TAVO II ist hiermit abgeschlossen!", 7);
  write_text(ui.screen, 3, 12, "Zum Start geben Sie bitte \"TAVO\" gefolgt von der Taste \"<RETURN>\" ein!", 7);
  if (state.overwrite_newer) {
    write_text(ui.screen, 3, 13, "Sie haben eine neuere Version installiert.", 7);
    write_text(ui.screen, 3, 14, "Bitte löschen Sie vor dem Start des Programms UNBEDINGT SÄMTLICHE *.CFG-"_cp437, 7);
    write_text(ui.screen, 3, 15, "Dateien in ALLEN Verzeichnissen!", 7);
  }
  ui.show();
}

}  // namespace

bool is_usage_request(std::string_view parameter) {
  return parameter == "?" || parameter == "\\?" || parameter == "/?" || parameter == "-?";
}

std::vector<std::string> ini_lines(std::string_view target_dir) {
  const std::string dir(target_dir);
  return {"DRIVERS  :" + dir + "TREIBER\\", "FONTS    :" + dir + "FONTS\\",    "PRINTERS :" + dir + "DRUCKER\\",
          "OUTPUTS  :" + dir + "AUSGABEN\\", "SMD      :" + dir + "BEISPIEL\\", "SSD      :" + dir + "SPRACHEN\\",
          "SSD_OUT  :" + dir + "PASCAL\\"};
}

// A blank, a tab or a redirection or pipe character would otherwise split the path or be acted on
// by the command processor. Quotes within the path are not handled here; xcopy_command turns such
// paths away first.
std::string command_word(std::string_view path) {
  if (path.find_first_of(" \t<>|") == std::string_view::npos) return std::string(path);
  return "\"" + std::string(path) + "\"";
}

std::string xcopy_command(std::string_view source_dir, std::string_view target_dir) {
  if (source_dir.find('"') != std::string_view::npos || target_dir.find('"') != std::string_view::npos) return {};
  return "/C XCOPY " + command_word(std::string(source_dir) + "*.*") + " " + command_word(target_dir) +
         " /E /V /S >NUL";
}

// For display only: whatever exceeds two lines is dropped. With a width of 30, 45 characters give
// 30 and 15, and exactly 30 leave the second line empty.
void split_target_lines(std::string_view typed, std::string& line_1, std::string& line_2) {
  line_1 = std::string(typed.substr(0, kTargetLineWidth));
  line_2 = typed.size() > kTargetLineWidth ? std::string(typed.substr(kTargetLineWidth, kTargetLineWidth)) : std::string();
}

// Returns the code it was given, so a step can show the box and end the run in one statement. The
// position tells where it happened: 1 and 2 for the copies, 3 for unpacking.
int installer_dos_error(Ui& ui, int position, int code) {
  char number[8];
  std::snprintf(number, sizeof number, "%2d", code);
  installer_box(ui, 2,
                "Es trat der DOS-Fehler " + std::string(number) + " auf:|" + dos_error_text(code) +
                    "|Die Installation wird beendet!|Bitte setzen Sie sich mit MERVA|in Verbindung!",
                1, "   ENDE|Pos.:" + std::to_string(position));
  return code;
}

int run_installer(Ui& ui, InstallerHost& host, const std::vector<std::string>& parameters, bool colour_adapter,
                  InstallState& state) {
  const std::string first = parameters.empty() ? std::string() : upper_case(parameters[0]);
  // Only the first parameter counts, in either case of letters. The colour question is put only if
  // there is a colour adapter and no mono switch, and its answer settles the attributes for the
  // rest of the run.
  if (first != "/MONO" && first != "/M" && colour_adapter) {
    ui.colours = kColourAttributes;
    state.mono = !colour_test(ui);
  } else {
    state.mono = true;
  }
  ui.colours = state.mono ? kMonoAttributes : kColourAttributes;
  draw_installer_screen(ui);

  if (const int code = check_environment(ui, host, state); code >= 0) return code;
  // Must be set before ask_target, which measures the paths below it to find the longest permitted
  // target.
  state.source_dir = with_backslash(host.program_directory());
  if (const int code = ask_target(ui, host, state); code >= 0) return code;

  const std::string target = with_backslash(state.target_dir);
  const bool has_exe = host.file_exists(target + "TAVO.EXE");
  bool copy = true;
  // TAVO.EXE together with both program archives marks an installation that can switch versions
  // without the disks; TAVO.EXE without them is taken for Version 1.x.
  if (has_exe && host.file_exists(target + "TAVO_O.LZH") && host.file_exists(target + "TAVO.LZH")) {
    const int choice = installer_box(ui, 2,
                                     "In dem angegebenen Verzeichnis|existiert bereits eine neue|TAVO-Version!|"
                                     "Wollen Sie diese überschreiben|oder die Speicher/Geschwindig-|keitsoptimierung ändern?"_cp437,
                                     1, "Überschr.|Opt.ändern"_cp437);
    if (choice == 1) {
      state.overwrite_newer = true;
    } else {
      state.change_optimisation_only = true;
      copy = false;
    }
  } else if (has_exe) {
    const int choice = installer_box(ui, 2,
                                     "In dem angegebenen Verzeichnis|existiert bereits TAVO in der|Version 1.x!|"
                                     "Wollen Sie diese überschreiben|oder die Installation abbrechen?"_cp437,
                                     1, "Überschr.| ABBRUCH"_cp437);
    if (choice == 2) return abort_installation(ui);
    // Set for Version 1.x too, so final_texts also gives its warning about the *.CFG files there.
    state.overwrite_newer = true;
  }
  if (copy) {
    if (const int code = copy_distribution(ui, host, state); code >= 0) return code;
  }
  if (const int code = change_to_target(ui, host, state); code >= 0) return code;
  if (const int code = unpack_archives(ui, host, state); code >= 0) return code;
  if (const int code = choose_version(ui, host, state); code >= 0) return code;
  if (!state.change_optimisation_only) {
    if (const int code = write_first_ini(ui, host, state); code >= 0) return code;
  }
  final_texts(ui, state);
  return 0;
}

}  // namespace tavo::installer
