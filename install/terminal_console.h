#pragma once
// The installer's text screen in a terminal through ncurses: CP437 shown as
// Unicode, the attribute bytes as colour pairs (blinking off), BIOS keys.
#include <array>

#include "console.h"

namespace tavo::installer {

class TerminalConsole : public Console {
 public:
  TerminalConsole() = default;
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Takes over the terminal; false when there is none.
  bool start();
  bool has_colours() const { return colours_ >= 8; }

  void show(const TextScreen& screen) override;
  Key read_key() override;
  void pause_ms(int milliseconds) override;
  void after_program() override;

  // Gives the terminal back and leaves the last screen on it as plain text,
  // as the PC's screen stays after a program ends.
  void finish(const TextScreen& screen);

 private:
  // The run cannot go on (Ctrl+C, the end of the input): the terminal is
  // given back, the message goes to stderr and the program ends.
  [[noreturn]] void stop(int exit_code, const char* message);
  void stop_when_interrupted();
  short pair_for(std::uint8_t attr, bool& bold);
  void define_pair(short pair, int fg, int bg);
  bool started_ = false;
  int colours_ = 0;
  int pairs_ = 0;
  TextScreen last_{};
  std::array<bool, 257> defined_{};  // colour pairs set up so far
};

// The terminal colour number of a PC colour (0-15): red and blue swap places.
int terminal_colour(int pc_colour);

}  // namespace tavo::installer
