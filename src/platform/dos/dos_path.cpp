/*
 * Takes DOS path text apart and puts it together without asking whether anything exists on the
 * host. expand_path lays the current drive and directory under a relative path and folds the dots
 * away, giving an absolute form that path_components can cut into names. split_path leaves the
 * text as it was given and only finds the borders, so its three parts joined give the path back.
 */
#include "platform/dos/dos_path.h"

#include "platform/dos/dos_name.h"
#include "platform/dos/host_file_name.h"

namespace tavo {

SplitPath split_path(std::string_view path) {
  SplitPath out;
  std::size_t dir_end = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (is_path_separator(path[i]) || path[i] == ':') dir_end = i + 1;
  }
  // The mark of a name the host gives exactly belongs to its directory part.
  if (dir_end == 0 && is_exact_host_path(path)) dir_end = 1;
  out.dir = std::string(path.substr(0, dir_end));
  const std::string_view rest = path.substr(dir_end);
  std::size_t dot = rest.rfind('.');
  // Otherwise ".." would split into the name "." and the extension ".".
  if (rest == "." || rest == "..") dot = std::string_view::npos;
  out.name = std::string(rest.substr(0, dot));
  if (dot != std::string_view::npos) out.ext = std::string(rest.substr(dot));
  return out;
}

std::string directory_part(std::string_view path) { return split_path(path).dir; }

int drive_index(char letter) {
  const char upper = dos_upper_char(letter);
  if (upper < 'A' || upper > 'Z') return -1;
  return upper - 'A';
}

std::string expand_path(std::string_view path, const CurrentDirectories& current) {
  std::string text = dos_upper(path);
  for (char& c : text) {
    if (c == '/') c = '\\';
  }
  char drive = current.drive;
  std::string_view rest = text;
  if (rest.size() >= 2 && rest[1] == ':' && drive_index(rest[0]) >= 0) {
    drive = rest[0];
    rest.remove_prefix(2);
  }
  std::string absolute;
  if (!rest.empty() && rest.front() == '\\') {
    absolute = std::string(rest);
  } else {
    // A drive without a leading backslash uses that drive's own directory: with "\DIR" current on
    // D, "D:X" becomes "\DIR\X". The index relies on an upper-case letter, which dos_upper ensures
    // for a typed drive and the caller must ensure for current.drive.
    absolute = current.dirs[static_cast<std::size_t>(drive - 'A')];
    if (absolute.empty() || absolute.back() != '\\') absolute += '\\';
    absolute += rest;
  }
  // Noted before splitting, because the empty part after the last backslash is dropped below. The
  // root needs no mark, as `out` starts with its backslash.
  const bool trailing = absolute.size() > 1 && absolute.back() == '\\';
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= absolute.size()) {
    std::size_t end = absolute.find('\\', start);
    if (end == std::string::npos) end = absolute.size();
    const std::string part = absolute.substr(start, end - start);
    if (part == "..") {
      // "\A\..\..\B" pushes A, pops it, ignores the second ".." and ends as "\B".
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out{drive, ':', '\\'};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += '\\';
    out += parts[i];
  }
  if (trailing && !parts.empty()) out += '\\';
  return out;
}

std::vector<std::string> path_components(std::string_view full_path) {
  std::vector<std::string> parts;
  std::string_view rest = full_path;
  if (rest.size() >= 2 && rest[1] == ':') rest.remove_prefix(2);
  std::size_t start = 0;
  while (start < rest.size()) {
    std::size_t end = start;
    while (end < rest.size() && !is_path_separator(rest[end])) ++end;
    if (end > start) parts.emplace_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

bool is_host_path_parameter(std::string_view parameter) {
  return parameter.size() > 1 && parameter.front() == '/' &&
         parameter.find('/', 1) != std::string_view::npos;
}

}  // namespace tavo
