#pragma once
// Writing structograms as NSD diagrams. What NSD cannot say goes into
// attributes of TAVO's namespace, so that importing the file gives the
// same symbols again.
#include <string>

#include "files/smd_context.h"

namespace tavo {

// The XML of one structogram of the program. The main structogram (the one
// named like the program, else the first) carries the program name and the
// settings, and is a "program" unless it takes parameters; every other one
// is a "sub". Tabs are written as "&#9;".
std::string nsd_document(const SmdContext& context, const TreeNode* root);

// Writes nsd_document into a file, with the editor's question before an
// existing file is replaced (and its backup). The reported code.
[[nodiscard]] ErrorCode write_nsd_file(const SmdContext& context, const TreeNode* root, const std::string& file_name,
                         bool* written = nullptr);

}  // namespace tavo
