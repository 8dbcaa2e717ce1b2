// Every shipped language definition generates from its example program, and
// the real compiler of the language accepts the skeleton.
#include <filesystem>
#include <string>

#include "files/source/source_errors.h"
#include "source_fixture.h"

namespace tavo::source_test {
namespace {

struct Language {
  const char* name;          // data/languages/<name>.SSD, .INC; data/examples/<name>.SMD
  const char* source_file;   // what the compiler wants the file to be called
  const char* tool;          // the program that must be installed, or nullptr
  const char* command;       // run in the directory of the file
  bool spaces = false;
  int tab_width = 8;
};

const Language kLanguages[] = {
    {"PASCAL", "zinsen.pas", "fpc", "fpc -vw -Sew zinsen.pas"},
    {"C", "zinsen.c", "gcc", "gcc -std=c99 -Wall -Werror -c zinsen.c"},
    {"CPP", "zinsen.cpp", "g++", "g++ -std=c++17 -Wall -Werror -c zinsen.cpp"},
    {"JAVA", "Zinsen.java", "javac", "javac -Xlint:all -Werror -d classes Zinsen.java"},
    {"PYTHON", "zinsen.py", "python3", "python3 -m py_compile zinsen.py"},
    {"COBOL", "zinsen.cob", "cobc", "cobc -x -Wall zinsen.cob", true, 2},
    {"MODULA2", "zinsen.mod", nullptr, nullptr},
    {"BASIC", "zinsen.bas", nullptr, nullptr},
};

class LanguageTest : public SourceTest, public ::testing::WithParamInterface<Language> {};

TEST_P(LanguageTest, TheCompilerAcceptsTheSkeletonOfTheExample) {
  const Language& lang = GetParam();
  const std::string name = lang.name;
  install("examples/" + name + ".SMD", "EXAMPLE.SMD");
  install("languages/" + name + ".SSD", name + ".SSD");
  install("languages/" + name + ".INC", name + ".INC");
  ASSERT_EQ(load_as_new(context, path("EXAMPLE.SMD")), kOk);
  ASSERT_GE(structogram_count(program), 3);

  LanguageDefinition d;
  ASSERT_TRUE(read_language_definition(path(name + ".SSD"), d));
  SourceJob job{d, program, SourceOptions{lang.spaces, lang.tab_width}, dir()};
  bool written = false;
  ASSERT_EQ(generate_all(job, path("OUT.TXT"), false, false, &written), kOk);
  ASSERT_TRUE(written);
  EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.boxes.front();
  EXPECT_TRUE(dialogs.errors.empty());

  const std::string text = get("OUT.TXT");
  ASSERT_FALSE(text.empty());
  put(lang.source_file, text);
  if (lang.tool == nullptr) {
    // No compiler here: at least every structogram made it into the file.
    for (TreeNode* root = program.first; root != nullptr; root = root->next) {
      EXPECT_NE(text.find(std::string(root->object->name()->view())), std::string::npos);
    }
    return;
  }
  if (!tool_installed(lang.tool)) GTEST_SKIP() << lang.tool << " is not installed";
  EXPECT_EQ(run_here(lang.command, "compiler.log"), 0) << lf_text(text) << "\n--- " << lang.command << ":\n"
                                                     << get("compiler.log");
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace tavo::source_test
