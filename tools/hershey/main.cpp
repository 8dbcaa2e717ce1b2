// Turns a Hershey stroke font (JHF) into a CHR stroke font for code page 437.
//
//   hershey_to_chr LATIN.jhf GREEK.jhf MATH.jhf WEIGHT NAME "DESCRIPTION" OUT.CHR
#include <cstdio>
#include <fstream>
#include <string>

#include "chr_writer.h"
#include "compose.h"
#include "jhf_reader.h"

// Reads three glyph sets, composes them into one table of 256 glyphs and encodes that in memory.
// The output file is opened only after encoding succeeds, so a font that cannot be read or encoded
// leaves an existing file untouched. A wrong argument count returns 2, a reported failure 1.
int main(int argc, char** argv) {
  if (argc != 8) {
    std::fputs("usage: hershey_to_chr LATIN.jhf GREEK.jhf MATH.jhf WEIGHT NAME DESCRIPTION OUT.CHR\n", stderr);
    return 2;
  }
  hershey::FontSource source;
  std::string error;
  // The first failure skips the remaining reads, so error still describes the set that failed.
  if (!hershey::read_jhf(argv[1], source.latin, error) || !hershey::read_jhf(argv[2], source.greek, error) ||
      !hershey::read_jhf(argv[3], source.math, error)) {
    std::fprintf(stderr, "hershey_to_chr: %s\n", error.c_str());
    return 1;
  }
  source.weight = std::stoi(argv[4]);
  std::vector<std::uint8_t> bytes;
  if (!hershey::write_chr(hershey::compose_cp437(source), argv[5], argv[6], bytes, error)) {
    std::fprintf(stderr, "hershey_to_chr: %s: %s\n", argv[7], error.c_str());
    return 1;
  }
  std::ofstream out(argv[7], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "hershey_to_chr: cannot write %s\n", argv[7]);
    return 1;
  }
  return 0;
}
