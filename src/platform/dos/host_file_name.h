#pragma once
// Files the host names exactly: a name from a command line is used as it
// stands, without the DOS rules (no case folding, no 8.3 alias, no
// 80-character limit, no device names). Such a name is a mark followed by the
// absolute host path; every DOS file operation takes it like a DOS path.
// "-" stands for the standard streams (stdin when read, stdout when written).
#include <string>
#include <string_view>

namespace tavo {

// The exact form of a host name (relative ones against the working directory).
std::string exact_host_path(std::string_view host_name);
bool is_exact_host_path(std::string_view path);
// The host path behind an exact form; "-" for the standard streams.
std::string_view exact_host_target(std::string_view path);
// True for the exact form of "-".
bool is_standard_stream(std::string_view path);

}  // namespace tavo
