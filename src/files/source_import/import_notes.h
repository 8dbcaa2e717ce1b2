#pragma once
// What a source import could not take over as it stands, gathered per file
// and told once per kind, with the lines it concerns; dropped comments are
// counted.
#include <array>
#include <string>
#include <vector>

namespace tavo::source_import {

enum class SourceLoss {
  kTry,
  kWith,
  kClassBody,
  kNestedFunction,
  kLabel,
  kLoopElse,
  kBlock,
  kDecorators,
  kFallThrough,
  kBreakInCase,
  kReplacedCharacters,
  kLongLines,
  kLongNames,
  kTooManyColumns,
  kCount
};

class SourceNotes {
 public:
  void add(SourceLoss loss, long line);
  void count_dropped_comments(long count) { dropped_comments_ = count; }
  // One text per kind of loss, "FILE|Zeilen 3, 7:|..." (CP437), and one for
  // the dropped comments.
  std::vector<std::string> texts(const std::string& file_name) const;
  // Each text in an information box.
  void show(const std::string& file_name) const;

 private:
  std::array<std::vector<long>, static_cast<std::size_t>(SourceLoss::kCount)> lines_;
  long dropped_comments_ = 0;
};

}  // namespace tavo::source_import
