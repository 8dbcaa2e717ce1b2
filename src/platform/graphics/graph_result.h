#pragma once
#include <cstdint>

namespace tavo {

// Graphics results, with the values the BGI gives them. graph_result() answers
// the last one and resets it to grOk.
enum GraphResult : std::int16_t {
  grOk = 0,
  grNoInitGraph = -1,     // an operation that needs the graphics mode before init_graph
  grNotDetected = -2,     // the requested adapter is not there (detection found none)
  grFileNotFound = -3,    // the driver file is not in the driver path
  grInvalidDriver = -4,   // the driver file is damaged or the driver number is unknown
  grNoLoadMem = -5,       // no memory for the driver / screen buffer (heap budget)
  grNoScanMem = -6,       // no memory for the scan of a filled polygon
  grNoFloodMem = -7,      // no memory for a flood fill
  grFontNotFound = -8,
  grNoFontMem = -9,
  grInvalidMode = -10,    // the driver file has no such mode
  grError = -11,          // general error: the user driver table is full, bad arguments
  grIOerror = -12,        // the driver file could not be read
  grInvalidFont = -13,
  grInvalidFontNum = -14,
  grInvalidVersion = -18, // the driver file is of a format version this layer does not know
};

}  // namespace tavo
