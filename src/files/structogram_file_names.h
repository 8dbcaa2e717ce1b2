#pragma once
// File names after structograms, for writing one file per structogram
// (the --all outputs of tavo-cli, the editor's NSD files side by side): the name in UTF-8 with / \ : * ? " < > | and control
// characters as "_", and "-2", "-3" ... for a name that clashes (also by
// case) with one handed out before.
#include <set>
#include <string>
#include <string_view>

namespace tavo {

class StructogramFileNames {
 public:
  // The file name (without directory) for the structogram named `name`
  // (CP437), ending in `extension` (".svg").
  std::string next(std::string_view name, std::string_view extension);

 private:
  std::set<std::string> taken_;  // upper-cased, without the extension
};

}  // namespace tavo
