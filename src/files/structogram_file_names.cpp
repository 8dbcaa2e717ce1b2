/*
 * Turns structogram names into distinct file names, remembering in taken_ what was handed out.
 */
#include "files/structogram_file_names.h"

#include <string_view>

#include "model/strings.h"
#include "platform/cp437.h"

namespace tavo {

namespace {

bool refused_in_file_names(unsigned char c) {
  return c < 32 || c == 127 || std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string StructogramFileNames::next(std::string_view name, std::string_view extension) {
  std::string base;
  for (const char ch : name) base += refused_in_file_names(static_cast<unsigned char>(ch)) ? '_' : ch;
  if (base.empty()) base = "_";
  std::string chosen = base;
  // Compares in upper case but keeps the spelling: after "A/B" gave "A_B", "a:b" gives "a_b-2".
  // The suffix is added to base, so numbers do not pile up.
  for (int n = 2; taken_.contains(upper_case(chosen)); ++n) chosen = base + "-" + std::to_string(n);
  taken_.insert(upper_case(chosen));
  return cp437_to_utf8(chosen) + std::string(extension);
}

}  // namespace tavo
