#include "editing/emergency_save.h"

#include <algorithm>
#include <cstdio>

#include "editing/editor_app.h"
#include "editing/load_command.h"
#include "files/smd_writer.h"
#include "model/structogram_list.h"
#include "platform/cp437.h"
#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/dos_text_file.h"
#include "platform/dos/private_folders.h"
#include "platform/input/program_exit.h"
#include "render/primitives/primitives.h"
#include "render/window/icons.h"
#include "texteditor/edit_text.h"
#include "ui/dialogs.h"
#include "ui/errors/fatal_error.h"
#include "ui/events/mouse.h"

namespace tavo {

namespace {

using namespace tavo::literals;

constexpr const char* kRescuedProgramName = "GERETTET.SMD";

}  // namespace

std::string rescue_file_name(int n) {
  if (n <= 0) return kRescueFileName;
  const std::string digits = std::to_string(100 + n).substr(1);
  return "TAVOTEMP.$" + digits;
}

std::vector<std::string> rescue_directories(const EditorApp& app) {
  std::vector<std::string> dirs;
  const auto add = [&dirs](const std::string& dir) {
    if (dir.empty()) return;
    std::string full = full_path(dir);
    if (full.back() != '\\') full += '\\';
    if (std::find(dirs.begin(), dirs.end(), full) == dirs.end()) dirs.push_back(full);
  };
  add(app.dirs.start_dir);
  // The program's file has a folder once it was loaded or saved.
  const std::string& file = app.editor.default_file_name;
  if (file.find_first_of("\\/:") != std::string::npos) add(directory_part(full_path(file)));
  return dirs;
}

bool rescue_needed(EditorApp& app) {
  const bool open_text_changed = app.editing.program_text_open && settle_open_text(app.editing.text_editor);
  return app.program.modified || open_text_changed;
}

namespace {

// The whole program into a new file at `path`: 0 once it is complete (an
// incomplete one is removed), 80 when the name is taken. `content` gets the
// error of a structogram the writer refused (the others are in the file).
[[nodiscard]] ErrorCode write_rescue_to(EditorApp& app, const std::string& path, ErrorCode& content) {
  content = kOk;
  DosTextWriter out;
  if (const ErrorCode e = out.create_new(path); e != kOk) return e;
  write_program_line(out, app.program);
  write_settings_block(out, app.settings, app.printer);
  for (const TreeNode* root = app.program.first; root != nullptr; root = root->next) {
    const ErrorCode e = write_structogram(out, root);
    if (e != kOk && content == kOk) content = e;
  }
  return out.close();
}

}  // namespace

ErrorCode write_rescue_file(EditorApp& app, std::string* written_host_path) {
  if (written_host_path != nullptr) written_host_path->clear();
  ErrorCode first = kOk;
  const auto note = [&first](ErrorCode e) {
    if (first == kOk) first = e;
  };
  std::vector<std::string> dirs = rescue_directories(app);
  for (std::size_t i = 0; i <= dirs.size(); ++i) {
    if (i == dirs.size()) {
      // The user's state folder last, made only when it is needed.
      std::string state_dir;
      if (user_state_directory(state_dir) != kOk) {
        note(kDosPathNotFound);
        break;
      }
      if (std::find(dirs.begin(), dirs.end(), state_dir) != dirs.end()) break;
      dirs.push_back(state_dir);
    }
    const std::string& dir = dirs[i];
    // A folder others can write into could hold their links and files.
    if (!dos_directory_is_private(dir)) {
      note(kDosAccessDenied);
      continue;
    }
    for (int n = 0; n < kRescueNameCount; ++n) {
      const std::string path = dir + rescue_file_name(n);
      ErrorCode content = kOk;
      const ErrorCode error = write_rescue_to(app, path, content);
      if (error == kDosFileExists) continue;
      if (error != kOk) {
        note(error);
        break;
      }
      if (written_host_path != nullptr && dos_host_path(path, *written_host_path) != kOk) *written_host_path = path;
      return content;
    }
  }
  return first != kOk ? first : kDosFileExists;
}

namespace {

// A path as lines of at most `width` characters, broken after a slash
// where one is near enough.
std::string path_lines(const std::string& path, std::size_t width) {
  std::string lines;
  std::size_t start = 0;
  while (path.size() - start > width) {
    std::size_t cut = path.find_last_of("/\\", start + width - 1);
    cut = cut == std::string::npos || cut < start + width / 2 ? start + width : cut + 1;
    lines += path.substr(start, cut - start) + "|";
    start = cut;
  }
  return lines + path.substr(start);
}

}  // namespace

std::string rescue_message(ErrorCode error, const std::string& written_host_path, std::size_t path_width) {
  if (!written_host_path.empty()) {
    // The host path as the screen font can show it.
    const std::string shown = utf8_to_cp437(written_host_path);
    return "|Alle Daten wurden in der Datei|" + path_lines(shown, path_width) + "|gespeichert!";
  }
  return "|Die Daten konnten in keiner|Datei gespeichert werden!|(Fehler " + std::to_string(error) + ")";
}

namespace {

void tell_on_stderr(const std::string& utf8_line) {
  const std::string line = "tavo: " + utf8_line + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

// The red bars with the error icon, one more for every hundred of the code,
// and the box that tells where the data went.
void show_rescue(EditorApp& app, const std::string& message) {
  Graphics& g = app.pc.graphics;
  // Outside graphics mode nothing is drawn. The file and the stderr line are already done, since
  // they are made while the argument `message` is evaluated.
  if (!g.active) return;
  if (app.ui.mouse.cursor_visible) mouse_hide(app.ui);
  set_view_port(app.out, 0, 0, get_max_x(g), get_max_y(g), true);
  set_fill_style(g, kSolidFill, 12);
  set_line_style(g, kSolidLn, 0xFFFF, kNormWidth);
  set_write_mode(g, kCopyPut);
  // A code of 250 gives 2 and so three bars, from x = 0 to 96. The limit of 20 bars of 32 pixels
  // ends the row at x = 640.
  const int hundreds = app.ui.fatal.fatal_code / 100;
  for (int i = 0; i <= hundreds && i < 20; ++i) {
    bar(g, 32 * i, 80, 32 * (i + 1), 112);
    draw_icon(app.out, error_icon(), 32 * i, 80, 15, 0);
  }
  mouse_show(app.ui);
  message_box(2, message, 1, "    OK");
}

// Writes first, then tells the truth about it on stderr; the box text, or
// an empty one when nothing needed saving.
std::string rescue_and_tell(EditorApp& app) {
  if (!rescue_needed(app)) {
    tell_on_stderr("Keine ungesicherten Daten: keine Rettungsdatei geschrieben.");
    return {};
  }
  std::string written;
  const ErrorCode error = write_rescue_file(app, &written);
  if (!written.empty()) {
    tell_on_stderr("Alle Daten wurden in der Datei " + written + " gespeichert!");
  } else {
    tell_on_stderr("Die Daten konnten in keiner Datei gespeichert werden! (Fehler " + std::to_string(error) + ")");
  }
  return rescue_message(error, written);
}

}  // namespace

void install_emergency_save(EditorApp& app) {
  install_fatal_error_handler(app.ui, [&app] {
    const std::string message = rescue_and_tell(app);
    if (!message.empty()) show_rescue(app, message);
  });
  app.pc.on_termination = [&app](int signal) {
    rescue_and_tell(app);
    program_exit(128 + signal);
  };
}

void remove_emergency_save(EditorApp& app) {
  install_fatal_error_handler(app.ui, {});
  app.pc.on_termination = nullptr;
}

void offer_rescue_files(EditorApp& app) {
  std::vector<std::string> found;
  DosSearch search;
  DosSearchEntry entry;
  for (ErrorCode e = find_first(app.dirs.start_dir + "TAVOTEMP.$??", kAttrReadOnly | kAttrArchive, search, entry);
       e == kOk; e = find_next(search, entry)) {
    for (int n = 0; n < kRescueNameCount; ++n) {
      if (entry.name == rescue_file_name(n)) found.push_back(entry.name);
    }
  }
  if (found.empty()) return;
  std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
    // TAVOTEMP.$$$ first, then by number.
    return (a.back() == '$') != (b.back() == '$') ? a.back() == '$' : a < b;
  });
  std::string text = "Rettungsdatei »"_cp437 + found.front() + "«|eines abgebrochenen Laufs|im Startverzeichnis gefunden!"_cp437;
  if (found.size() > 1) text += "|(und " + std::to_string(found.size() - 1) + " weitere)";
  text += "||Als Programm laden?";
  if (message_box(1, text, 2, "    Ja|   Nein") != 1) return;
  if (load_program_as_new(app, app.dirs.start_dir + found.front()) != kOk) return;
  // A new name: the next save must not write over the rescue file, and
  // the program is saved nowhere else yet.
  app.editor.default_file_name = app.dirs.start_dir + kRescuedProgramName;
  app.editor.file_stamp = DosFileStamp{};
  mark_modified(app.program);
}

}  // namespace tavo
