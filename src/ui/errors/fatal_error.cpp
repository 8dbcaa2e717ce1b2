/*
 * Turns a crash signal, an uncaught exception, a failed allocation or a run-time error code into
 * one last message and an exit code. install_fatal_error_handler stores the Ui and the rescue save
 * in globals, because the handlers it registers receive no context of their own. Each path notes
 * the error first, then runs the rescue, then shows the text, so the work is saved before the wait
 * for a key. The first noted error wins over later ones.
 */
#include "ui/errors/fatal_error.h"

#include <cstdio>
#include <cstdint>
#include <exception>
#include <new>

#include "platform/cp437.h"
#include "platform/crash_signals.h"
#include "platform/input/program_exit.h"
#include "ui/dialogs.h"
#include "ui/events/mouse.h"
#include "ui/events/waits.h"

namespace tavo {

namespace {

// Null until the installation; the handlers then skip the rescue and the display. The Ui must
// outlive them.
Ui* fatal_ui = nullptr;
std::function<void()>* fatal_rescue = nullptr;
bool rescue_done = false;

// The flag is set before the call, so a fault inside the rescue cannot start it a second time.
void run_rescue_once() {
  if (rescue_done) return;
  rescue_done = true;
  if (fatal_rescue != nullptr && *fatal_rescue) (*fatal_rescue)();
}

int code_of_crash(CrashKind kind) {
  switch (kind) {
    case CrashKind::kDivision: return kFatalDivision;
    case CrashKind::kAbort: return kFatalAbort;
    case CrashKind::kProtection: break;
  }
  return kFatalProtection;
}

// The handlers are one-shot: a fault while showing the error ends the
// program by the default action.
void on_crash(CrashKind kind, const void* address) {
  if (fatal_ui == nullptr) return;
  note_fatal_error(fatal_ui->fatal, code_of_crash(kind), address);
  run_rescue_once();
  show_fatal_error(*fatal_ui);
}

// A terminate handler must not return, hence the abort when no Ui is installed.
void on_terminate() {
  if (fatal_ui != nullptr) end_program(*fatal_ui, kFatalAbort, __builtin_return_address(0));
  std::abort();
}

// If this returned, operator new would call it again and again.
void on_allocation_failure() {
  if (fatal_ui != nullptr) end_program(*fatal_ui, kFatalHeapOverflow, __builtin_return_address(0));
  std::abort();
}

}  // namespace

// Offset 0x12345 gives "0001:2345".
std::string fatal_place_of(const void* address) {
  const std::uintptr_t offset = code_offset_of(address);
  char place[16];
  std::snprintf(place, sizeof place, "%04X:%04X", static_cast<unsigned>((offset >> 16) & 0xFFFF),
                static_cast<unsigned>(offset & 0xFFFF));
  return place;
}

std::string fatal_error_line(const FatalState& fatal) {
  std::string message = fatal.fatal_message;
  for (char& c : message) {
    if (c == '|') c = ' ';
  }
  return "Fehler " + std::to_string(fatal.fatal_code) + ": " + message + " bei " + fatal.fatal_place;
}

void note_fatal_error(FatalState& fatal, int code, const void* address) {
  if (!fatal.fatal_message.empty()) return;
  fatal.fatal_code = code;
  fatal.fatal_message = error_text(static_cast<ErrorCode>(code));
  if (fatal.fatal_message.size() > 80) fatal.fatal_message.resize(80);
  fatal.fatal_place = fatal_place_of(address);
}

// The view port is set to the whole screen because the failing code may have left a smaller one.
// The picture is presented before the wait, so the text is visible while the key is awaited.
void show_fatal_error(Ui& ui) {
  const std::string text = fatal_error_line(ui.fatal);
  Graphics& g = *ui.out.platform;
  if (g.active) {
    if (ui.mouse.cursor_visible) mouse_hide(ui);
    set_view_port(ui.out, 0, 0, get_max_x(g), get_max_y(g), true);
    set_draw_colour(ui.out, 15);
    set_text_background(ui.out, 12);
    text_out(ui.out, 0, 112, text);
    text_out(ui.out, 0, 122, "<<< TASTE >>>");
    set_text_background(ui.out, kTextBackgroundNone);
    pc_present(ui.pc);
    read_key_code(ui);
    close_graph(g);
  }
  // The text screen: the terminal.
  std::fprintf(stderr, "\n%s\n<<< TASTE >>>\n", cp437_to_utf8(text).c_str());
  std::fflush(stderr);
}

void install_fatal_error_handler(Ui& ui, std::function<void()> rescue_save) {
  // Static, because fatal_rescue points to it long after this call has returned.
  static std::function<void()> rescue;
  rescue = std::move(rescue_save);
  fatal_rescue = &rescue;
  fatal_ui = &ui;
  rescue_done = false;
  install_crash_handler(on_crash);
  std::set_terminate(on_terminate);
  std::set_new_handler(on_allocation_failure);
}

void end_program(Ui& ui, int code, const void* address) {
  if (ui.fatal.fatal_message.empty()) {
    if (code != 0) note_fatal_error(ui.fatal, code, address);
  }
  if (ui.fatal.fatal_code != 0) {
    run_rescue_once();
    // An abort from here must not come back into the signal handler.
    restore_default_abort();
    show_fatal_error(ui);
  }
  // An error noted earlier decides the exit code: after 203 was noted, a call with code 0 still
  // ends with 203.
  program_exit(ui.fatal.fatal_code != 0 ? ui.fatal.fatal_code : code);
}

void fatal_runtime_error(int code) {
  if (fatal_ui != nullptr) end_program(*fatal_ui, code, __builtin_return_address(0));
  program_exit(code);
}

}  // namespace tavo
