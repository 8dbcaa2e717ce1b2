/*
 * Builds the mouse cursors from character drawings. cursor_from_art turns 16 rows into the two bit
 * masks, and drag_shape first stamps a symbol of 7 by 6 pixels into a common arrow with a box. The
 * accessors keep their shapes in function-local statics, built on the first call and handed out by
 * reference, so callers can hold on to the reference without copying.
 */
#include "ui/events/cursor_shapes.h"

namespace tavo {

// Each row must have at least 16 characters, since they are indexed without a length check.
// Characters without a meaning of their own count as '.'.
CursorShape cursor_from_art(const std::array<const char*, 16>& rows, int hot_x, int hot_y) {
  CursorShape shape;
  shape.hot_x = static_cast<std::int16_t>(hot_x);
  shape.hot_y = static_cast<std::int16_t>(hot_y);
  for (int r = 0; r < 16; ++r) {
    std::uint16_t screen = 0;
    std::uint16_t cursor = 0;
    for (int c = 0; c < 16; ++c) {
      // The leftmost column is the top bit: column 0 gives 0x8000, column 3 gives 0x1000.
      const std::uint16_t bit = static_cast<std::uint16_t>(0x8000u >> c);
      switch (rows[static_cast<std::size_t>(r)][c]) {
        // Both bits stay 0: the AND clears the pixel and the XOR leaves it black.
        case 'X': break;
        // The AND clears the pixel and the XOR then sets it, so it is white on any background.
        case 'o': cursor |= bit; break;
        case '^':
          // The AND keeps the screen pixel and the XOR flips it.
          screen |= bit;
          cursor |= bit;
          break;
        default: screen |= bit; break;
      }
    }
    // A row "XoX" followed by 13 dots gives screen mask 0x1FFF and cursor mask 0x4000.
    shape.screen_mask[static_cast<std::size_t>(r)] = screen;
    shape.cursor_mask[static_cast<std::size_t>(r)] = cursor;
  }
  return shape;
}

namespace {

// The arrow of the drag shapes with a 9 x 8 box in its lower right; `inside`
// gives the box's six inner rows of seven pixels.
CursorShape drag_shape(const char* const (&inside)[6]) {
  // The '?' cells are the 42 places for the symbol. All of them are overwritten below; one left
  // over would be drawn as transparent.
  const char* rows[16] = {
      "XX..............",
      "XoX.............",
      "XooX............",
      "XoooX...........",
      "XooooX..........",
      "XoooooX.........",
      "XooXXXXXXXXXX...",
      "XoXXoooooooooX..",
      "XX.Xo???????oX..",
      "...Xo???????oX..",
      "...Xo???????oX..",
      "...Xo???????oX..",
      "...Xo???????oX..",
      "...Xo???????oX..",
      "...XoooooooooX..",
      "...XXXXXXXXXXX..",
  };
  // A writable copy, because string literals must not be changed; the 17th character holds the
  // terminator.
  char art[16][17];
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 16; ++c) art[r][c] = rows[r][c];
    art[r][16] = '\0';
  }
  for (int r = 0; r < 6; ++r) {
    // inside[0][0] lands in row 8, column 5 and inside[5][6] in row 13, column 11. Anything but
    // '#' becomes white, so the box hides the screen behind it.
    for (int c = 0; c < 7; ++c) art[8 + r][5 + c] = inside[r][c] == '#' ? 'X' : 'o';
  }
  std::array<const char*, 16> art_rows{};
  // These pointers lead into the local array, which is fine as cursor_from_art reads them before
  // returning and stores none.
  for (int r = 0; r < 16; ++r) art_rows[static_cast<std::size_t>(r)] = art[r];
  return cursor_from_art(art_rows, 0, 0);
}

}  // namespace

const CursorShape& normal_cursor() {
  // The first row and column are blank, so hot spot (1, 1) is the tip of the arrow.
  static const CursorShape shape = cursor_from_art(
      {
          "................",
          ".X..............",
          ".XX.............",
          ".XoX............",
          ".XooX...........",
          ".XoooX..........",
          ".XooooX.........",
          ".XoooooX........",
          ".XooooooX.......",
          ".XoooooooX......",
          ".XooooXXXXX.....",
          ".XooXooX........",
          ".XoX.XooX.......",
          ".XX..XooX.......",
          ".X....XooX......",
          "......XXXX......",
      },
      1, 1);
  return shape;
}

