/*
 * Puts a mark byte before a host path so that one string can carry either kind of path, and tests
 * for that byte or strips it again.
 */
#include "platform/dos/host_file_name.h"

#include <unistd.h>

#include <climits>

namespace tavo {

namespace {

// A byte no DOS name and no typed text holds.
constexpr char kExactMark = '\x01';

}  // namespace

std::string exact_host_path(std::string_view host_name) {
  std::string path(1, kExactMark);
  if (host_name != "-" && !host_name.starts_with('/')) {
    char buffer[PATH_MAX];
    // If getcwd fails, the name stays relative behind the mark.
    if (getcwd(buffer, sizeof buffer) != nullptr) {
      path += buffer;
      if (path.back() != '/') path += '/';
    }
  }
  path += host_name;
  return path;
}

bool is_exact_host_path(std::string_view path) { return !path.empty() && path.front() == kExactMark; }

std::string_view exact_host_target(std::string_view path) {
  return is_exact_host_path(path) ? path.substr(1) : path;
}

bool is_standard_stream(std::string_view path) { return is_exact_host_path(path) && path.substr(1) == "-"; }

}  // namespace tavo
