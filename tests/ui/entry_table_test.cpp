/*
 * Checks the data behind a file selector without drawing it. Names pass a mask on their extension
 * into a table of formatted entries, which is then sorted; a ListPosition moves a page of ten
 * lines over such a list, and the thumb is computed from it. The last test covers the texts for
 * path and count.
 */
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "ui/file_selector/entry_table.h"

namespace tavo {
namespace {

using namespace literals;

std::vector<std::string> shown(const std::vector<SelectorEntry>& table) {
  std::vector<std::string> out;
  for (const SelectorEntry& e : table) out.push_back(e.display);
  return out;
}

// Adds the names out of order, so the result depends on the sort, and mixes in names that a mask
// should keep out.
std::vector<SelectorEntry> listing(std::string_view mask_ext) {
  std::vector<SelectorEntry> table;
  add_selector_entry(table, ".", kDirectoryAttribute, mask_ext);
  add_selector_entry(table, "B.TXT", 0x20, mask_ext);
  add_selector_entry(table, "A.SMD", 0x20, mask_ext);
  add_selector_entry(table, "SUB", kDirectoryAttribute, mask_ext);
  add_selector_entry(table, "..", kDirectoryAttribute, mask_ext);
  add_selector_entry(table, "A.SSD", 0x20, mask_ext);
  sort_selector_entries(table);
  return table;
}

TEST(EntryTable, DirectoriesFirstThenMatchingFiles) {
  EXPECT_EQ(shown(listing(mask_extension("*.smd"))),
            (std::vector<std::string>{"▀ ..          "_cp437, "▀ SUB     .   "_cp437, "  A       .SMD"}));
  EXPECT_EQ(shown(listing("S?D")),
            (std::vector<std::string>{"▀ ..          "_cp437, "▀ SUB     .   "_cp437, "  A       .SMD",
                                      "  A       .SSD"}));
  // Five of the six names remain even with a mask for everything: "." is never listed.
  EXPECT_EQ(listing("*").size(), 5u);
  EXPECT_EQ(listing("???").size(), 5u);
}

TEST(EntryTable, MaskExtensionMatching) {
  EXPECT_EQ(mask_extension("*.smd"), "SMD");
  EXPECT_EQ(mask_extension("*.*"), "*");
  EXPECT_EQ(mask_extension("ABC"), "");
  // The extension is cut to three characters, as well as put in capitals.
  EXPECT_EQ(mask_extension("*.ABCD"), "ABC");
  EXPECT_TRUE(extension_matches("SMD", "S*"));
  EXPECT_TRUE(extension_matches("", ""));
  EXPECT_FALSE(extension_matches("TXT", "S?D"));
  EXPECT_FALSE(extension_matches("", "SMD"));
}

TEST(EntryTable, TheTableHoldsAtMost512Entries) {
  std::vector<SelectorEntry> table;
  for (int i = 0; i < 600; ++i) {
    // The result tells whether the entry was taken; from the 513th on it is false and the table
    // stays as it is.
    const bool kept = add_selector_entry(table, "F" + std::to_string(i) + ".SMD", 0x20, "SMD");
    EXPECT_EQ(kept, i < 512);
  }
  EXPECT_EQ(table.size(), kMaxSelectorEntries);
}

TEST(ListPosition, PagesAndLinesWrapAround) {
  // First line shown and number of entries. With ten lines to a page the last position is 25 - 9 =
  // 16.
  ListPosition p{1, 25};
  page_up(p);
  EXPECT_EQ(p.top, 16);  // from the first page to the last
  page_up(p);
  EXPECT_EQ(p.top, 6);
  // 6 - 10 would fall before the start, so it stops at 1; only a page up from 1 itself wraps.
  page_up(p);
  EXPECT_EQ(p.top, 1);
  page_down(p);
  EXPECT_EQ(p.top, 11);
  page_down(p);
  EXPECT_EQ(p.top, 16);  // clamped to the last page
  line_down(p);
  EXPECT_EQ(p.top, 1);  // line down on the last line
  line_up(p);
  EXPECT_EQ(p.top, 16);

  ListPosition exact{11, 20};  // top + 10 = n + 1 wraps to the first page
  page_down(exact);
  EXPECT_EQ(exact.top, 1);

  // Ten entries fit on one page, so no movement may leave position 1.
  ListPosition few{1, 10};
  page_up(few);
  line_down(few);
  line_up(few);
  page_down(few);
  scroll_by(few, 5);
  EXPECT_EQ(few.top, 1);

  ListPosition drag{1, 30};
  // Scrolling by an amount stops at the ends, here 30 - 9 = 21, where paging would wrap.
  scroll_by(drag, 100);
  EXPECT_EQ(drag.top, 21);
  scroll_by(drag, -100);
  EXPECT_EQ(drag.top, 1);
}

TEST(ListPosition, ThumbFollowsThePosition) {
  // A list that fits on one page gets the full height; the formula below would give 1210 / 6 - 3 =
  // 198.
  EXPECT_EQ(scroll_thumb(ListPosition{1, 5}).height, 108);
  const Thumb first = scroll_thumb(ListPosition{1, 21});
  EXPECT_EQ(first.y, 0);
  EXPECT_EQ(first.height, 1210 / 22 - 3);
  const Thumb last = scroll_thumb(ListPosition{12, 21});
  EXPECT_EQ(last.y, 55);  // 110 * 11 / 22
}

TEST(SelectorText, PathAndCountFitTheirFields) {
  EXPECT_EQ(shown_path("C:\\TAVO\\"), "C:\\TAVO\\");
  const std::string deep = "C:\\SEHR\\TIEF\\VERSCHACHTELT\\ORDNER\\";
  const std::string s = shown_path(deep);
  EXPECT_EQ(s.size(), 29u);
  EXPECT_EQ(s.substr(0, 5), "C:\\..");
  // The 24 characters before the final backslash follow the five in front, which makes 29. A path
  // that fits keeps its backslash.
  EXPECT_EQ(s.substr(5), deep.substr(deep.size() - 25, 24));
  EXPECT_EQ(three_digits(7), "  7");
  EXPECT_EQ(three_digits(1234), "234");
}

}  // namespace
}  // namespace tavo
