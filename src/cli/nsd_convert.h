#pragma once
// tavo-cli convert between SMD programs and NSD diagrams.
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"

namespace tavo::cli {

struct NsdOptions {
  std::optional<std::string> structogram;  // --structogram NAME
  bool all = false;                         // --all: OUT is a directory
};

// Whether the files and options ask for a conversion from or to NSD.
bool is_nsd_conversion(const std::vector<std::string>& files, const NsdOptions& options);

// A.nsd [B.nsd ...] OUT.SMD, IN.SMD OUT.nsd [--structogram NAME], IN.SMD DIR --all;
// a usage error is told through `usage_error`.
int run_nsd_convert(const Invocation& invocation, const std::vector<std::string>& files, const NsdOptions& options,
                    int (*usage_error)(const std::string& what));

}  // namespace tavo::cli
