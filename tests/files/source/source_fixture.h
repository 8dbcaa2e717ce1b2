/*
 * Supplies the source output tests with input, surroundings and recorded results. The smd
 * functions nest into one SMD text, which SourceTest::load writes as a DOS file and reads into
 * `program`; generate then expands that program in memory and returns LF text in UTF-8. SetUp
 * registers RecordingDialogs, which answers message boxes and file selectors from scripted lists
 * and records each request. A derived fixture has to call the base SetUp first, because put, load
 * and install need the directory it creates.
 */
#pragma once
// Structograms written as SMD text, a temporary directory and dialogs that
// record every box, for the source output tests.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/printer_settings.h"
#include "config/settings.h"
#include "files/smd_context.h"
#include "files/smd_reader.h"
#include "files/source/language_definition.h"
#include "files/source/source_generation.h"
#include "platform/cp437.h"
#include "platform/heap_budget.h"
#include "ui/dialogs.h"

namespace tavo::source_test {

// SMD text of symbols, one function per kind; texts are UTF-8 with "\n"
// between lines.
namespace smd {

// `extra` goes between the TEXTEND of the text and ATTR_END, so it must bring a whole section with
// its own TEXTEND and final line feed, as call and for_loop do.
inline std::string attributes(const std::string& text, const std::string& extra = "") {
  return "ATTRIBUTE\nTEXT\n" + text + "\nTEXTEND\n" + extra + "ATTR_END\n";
}
inline std::string seq(std::initializer_list<std::string> items) {
  std::string out;
  for (const std::string& s : items) out += s;
  return out;
}
inline std::string stmt(const std::string& text) { return "ANWEISUNG\n" + attributes(text); }
inline std::string undefined() { return "UNDEFINED\n" + attributes("*"); }
// Starts like root, with PROCEDURE and a name, but no BEGIN and END block follows the attributes;
// that block is what sets a structogram apart from a call.
inline std::string call(const std::string& name, const std::string& params, const std::string& text = "*") {
  return "PROCEDURE " + name + "\n" + attributes(text, "PARAMETER\n" + params + "\nTEXTEND\n");
}
inline std::string exit_to(const std::string& name) { return "EXIT " + name + "\n" + attributes("*"); }
inline std::string loop(const std::string& keyword, const std::string& text, const std::string& body) {
  return keyword + "\n" + attributes(text) + body + "END\n";
}
inline std::string while_loop(const std::string& c, const std::string& body) { return loop("WHILE", c, body); }
inline std::string repeat_loop(const std::string& c, const std::string& body) { return loop("REPEAT", c, body); }
// The lower bound is the normal text and the upper bound sits in TEXT2; a template reads them with
// \# and \+.
inline std::string for_loop(const std::string& lower, const std::string& upper, const std::string& body) {
  return "FOR\n" + attributes(lower, "TEXT2\n" + upper + "\nTEXTEND\n") + body + "END\n";
}
// One END closes the whole IF. Each branch opens with XIF and its label, so an empty branch still
// keeps its label.
inline std::string if_else(const std::string& c, const std::string& yes, const std::string& no,
                           const std::string& yes_label = "ja", const std::string& no_label = "nein") {
  return "IF\n" + attributes(c) + "XIF\n" + attributes(yes_label) + yes + "ELSE\nXIF\n" + attributes(no_label) + no +
         "END\n";
}
struct Case {
  std::string label;
  std::string body;
};
// Each column has its own BEGIN and END around the XCASE label and the branch, and a last END
// closes the CASE. Two columns give three END lines, besides those inside the bodies.
inline std::string case_of(const std::string& c, std::initializer_list<Case> columns) {
  std::string out = "CASE\n" + attributes(c);
  for (const Case& col : columns) out += "BEGIN\nXCASE\n" + attributes(col.label) + col.body + "END\n";
  return out + "END\n";
}
inline std::string parallel(const std::string& text, std::initializer_list<std::string> columns) {
  std::string out = "PARALLEL\n" + attributes(text);
  for (const std::string& col : columns) out += "BEGIN\n" + col + "END\n";
  return out + "END\n";
}
inline std::string root(const std::string& name, const std::string& params, const std::string& body,
                        const std::string& text = "*") {
  return "PROCEDURE " + name + "\n" + attributes(text, "PARAMETER\n" + params + "\nTEXTEND\n") + "BEGIN\n" + body +
         "END\n\n";
}
inline std::string program(const std::string& name, std::initializer_list<std::string> roots) {
  std::string out = "PROGRAM " + name + "\n";
  for (const std::string& r : roots) out += r;
  return out;
}

}  // namespace smd

class RecordingDialogs : public Dialogs {
 public:
  // Records the box as kind, colon and UTF-8 text, so a test compares the kind along with the
  // words. Scripted answers are used up from the front; when none is left the default button
  // answers, or button 1 if the default is 0 or less.
  int message_box(int kind, std::string_view text, int default_button, std::string_view) override {
    boxes.push_back(std::to_string(kind) + ":" + cp437_to_utf8(text));
    defaults.push_back(default_button);
    if (!answers.empty()) {
      const int a = answers.front();
      answers.erase(answers.begin());
      return a;
    }
    return default_button > 0 ? default_button : 1;
  }
  void show_error(ErrorCode code, std::string_view, std::string_view) override { errors.push_back(code); }
  // The request is stored before the script changes it, so `selections` shows what the caller
  // proposed. With no scripted result left the selector counts as aborted and still returns kOk.
  // Name and directory are filled in only for kOk without an abort; otherwise the caller's values
  // stay.
  [[nodiscard]] ErrorCode file_selector(FileSelection& selection) override {
    selections.push_back(selection);
    if (selector_results.empty()) {
      selection.aborted = true;
      return kOk;
    }
    const SelectorResult r = selector_results.front();
    selector_results.erase(selector_results.begin());
    selection.aborted = r.aborted;
    if (r.code == kOk && !r.aborted) {
      selection.file_name = r.file_name;
      selection.directory = r.directory;
    }
    return r.code;
  }

