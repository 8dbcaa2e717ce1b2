/*
 * Turns a fatal signal into one call of a registered handler, then lets the signal's default
 * action end the process. install_crash_handler stores the handler and hooks the signals;
 * on_crash_signal classifies the signal, works out the code address and passes both on.
 * code_offset_of makes such an address relative to its loaded image.
 */
#include "platform/crash_signals.h"

#include <dlfcn.h>
#include <signal.h>
#include <ucontext.h>

#include <initializer_list>

namespace tavo {

namespace {

CrashHandler crash_handler = nullptr;

const void* signal_address(const siginfo_t* info, void* context) {
  const auto* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
  if (uc != nullptr) return reinterpret_cast<const void*>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
  if (uc != nullptr) return reinterpret_cast<const void*>(uc->uc_mcontext.pc);
#else
  (void)uc;
#endif
  return info != nullptr ? info->si_addr : nullptr;
}

CrashKind kind_of_signal(int sig) {
  switch (sig) {
    case SIGFPE: return CrashKind::kDivision;
    case SIGABRT: return CrashKind::kAbort;
    default: return CrashKind::kProtection;
  }
}

void on_crash_signal(int sig, siginfo_t* info, void* context) {
  if (crash_handler != nullptr) crash_handler(kind_of_signal(sig), signal_address(info, context));
  signal(sig, SIG_DFL);
  raise(sig);
}

}  // namespace

void install_crash_handler(CrashHandler handler) {
  // Stored before the signals are hooked, so a signal that arrives at once already finds it.
  crash_handler = handler;
  struct sigaction action {};
  action.sa_sigaction = on_crash_signal;
  // SA_RESETHAND restores the signal's default action on entry, and SA_NODEFER leaves the signal
  // unblocked, so the raise() in on_crash_signal takes effect immediately.
  action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) sigaction(sig, &action, nullptr);
}

void restore_default_abort() { signal(SIGABRT, SIG_DFL); }

std::uintptr_t code_offset_of(const void* address) {
  std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(address);
  Dl_info info{};
  // With an image based at 0x400000, address 0x401234 gives 0x1234.
  if (address != nullptr && dladdr(address, &info) != 0 && info.dli_fbase != nullptr) {
    offset -= reinterpret_cast<std::uintptr_t>(info.dli_fbase);
  }
  return offset;
}

}  // namespace tavo
