#pragma once
// A language definition (*.SSD): the output file mask, one template per
// symbol kind plus the program frame, and the repeat-prefix flag.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/object_kind.h"

namespace tavo {

// The templates in the order of their lines in the file (after the mask).
enum class TemplateSlot : int {
  kPrologue,
  kRoot,
  kUndefined,
  kStatement,
  kPreTestLoop,
  kPostTestLoop,
  kCountedLoop,
  kSimpleAlternative,
  kCaseHead,
  kCaseEnd,
  kIfBranchLabel,
  kCaseColumn,
  kProcedureCall,
  kExit,
  kParallelHead,
  kParallelEnd,
  kParallelColumn,
};
inline constexpr std::size_t kTemplateCount = 17;

// The mask holds at most this many characters ("*.PAS"); a longer first line
// is cut.
inline constexpr std::size_t kMaxOutputMaskLength = 5;

struct LanguageDefinition {
  std::string output_mask;
  std::array<std::string, kTemplateCount> templates;
  // Continuation lines of multi-line texts repeat the text's prefix.
  bool repeat_prefix = false;

  const std::string& at(TemplateSlot slot) const { return templates[static_cast<std::size_t>(slot)]; }
  std::string& at(TemplateSlot slot) { return templates[static_cast<std::size_t>(slot)]; }
};

// The one template of a kind that has a single one (not MultipleAlternative,
// Parallel or CaseBranchLabel, nor a code outside 0 to 12).
bool single_template_slot(ObjectKind kind, TemplateSlot& slot);

// Reads the file: comment lines (";" first) are skipped before every value,
// and so are empty lines after a comment. Lines 1 to 14 must be non-empty
// and not the last line of the file, lines 15 to 18 non-empty; line 19 is
// the repeat-prefix flag ("JA" in any case). False when the file cannot be
// opened or is incomplete; `definition` is then left as it was.
bool read_language_definition(const std::string& file_name, LanguageDefinition& definition);

// The same over the lines of a file already in memory, for tests and tools.
bool parse_language_definition(std::string_view text, LanguageDefinition& definition);

}  // namespace tavo
