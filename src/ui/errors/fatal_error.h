#pragma once
#include <functional>
#include <string>

#include "ui/ui_context.h"

// The end of the program by a fatal error: a crash signal, an abort, or a
// fatal run-time error of our own (or an exit code of the start). The rescue
// save runs first, then the code, its ERROR.MSG text and the place are shown
// on the graphics screen and once more on the text screen.

namespace tavo {

// Run-time error codes the handler gives the crash signals.
inline constexpr int kFatalDivision = 200;      // SIGFPE
inline constexpr int kFatalHeapOverflow = 203;  // allocation failure outside the budget
inline constexpr int kFatalProtection = 216;    // SIGSEGV, SIGBUS, SIGILL
inline constexpr int kFatalAbort = 218;         // SIGABRT, std::terminate

// A code address as the place of an error: its offset in the program image,
// high and low word in four upper-case hex digits each ("1A2B:0034"); null
// gives "0000:0000".
std::string fatal_place_of(const void* address);

// "Fehler " + code + ": " + message + " bei " + place (box line breaks as blanks).
std::string fatal_error_line(const FatalState& fatal);

// Fills the fatal state when it is still empty: the code, its ERROR.MSG text
// (at most 80 characters) and the place (at most 9).
void note_fatal_error(FatalState& fatal, int code, const void* address);

// The graphics form (colour 15 on 12 at (0, 112) with "<<< TASTE >>>" below,
// waiting for a key), then the text form on the terminal.
void show_fatal_error(Ui& ui);

// Installs the handlers for crash signals, aborts and allocation failures.
// `rescue_save` (may be empty) runs before anything is shown.
void install_fatal_error_handler(Ui& ui, std::function<void()> rescue_save);

// The exit handler: notes `code` (at `address`) unless a fatal error was noted
// already, runs the rescue save and shows the fatal error when the code is
// not 0, then ends the process with the code.
[[noreturn]] void end_program(Ui& ui, int code, const void* address = nullptr);

// A fatal run-time error of ours, at the caller's place.
[[noreturn]] void fatal_runtime_error(int code);

}  // namespace tavo
