#pragma once
// DOS path text: drive letter, backslashes, upper case. Pure string work; the
// host is reached through host_lookup.h.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tavo {

// "/" separates directories like "\" (as the DOS kernel accepts it).
inline bool is_path_separator(char c) { return c == '\\' || c == '/'; }

// Turbo Pascal's FSplit: directory (up to and including the last "\" or ":"),
// name, and extension with its dot.
struct SplitPath {
  std::string dir;
  std::string name;
  std::string ext;
};
SplitPath split_path(std::string_view path);

// The directory part of a path with its trailing backslash ("C:\TAVO\" of
// "C:\TAVO\TAVO.EXE"); empty when the path names no directory.
std::string directory_part(std::string_view path);

// The current directory of every drive, as "\" or "\DIR\SUB" (no trailing
// backslash), and the current drive letter.
struct CurrentDirectories {
  char drive = 'C';
  std::array<std::string, 26> dirs = [] {
    std::array<std::string, 26> roots;
    roots.fill("\\");
    return roots;
  }();
};

// Turbo Pascal's FExpand: upper case, drive and current directory in front of
// a relative path, "." and ".." resolved ("..", at the root, stays there),
// "/" turned into "\", a trailing backslash kept.
std::string expand_path(std::string_view path, const CurrentDirectories& current);

// The components of a full path after "X:\" ("C:\A\B" gives A, B).
std::vector<std::string> path_components(std::string_view full_path);

// Drive number of a letter, 0 for A; -1 for anything else.
int drive_index(char letter);

// A command-line parameter that begins with "/" and holds a further "/"
// names a host path (/home/u/a.smd) rather than an option.
bool is_host_path_parameter(std::string_view parameter);

}  // namespace tavo