  struct SelectorResult {
    ErrorCode code = kOk;
    bool aborted = false;
    std::string file_name;
    std::string directory;
  };

  std::vector<std::string> boxes;
  std::vector<int> defaults;
  std::vector<ErrorCode> errors;
  std::vector<FileSelection> selections;
  std::vector<int> answers;
  std::vector<SelectorResult> selector_results;
};

// Whether a program is on the PATH.
inline bool tool_installed(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// UTF-8 text with LF as a DOS file: CP437, CR LF.
inline std::string dos_text(const std::string& utf8_with_lf) {
  std::string out;
  // Each LF gets a CR in front after the conversion. Text that already has CR LF would end up with
  // two CRs, so callers pass bare LF.
  for (char c : utf8_to_cp437(utf8_with_lf)) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// CR LF output as LF text in UTF-8, for comparisons.
inline std::string lf_text(const std::string& dos) {
  std::string out;
  for (char c : dos) {
    if (c != '\r') out += c;
  }
  return cp437_to_utf8(out);
}

inline std::string slurp(const std::filesystem::path& p) {
  // Binary mode rules out any newline translation, since tests compare the CRs. A file that cannot
  // be opened gives an empty string, so `exists` is needed to tell a missing file from an empty
  // one.
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    heap_budget().reset(HeapBudget::kDefaultLimit);
    previous_ = set_dialogs(&dialogs);
    // The process id keeps test programs running at the same time apart, and the counter does so
    // for the tests within one process.
    dir_ = std::filesystem::temp_directory_path() /
           ("TAVOSRC" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(dir_);
    ASSERT_EQ(init_structogram_list(settings.symbol_defaults, program), kOk);
  }
  void TearDown() override {
    // `dialogs` dies with the fixture, so the previous registration has to be back before that.
    set_dialogs(previous_);
    // remove_all must list and change the directory, so the owner first gets full access, even if
    // a test took it away.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir_);
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  // The directory as the generation takes it, with its separator.
  std::string dir() const { return dir_.string() + "/"; }
  void put(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string get(const std::string& name) const { return slurp(dir_ / name); }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

  // Copies a data file of the tree (data/FROM) into the test directory as
  // the build would: CP437, CR LF.
  void install(const std::string& from, const std::string& to) {
    const std::filesystem::path source = std::filesystem::path(TAVO_SOURCE_DIR) / "data" / from;
    ASSERT_TRUE(std::filesystem::exists(source)) << source;
    put(to, dos_text(slurp(source)));
  }
  // Runs a shell command in the test directory; its status, its output in `log`.
  int run_here(const std::string& command, const std::string& log) const {
    // The cd happens in the child shell, so the test process stays where it is and `log` lands in
    // the test directory. The result is the raw status of system(): compare it with 0, do not read
    // it as an exit code.
    return std::system(("cd '" + dir_.string() + "' && " + command + " >" + log + " 2>&1").c_str());
  }

  // Loads SMD text (UTF-8, LF) as new.
  void load(const std::string& smd_text) {
    put("IN.SMD", dos_text(smd_text));
    ASSERT_EQ(load_as_new(context, path("IN.SMD")), kOk);
  }
  // A definition from UTF-8 lines.
  LanguageDefinition definition(const std::string& text) {
    LanguageDefinition d;
    EXPECT_TRUE(parse_language_definition(utf8_to_cp437(text), d)) << text;
    return d;
  }
  // Generates every structogram into LF text (UTF-8); `code` receives the result.
  std::string generate(const LanguageDefinition& d, ErrorCode* code = nullptr, bool convert = false,
                       int tab_width = 8) {
    SourceJob job{d, program, SourceOptions{convert, tab_width}, dir()};
    StringLineSink sink;
    // With `code` given the caller judges the result; without it anything but kOk fails the test.
    // Either way the returned text holds the lines written before an error.
    const ErrorCode result = generate_all_lines(job, sink, false);
    if (code != nullptr) {
      *code = result;
    } else {
      EXPECT_EQ(result, kOk);
    }
    return lf_text(sink.text);
  }

  Settings settings;
  PrinterSettings printer;
  StructogramList program;
  RecordingDialogs dialogs;
  // Initialised from the three members `program`, `settings` and `printer`, so it has to stay
  // declared after them.
  SmdContext context{program, settings, printer, {}, {}};
  std::filesystem::path dir_;

 private:
  Dialogs* previous_ = nullptr;
  static inline int counter_ = 0;
};

// The worked example's definition and program.
inline const char* kExampleDefinition =
    "; example definition\n"
    "*.SRC\n"
    "PROGRAM \\$;\\N\n"
    "PROCEDURE \\$(\\P);\\NBEGIN\\>\\N\\@\\<END;\\N\\N\n"
    "\\?\n"
    "\\#;\\N\n"
    "WHILE \\# DO BEGIN\\>\\N\\@\\<END;\\N\n"
    "REPEAT\\>\\N\\@\\<UNTIL \\#;\\N\n"
    "FOR \\# DO BEGIN\\>\\N\\@\\<END;\\N\n"
    "IF \\# THEN BEGIN\\>\\N\\@\\<END ELSE BEGIN\\>\\N\\@\\<END;\\N\n"
    "CASE \\# OF\\>\\N\n"
    "\\<END;\\N\n"
    "{ \\# }\\N\n"
    "\\#: BEGIN\\>\\N\\%\\<END;\\N\n"
    "\\$(\\P);\\N\n"
    "GOTO \\$;\\N\n"
    "\\?\n"
    "\\?\n"
    "\\?\n"
    "NEIN\n";

inline std::string example_program() {
  using namespace smd;
  return program("Beispiel",
                 {root("Beispiel", "PARAMETER", seq({stmt("i := 1"), while_loop("i < 10", stmt("i := i + 1"))}))});
}

}  // namespace tavo::source_test
