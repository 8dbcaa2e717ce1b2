#pragma once
// A source file as structograms, before they join the program: what the
// language mappings build and the structogram builder turns into trees.
// Every text is CP437, every line at most 254 characters, every name at
// most 32.
#include <optional>
#include <string>
#include <vector>

namespace tavo::source_import {

using Lines = std::vector<std::string>;

enum class StepKind { kStatement, kCall, kExit, kAlternative, kCase, kPreTestLoop, kPostTestLoop, kCountedLoop };

struct Step;

// A branch of an alternative (no label), a case column (its label) or a
// loop body.
struct Column {
  Lines label;
  std::vector<Step> steps;
};

struct Step {
  StepKind kind = StepKind::kStatement;
  Lines text;
  Lines text2;                  // the counted loop's second text
  std::string name;             // the called structogram
  std::optional<Lines> params;  // the call's arguments
  std::vector<Column> columns;  // alternative: yes, no; case: one per label group; loops: the body
};

struct ImportedStructogram {
  std::string name;
  std::optional<Lines> params;  // none: no parameter list
  Lines text;
  std::vector<Step> body;
};

// The main structogram first.
struct ImportedProgram {
  std::vector<ImportedStructogram> structograms;
};

}  // namespace tavo::source_import
