#pragma once
// The commands name their per-structogram files as the editor does.
#include "files/structogram_file_names.h"

namespace tavo::cli {

using tavo::StructogramFileNames;

}  // namespace tavo::cli