const CursorShape& busy_cursor() {
  // The hot spot is the frame's upper left corner and equals that of the normal arrow, so
  // switching between the two does not shift the position pointed at.
  static const CursorShape shape = cursor_from_art(
      {
          "................",
          ".XXXXXXXXXXXXX..",
          ".XoooooooooooX..",
          ".XoXXXXXXXXXoX..",
          ".XoXoooooooXoX..",
          ".XoXoXXXXXoXoX..",
          ".XoXoXoooXoXoX..",
          ".XoXoXoXoXoXoX..",
          ".XoXoXoooXoXoX..",
          ".XoXoXXXXXoXoX..",
          ".XoXoooooooXoX..",
          ".XoXXXXXXXXXoX..",
          ".XoooooooooooX..",
          ".XXXXXXXXXXXXX..",
          "................",
          "................",
      },
      1, 1);
  return shape;
}

const CursorShape& symbol_drag_cursor(int kind) {
  // The first call builds all nine shapes, whichever kind it asks for.
  static const CursorShape statement = drag_shape({".......", ".......", ".......", ".......", ".......", "......."});
  static const CursorShape call = drag_shape({".#...#.", ".#...#.", ".#...#.", ".#...#.", ".#...#.", ".#...#."});
  static const CursorShape exit = drag_shape({"....#..", "...#...", "..#####", "..#####", "...#...", "....#.."});
  static const CursorShape pre_loop = drag_shape({".......", ".......", ".######", ".#.....", ".#.....", ".#....."});
  static const CursorShape post_loop = drag_shape({".#.....", ".#.....", ".#.....", ".######", ".......", "......."});
  static const CursorShape counted = drag_shape({".......", "..#####", "..#....", "..#....", "..#####", "......."});
  static const CursorShape alternative = drag_shape({"#.....#", ".#...#.", "..#.#..", "###.###", "...#...", "...#..."});
  static const CursorShape multiple = drag_shape({"#.....#", ".#...#.", "..#.#..", "#######", ".#.#.#.", ".#.#.#."});
  static const CursorShape parallel = drag_shape({"#######", ".#.#.#.", ".#.#.#.", ".#.#.#.", ".#.#.#.", "#######"});
  switch (kind) {
    case 3: return call;
    case 4: return exit;
    case 5: return pre_loop;
    case 6: return post_loop;
    case 7: return counted;
    case 8: return alternative;
    case 9: return multiple;
    case 10: return parallel;
    // Takes 0 to 2, 11, 12 and any number out of range.
    default: return statement;
  }
}

const CursorShape& clipboard_drag_cursor() {
  static const CursorShape shape =
      drag_shape({"..###..", "#######", "#.....#", "#.###.#", "#.....#", "#######"});
  return shape;
}

const CursorShape& clipboard_middle_drag_cursor() {
  // Differs from the other clipboard shape only by the centre pixel in the third and fifth rows.
  static const CursorShape shape =
      drag_shape({"..###..", "#######", "#..#..#", "#.###.#", "#..#..#", "#######"});
  return shape;
}

const CursorShape& list_drag_cursor() {
  static const CursorShape shape =
      drag_shape({"#######", "#.#.#.#", "#.#.#.#", "#.#.#.#", "#.#.#.#", "#######"});
  return shape;
}

const CursorShape& object_drag_cursor() {
  static const CursorShape shape =
      drag_shape({"...#...", "..###..", ".#.#.#.", "#######", ".#.#.#.", "..###.."});
  return shape;
}

const CursorShape& program_drag_cursor() {
  // Full black rows remain distinct from the black frame because the template keeps a white rim of
  // one pixel around the symbol.
  static const CursorShape shape =
      drag_shape({"#######", "#.....#", "#######", "#.....#", "#######", "#.....#"});
  return shape;
}

}  // namespace tavo
