#pragma once
// The installer's own German texts (CP437).
#include <string>
#include <vector>

namespace tavo::installer {

std::vector<std::string> usage_lines();
std::vector<std::string> xcopy_help_lines();
std::vector<std::string> comspec_help_lines();
std::vector<std::string> optimisation_help_lines();

// The characters the target directory may hold.
std::string target_characters();

// The text of a DOS error code for the error box; empty for codes without one.
std::string dos_error_text(int code);

}  // namespace tavo::installer
