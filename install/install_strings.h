#pragma once
// The installer's own string helpers (it links nothing of the editor):
// upper-casing with the German umlauts of code page 437, trimming, splitting
// and the split of a program path.
#include <string>
#include <string_view>
#include <vector>

namespace tavo::installer {

// a-z and the CP437 umlauts (ä 132, ö 148, ü 129) in capitals (Ä 142, Ö 153, Ü 154).
char upper_char(char c);
std::string upper_case(std::string_view text);

// Without the blanks at both ends.
std::string trim(std::string_view text);

// The pieces between the separator characters, empty pieces kept.
std::vector<std::string> split(std::string_view text, std::string_view separators);

// A program path cut into directory (with its backslash or colon), name and
// extension with its dot.
struct ProgramPath {
  std::string dir;
  std::string name;
  std::string ext;
};
ProgramPath split_program_path(std::string_view path);

// The text with a backslash at its end.
std::string with_backslash(std::string_view path);

}  // namespace tavo::installer
