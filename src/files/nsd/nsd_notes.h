#pragma once
// What an import could not take over exactly, gathered per file and told
// once per kind of loss, with the lines it concerns and, where it helps,
// what it concerns (a header, a keyword).
#include <array>
#include <string>
#include <vector>

namespace tavo::nsd {

enum class Loss {
  kComments,
  kColours,
  kDisabled,
  kReplacedCharacters,
  kLongLines,
  kLongNames,
  kTryCatch,
  kUnknownElement,
  kMissingSequence,
  kCaseBranches,
  kTooManyColumns,
  kResultTypes,
  kKeywords,
  kCaseDefault,
  kInvalidUtf8,
  kCount
};

class ImportNotes {
 public:
  void add(Loss loss, long line);
  void add(Loss loss, long line, const std::string& detail);
  bool empty() const;
  // One message box per kind of loss: "FILE|Zeilen 3, 7:|..." (CP437).
  void show(const std::string& file_name) const;
  // The texts show() would put into the boxes.
  std::vector<std::string> texts(const std::string& file_name) const;

 private:
  std::array<std::vector<long>, static_cast<std::size_t>(Loss::kCount)> lines_;
  std::array<std::vector<std::string>, static_cast<std::size_t>(Loss::kCount)> details_;
};

}  // namespace tavo::nsd
