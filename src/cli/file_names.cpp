/*
 * Passes command-line file names through exact_host_path and writes a framebuffer as PNG, either
 * to the named file or, for "-", to stdout, where a failure is also noted through
 * standard_output_failed.
 */
#include "cli/file_names.h"

#include <cstdio>

#include "cli/standard_output.h"
#include "platform/dos/host_file_name.h"
#include "platform/graphics/png_image.h"

namespace tavo::cli {

std::string cli_file_name(const std::string& argument) { return exact_host_path(argument); }

ErrorCode write_png_output(const Framebuffer& fb, const std::string& argument) {
  if (argument == "-") {
    const ErrorCode code = write_png(fb, stdout);
    if (code != kOk) standard_output_failed();  // told by the caller
    return code;
  }
  return write_png(fb, argument);
}

}  // namespace tavo::cli
