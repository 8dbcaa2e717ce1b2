/*
 * Gives the output tests a real printer definition, a way to run outside programs and a measure of
 * what those programs drew. A definition is converted to DOS text in the caller's directory before
 * loading, so the source data stays untouched. Commands report an exit status plus their text, and
 * the pictures they leave are judged by their black pixels.
 */
#include "output_test_support.h"

#include <cstdio>
#include <sys/wait.h>

#include "output/printer_loading.h"

namespace tavo::testing {

bool load_data_printer(const std::string& name, const std::filesystem::path& dir, PrinterState& printer,
                       PrinterSettings& settings, Directories& directories) {
  const std::string source = read_bytes(std::filesystem::path(TAVO_SOURCE_DIR) / "data" / "printers" / name);
  if (source.empty()) return false;
  write_bytes(dir / name, dos_text(source));
  return load_printer_definition((dir / name).string(), printer, settings, directories);
}

int run_command(const std::string& command, std::string* output) {
  // The parentheses make 2>&1 cover a whole pipeline, so messages of its earlier commands are
  // caught too.
  std::FILE* pipe = ::popen(("(" + command + ") 2>&1").c_str(), "r");
  if (pipe == nullptr) return -1;
  std::string text;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
  const int status = ::pclose(pipe);
  if (output != nullptr) *output = text;
  // A command ended by a signal has no exit status and counts as -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

long count_black_pbm(const std::filesystem::path& path) {
  const std::string data = read_bytes(path);
  std::istringstream in(data);
  std::string magic;
  long width = 0;
  long height = 0;
  in >> magic;
  // Skip comments between the header fields.
  const auto field = [&in](long& value) {
    in >> std::ws;
    while (in.peek() == '#') {
      std::string comment;
      std::getline(in, comment);
      in >> std::ws;
    }
    in >> value;
  };
  field(width);
  field(height);
  if (magic != "P4" || width <= 0 || height <= 0) return -1;
  // Takes exactly one separator; skipping more could swallow pixel bytes that look like white
  // space.
  in.get();
  const long row_bytes = (width + 7) / 8;
  long black = 0;
  for (long y = 0; y < height; ++y) {
    for (long b = 0; b < row_bytes; ++b) {
      const int c = in.get();
      if (c == EOF) return -1;
      // Padding bits are left out: at width 10, only the top two bits of the second byte count.
      for (int bit = 0; bit < 8 && b * 8 + bit < width; ++bit) {
        if (c & (0x80 >> bit)) ++black;
      }
    }
  }
  return black;
}

}  // namespace tavo::testing
