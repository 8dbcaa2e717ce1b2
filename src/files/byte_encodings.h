#pragma once
// The 8-bit encodings imported files may come in, byte by byte.

namespace tavo {

enum class ByteEncoding { kLatin1, kLatin9, kWindows1252, kCp437 };

// The character `byte` stands for in `encoding`; below 0x80 it is ASCII in
// each of them. The five codes Windows-1252 leaves free stay the C1 controls
// they are in Latin-1.
char32_t code_point_of(unsigned char byte, ByteEncoding encoding);

}  // namespace tavo
