/*
 * Keeps one backend for the whole program in a function-local static, whose function pointers are
 * null until one is installed.
 */
#include "platform/video/window_backend.h"

namespace tavo {

namespace {

WindowBackend& installed_backend() {
  static WindowBackend backend;
  return backend;
}

}  // namespace

void install_window_backend(const WindowBackend& backend) { installed_backend() = backend; }

const WindowBackend& window_backend() { return installed_backend(); }

}  // namespace tavo
