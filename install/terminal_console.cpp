/*
 * Shows the 80-column PC text screen through ncurses and turns terminal input into DOS-style keys.
 * start must succeed before show and read_key are used, and finish gives the terminal back. show
 * keeps a copy of the screen, which serves to repaint after a resize and to print the last picture
 * when the run is stopped from outside. Ctrl+C only sets a flag; show, read_key and after_program
 * look at it and end the program through stop.
 */
#include "terminal_console.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "install_flow.h"
#include "platform/cp437.h"

namespace tavo::installer {

namespace {

// volatile sig_atomic_t is the type a signal handler may portably write to while the main program
// reads it.
volatile std::sig_atomic_t interrupted = 0;

void note_interrupt(int) { interrupted = 1; }

// Ctrl+C only sets a flag (a read in progress comes back at once), so that
// the terminal is given back before the program ends.
void catch_interrupt() {
  struct sigaction before {};
  // Started with Ctrl+C ignored (in the background), it stays ignored.
  if (sigaction(SIGINT, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = note_interrupt;
  sigemptyset(&action.sa_mask);
  // Without SA_RESTART the signal breaks off a blocking read, so get_wch comes back with ERR and
  // read_key sees the flag.
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
}

// A blocking read that came back without a key, on input that is readable
// or gone: the input has ended (a file or /dev/null, a closed terminal).
bool input_ended() {
  // The timeout of 0 makes this a mere look. With no event reported the read was only interrupted,
  // and read_key tries again.
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 0) < 0 || (input.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

// PC colours have blue in bit 0 and red in bit 2, terminal colours the other way round, so the two
// bits change places: 1 becomes 4, 6 becomes 3 and 12 becomes 9.
int terminal_colour(int pc_colour) {
  return ((pc_colour & 1) << 2) | (pc_colour & 2) | ((pc_colour & 4) >> 2) | (pc_colour & 8);
}

TerminalConsole::~TerminalConsole() {
  if (started_) endwin();
}

bool TerminalConsole::start() {
  std::setlocale(LC_ALL, "");
  catch_interrupt();
  // newterm reports failure with a null pointer, where initscr would end the process, so the
  // caller can print its own message. The interrupt handler is set before this, and ncurses leaves
  // an existing one in place.
  if (newterm(nullptr, stdout, stdin) == nullptr) return false;
  started_ = true;
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  // A lone Escape looks like the start of a function key sequence; 25 ms is how long ncurses waits
  // for the rest.
  set_escdelay(25);
  curs_set(0);
  if (has_colors()) {
    start_color();
    // COLORS and COLOR_PAIRS hold valid values only after start_color.
    colours_ = COLORS;
    pairs_ = COLOR_PAIRS;
  }
  return true;
}

void TerminalConsole::define_pair(short pair, int fg, int bg) {
  if (defined_[static_cast<std::size_t>(pair)]) return;
  init_pair(pair, static_cast<short>(terminal_colour(fg)), static_cast<short>(terminal_colour(bg)));
  defined_[static_cast<std::size_t>(pair)] = true;
}

// Pair 0 is the terminal's own colouring, so numbering starts at 1. Sixteen colours need pairs 1
// to 256, hence the test for 257: attribute 0x1F gives 1 + 16 + 15 = 32. With eight colours it
// becomes bold with pair 1 + 8 + 7 = 16.
short TerminalConsole::pair_for(std::uint8_t attr, bool& bold) {
  int fg = attr & 0x0F;
  int bg = attr >> 4;
  bold = false;
  if (colours_ < 8) return 0;
  if (colours_ < 16 || pairs_ < 257) {
    // Eight colours: bright foregrounds in bold, backgrounds without their brightness.
    bold = fg >= 8;
    fg &= 7;
    bg &= 7;
    const short pair = static_cast<short>(1 + bg * 8 + fg);
    if (pair >= pairs_) return 0;
    define_pair(pair, fg, bg);
    return pair;
  }
  const short pair = static_cast<short>(1 + bg * 16 + fg);
  define_pair(pair, fg, bg);
  return pair;
}

void TerminalConsole::show(const TextScreen& screen) {
  stop_when_interrupted();
  last_ = screen;
  int max_rows = 0, max_columns = 0;
  getmaxyx(stdscr, max_rows, max_columns);
  // On a terminal smaller than the screen only the upper left part is drawn.
  for (int row = 1; row <= kRows && row <= max_rows; ++row) {
    for (int column = 1; column <= kColumns && column <= max_columns; ++column) {
      const Cell& cell = screen.at(column, row);
      bool bold = false;
      const short pair = pair_for(cell.attr, bold);
      attr_t attrs = bold ? A_BOLD : A_NORMAL;
      if (colours_ < 8) {
        // No colours: a light background shows reversed, a bright foreground bold.
        if ((cell.attr & 0x70) != 0) attrs |= A_REVERSE;
        if ((cell.attr & 0x08) != 0) attrs |= A_BOLD;
      }
      wchar_t text[2] = {static_cast<wchar_t>(kCp437Glyphs[cell.ch]), L'\0'};
      if (cell.ch == 0) text[0] = L' ';
      cchar_t cc;
      setcchar(&cc, text, attrs, pair, nullptr);
      mvadd_wch(row - 1, column - 1, &cc);
    }
  }
  if (screen.cursor_visible) {
    curs_set(1);
    // The cursor is placed after the drawing, because writing cells moves it. Screen positions
    // count from 1, curses from 0.
    move(screen.cursor_row - 1, screen.cursor_column - 1);
  } else {
    curs_set(0);
  }
  refresh();
}

Key TerminalConsole::read_key() {
  while (true) {
    wint_t ch = 0;
    const int kind = get_wch(&ch);
    if (kind == ERR) {
      // The flag is looked at first, since Ctrl+C also makes the read fail and has its own exit
      // code.
      stop_when_interrupted();
      if (input_ended()) stop(kExitInputEnded, "install: Eingabe beendet\n");
      continue;
    }
    if (kind == KEY_CODE_YES) {
      switch (ch) {
        case KEY_UP: return {0, kScanUp};
        case KEY_DOWN: return {0, kScanDown};
        case KEY_LEFT: return {0, kScanLeft};
        case KEY_RIGHT: return {0, kScanRight};
        case KEY_PPAGE: return {0, kScanPageUp};
        case KEY_NPAGE: return {0, kScanPageDown};
        case KEY_HOME: return {0, kScanHome};
        case KEY_END: return {0, kScanEnd};
        case KEY_DC: return {0, kScanDelete};
        case KEY_BACKSPACE: return {kBackspace, 14};
        case KEY_ENTER: return {kEnter, 28};
        // A resize is handled here and not passed on: the last screen is painted again and the
        // wait goes on.
        case KEY_RESIZE:
          clear();
          show(last_);
          continue;
        default: continue;
      }
    }
    if (ch == '\r' || ch == '\n') return {kEnter, 28};
    if (ch == 27) return {kEscape, 1};
    if (ch == 127 || ch == 8) return {kBackspace, 14};
    const int code = unicode_to_cp437(static_cast<char32_t>(ch));
    // A character without a CP437 code is dropped, and the loop waits for the next one.
    if (code > 0) return {static_cast<unsigned char>(code), 0xFF};
  }
}

void TerminalConsole::pause_ms(int milliseconds) { napms(milliseconds); }

void TerminalConsole::after_program() {
  stop_when_interrupted();
  // Whatever a program wrote to the terminal is painted over.
  clearok(curscr, TRUE);
}

void TerminalConsole::stop_when_interrupted() {
  if (interrupted == 0) return;
  stop(kExitInterrupted,
       "install: Abbruch mit Strg+C - die Installation ist möglicherweise unvollständig.\n");
}

void TerminalConsole::stop(int exit_code, const char* message) {
  // finish must come first: std::exit does not run the destructor of a console that is a local
  // variable, and a message written before endwin would be lost on the curses screen.
  finish(last_);
  std::fputs(message, stderr);
  std::exit(exit_code);
}

void TerminalConsole::finish(const TextScreen& screen) {
  if (!started_) return;
  endwin();
  // Makes a second call and the destructor do nothing, so endwin runs once.
  started_ = false;
  int last_row = 0;
  for (int row = 1; row <= kRows; ++row) {
    if (row_text(screen, row).find_first_not_of(' ') != std::string::npos) last_row = row;
  }
  // The terminal is cleared before the text is printed; output sent to a file or pipe gets no
  // control sequences.
  std::string out = isatty(STDOUT_FILENO) ? "\033[H\033[2J" : "";
  for (int row = 1; row <= last_row; ++row) {
    std::string line = row_text(screen, row);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    for (const char c : line) {
      const auto code = static_cast<unsigned char>(c);
      append_utf8(out, code == 0 ? U' ' : kCp437Glyphs[code]);
    }
    out += '\n';
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

}  // namespace tavo::installer
