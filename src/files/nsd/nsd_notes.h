#pragma once
// What an import could not take over exactly, gathered per file and told
// once per kind of loss, with the lines it concerns.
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
  kCount
};

class ImportNotes {
 public:
  void add(Loss loss, long line);
  bool empty() const;
  // One message box per kind of loss: "FILE|Zeilen 3, 7:|..." (CP437).
  void show(const std::string& file_name) const;
  // The texts show() would put into the boxes.
  std::vector<std::string> texts(const std::string& file_name) const;

 private:
  std::array<std::vector<long>, static_cast<std::size_t>(Loss::kCount)> lines_;
};

}  // namespace tavo::nsd
