#pragma once
// The crash signals (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) handed to the
// program's fatal error handling, and the places of code addresses.
#include <cstdint>

namespace tavo {

enum class CrashKind { kDivision, kAbort, kProtection };

// Called once for the first crash signal, with the faulting code address
// (the instruction pointer, else the fault address). When it returns, the
// signal's default action ends the process.
using CrashHandler = void (*)(CrashKind kind, const void* address);

// Installs `handler` for every crash signal; one-shot, so that a fault
// inside the handler ends the process by the default action.
void install_crash_handler(CrashHandler handler);

// SIGABRT back to its default action, so that an abort from the fatal error
// handling does not enter the handler again.
void restore_default_abort();

// The offset of a code address in its program image, or the address itself
// when no image holds it.
std::uintptr_t code_offset_of(const void* address);

}  // namespace tavo
