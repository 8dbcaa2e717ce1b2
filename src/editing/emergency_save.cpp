#include "editing/emergency_save.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "editing/editor_app.h"
#include "files/smd_writer.h"
#include "platform/cp437.h"
#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_state.h"
#include "platform/dos/dos_text_file.h"
#include "platform/dos/host_lookup.h"
#include "platform/input/program_exit.h"
#include "render/primitives/primitives.h"
#include "render/window/icons.h"
#include "ui/dialogs.h"
#include "ui/errors/fatal_error.h"
#include "ui/events/mouse.h"

namespace tavo {

std::vector<std::string> rescue_directories(const EditorApp& app) {
  std::vector<std::string> dirs;
  const auto add = [&dirs](const std::string& dir) {
    if (dir.empty()) return;
    std::string full = full_path(dir);
    if (full.back() != '\\') full += '\\';
    if (std::find(dirs.begin(), dirs.end(), full) == dirs.end()) dirs.push_back(full);
  };
  add(app.dirs.start_dir);
  add(app.dirs.smd_dir);
  const char* tmp = std::getenv("TMPDIR");
  std::string temp_dir;
  if (host_path_to_dos(dos_state(), tmp != nullptr && *tmp != '\0' ? tmp : "/tmp", temp_dir) == kOk) add(temp_dir);
  return dirs;
}

namespace {

// 0 once the file is complete at `path`; `content` gets the error of a
// structogram the writer refused (the others are in the file all the same).
[[nodiscard]] ErrorCode write_rescue_to(EditorApp& app, const std::string& path, ErrorCode& content) {
  content = kOk;
  DosTextWriter out;
  if (const ErrorCode e = out.create(path, DosBackup::kKeep); e != kOk) return e;
  write_program_line(out, app.program);
  write_settings_block(out, app.settings, app.printer);
  for (const TreeNode* root = app.program.first; root != nullptr; root = root->next) {
    const ErrorCode e = write_structogram(out, root);
    if (e != kOk && content == kOk) content = e;
  }
  return out.close();
}

}  // namespace

ErrorCode write_rescue_file(EditorApp& app, std::string* written_path) {
  if (written_path != nullptr) written_path->clear();
  ErrorCode first = kOk;
  for (const std::string& dir : rescue_directories(app)) {
    const std::string path = dir + kRescueFileName;
    ErrorCode content = kOk;
    const ErrorCode error = write_rescue_to(app, path, content);
    if (error == kOk) {
      if (written_path != nullptr) *written_path = path;
      return content;
    }
    if (first == kOk) first = error;
  }
  return first != kOk ? first : kDosPathNotFound;
}

namespace {

// A path as lines of at most `width` characters, broken after a backslash
// where one is near enough.
std::string path_lines(const std::string& path, std::size_t width) {
  std::string lines;
  std::size_t start = 0;
  while (path.size() - start > width) {
    std::size_t cut = path.rfind('\\', start + width - 1);
    cut = cut == std::string::npos || cut < start + width / 2 ? start + width : cut + 1;
    lines += path.substr(start, cut - start) + "|";
    start = cut;
  }
  return lines + path.substr(start);
}

}  // namespace

std::string rescue_message(ErrorCode error, const std::string& written_path, std::size_t path_width) {
  if (!written_path.empty()) {
    return "|Alle Daten wurden in der Datei|" + path_lines(written_path, path_width) + "|gespeichert!";
  }
  return "|Die Daten konnten in keiner|Datei gespeichert werden!|(Fehler " + std::to_string(error) + ")";
}

namespace {

// The outcome on stderr, as one line in UTF-8.
void tell_rescue_on_stderr(const std::string& message) {
  std::string line;
  for (char c : message) line.push_back(c == '|' ? ' ' : c);
  const std::size_t start = line.find_first_not_of(' ');
  line = "tavo: " + cp437_to_utf8(line.substr(start == std::string::npos ? 0 : start)) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

// The red bars with the error icon, one more for every hundred of the code,
// and the box that tells where the data went.
void show_rescue(EditorApp& app, const std::string& message) {
  Graphics& g = app.pc.graphics;
  if (!g.active) return;
  if (app.ui.mouse.cursor_visible) mouse_hide(app.ui);
  set_view_port(app.out, 0, 0, get_max_x(g), get_max_y(g), true);
  set_fill_style(g, kSolidFill, 12);
  set_line_style(g, kSolidLn, 0xFFFF, kNormWidth);
  set_write_mode(g, kCopyPut);
  const int hundreds = app.ui.fatal.fatal_code / 100;
  for (int i = 0; i <= hundreds && i < 20; ++i) {
    bar(g, 32 * i, 80, 32 * (i + 1), 112);
    draw_icon(app.out, error_icon(), 32 * i, 80, 15, 0);
  }
  mouse_show(app.ui);
  message_box(2, message, 1, "    OK");
}

// Writes first, then tells the truth about it.
std::string rescue_and_tell(EditorApp& app) {
  std::string written;
  const ErrorCode error = write_rescue_file(app, &written);
  tell_rescue_on_stderr(rescue_message(error, written, std::string::npos));
  return rescue_message(error, written);
}

}  // namespace

void install_emergency_save(EditorApp& app) {
  install_fatal_error_handler(app.ui, [&app] { show_rescue(app, rescue_and_tell(app)); });
  app.pc.on_termination = [&app](int signal) {
    rescue_and_tell(app);
    program_exit(128 + signal);
  };
}

void remove_emergency_save(EditorApp& app) {
  install_fatal_error_handler(app.ui, {});
  app.pc.on_termination = nullptr;
}

}  // namespace tavo
