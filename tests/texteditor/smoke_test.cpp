/*
 * Types two words with Enter between them into an empty list and checks the resulting lines and
 * cursor.
 */
#include "editor_fixture.h"

namespace tavo {
namespace {

using test::lines_of;
using test::make_text;

class SmokeTest : public test::EditorFixture {};

TEST_F(SmokeTest, TypesIntoAnEmptyText) {
  TextLineList text;
  edit(text, "type hallo\nkey Enter\ntype welt");
  EXPECT_EQ(lines_of(text), (std::vector<std::string>{"hallo", "welt"}));
  EXPECT_EQ(cursor.line_number, 2);
  // The four letters fill columns 1 to 4.
  EXPECT_EQ(cursor.column, 5);
}

}  // namespace
}  // namespace tavo
