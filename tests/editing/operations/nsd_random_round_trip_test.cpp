// Random programs of every shape, with texts and attributes that NSD cannot
// say, go through NSD files and come back as the same SMD bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/nsd/nsd_export.h"
#include "files/nsd/nsd_import.h"
#include "files/smd_reader.h"
#include "files/smd_writer.h"
#include "platform/dos/dos_state.h"
#include "platform/heap_budget.h"
#include "random_editor.h"
#include "ui/dialogs.h"

namespace tavo {
namespace {

// Answers every box with its default and keeps the texts of all but the
// questions before a file is replaced.
class LossDialogs : public Dialogs {
 public:
  // Kind 1 is answered but not recorded; every other kind adds its text to told. A default of 2 is
  // answered with 2, while 0 or less becomes 1, so the answer is always a positive button number.
  int message_box(int kind, std::string_view text, int default_button, std::string_view) override {
    if (kind != 1) told += std::string(text) + "\n";
    return default_button > 0 ? default_button : 1;
  }
  void show_error(ErrorCode code, std::string_view, std::string_view) override {
    told += "error " + std::to_string(code) + "\n";
  }
  // Must be empty at the end of each round; the test clears it there so that one seed's messages
  // do not fail the next.
  std::string told;
};

// A program, its settings and a drive T: of its own.
class NsdProgramTest : public ::testing::Test {
 protected:
  // The process id in the directory name keeps test processes that run at the same time apart. The
  // drive map has to be in place before the first T: path is used.
  void SetUp() override {
    heap_budget().reset(HeapBudget::kDefaultLimit);
    previous_ = set_dialogs(&dialogs);
    dir_ = std::filesystem::temp_directory_path() / ("TAVONSDR" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    DriveMap drives = drive_map_from_environment();
    // Roots are indexed by letter from A = 0, so T is entry 19.
    drives.roots[static_cast<std::size_t>('T' - 'A')] = dir_.string();
    reset_dos_state(drives);
  }
  // The old dialogs go back in before the fixture dies, or the global pointer would outlive the
  // dialogs member.
  void TearDown() override {
    set_dialogs(previous_);
    std::filesystem::remove_all(dir_);
  }
  std::string path(const std::string& name) const { return "T:\\" + name; }
  // Writes through the DOS path and reads the same file back through its host path, in binary so
  // that no byte is translated. A failed write is reported, but the method still returns what it
  // can read.
  std::string save(const std::string& name) {
    EXPECT_EQ(write_all(context, path(name)), kOk);
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  Settings settings;
  PrinterSettings printer;
  StructogramList program;
  LossDialogs dialogs;
  // Built from the members above it, so it has to stay declared after them.
  SmdContext context{program, settings, printer, {}, {}};
  std::filesystem::path dir_;

 private:
  Dialogs* previous_ = nullptr;
};

// Texts the standard attributes and the derivations stumble over.
const char* const kTexts[] = {"*", "", "a := \"x\", b", "Drucke(s, 1)", "return 1", "exit", "leave", "%",
                              "i := 1", "n step 2", "\tTab", "x\x01y\\z", "\x81\x94\xe1 \xfe", "endlos",
                              "3", "for i <- 1 to n", "TEXTEND", "(", "a)", "  blanks  "};
// A third has no finite decimal or binary form and 1e-7 is far smaller than the rest, which
// strains any conversion of a size.
const double kSizes[] = {1.0, 0.5, 1.0 / 3.0, 2.0, 1.5, 1e-7};

class NsdRandomRoundTrip : public NsdProgramTest {
 protected:
  // Seeded once per test and not per round, so the values of a later round depend on all draws
  // before it.
  std::mt19937 rng{7};
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

  // One list in four stays empty, the others get one to three lines. The old lines are freed first
  // because append_line only adds.
  void lines(TextLineList& list) {
    free_lines(list);
    const int count = pick(4) == 0 ? 0 : 1 + pick(3);
    for (int i = 0; i < count; ++i) ASSERT_TRUE(append_line(list, kTexts[pick(std::size(kTexts))]));
  }
  std::string name() { return std::string(kTexts[pick(std::size(kTexts))]).substr(0, 32); }

  // Every field of every symbol at random.
  void scramble(TreeNode* n) {
    // Only the record's contents change, never the links, so the tree keeps the shape the editor
    // gave it.
    StructObject& o = *n->object;
    if (pick(3) > 0) lines(o.text);
    o.size = kSizes[pick(std::size(kSizes))];
    o.rotated = pick(4) == 0;
    if (CallPart* call = o.call()) {
      call->name.assign(name());
      call->name_size = kSizes[pick(std::size(kSizes))];
      if (pick(2) == 0) lines(call->params);
    }
    if (RootPart* root = o.root()) {
      if (pick(2) == 0) root->name.assign(name());
      root->name_size = kSizes[pick(std::size(kSizes))];
      root->centred = pick(2) == 0;
      root->turned = pick(2) == 0;
      if (pick(2) == 0) lines(root->params);
    }
    if (CountedLoopPart* loop = o.counted()) {
      if (pick(3) > 0) lines(loop->text2);
      loop->size2 = kSizes[pick(std::size(kSizes))];
      loop->rotated2 = pick(3) == 0;
    }
    // Goes down into the columns but not along n's own siblings; the caller walks the list of
    // roots.
    for (TreeNode* h = n->first_column; h != nullptr; h = h->next_column) {
      for (TreeNode* c = h; c != nullptr; c = c->next) scramble(c);
    }
  }
};

TEST_F(NsdRandomRoundTrip, RandomProgramsComeBackByteForByte) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    OwnedTree clipboard;
    // The editor only binds references here, so it may be made before the list is initialised; its
    // first step() needs an active structogram.
    test::RandomEditor editor(seed, settings.symbol_defaults, program, clipboard);
    ASSERT_EQ(init_structogram_list(settings.symbol_defaults, program), kOk);
    for (int i = 0; i < 2000; ++i) {
      editor.step();
      editor.prune();
    }
    for (TreeNode* root = program.first; root != nullptr; root = root->next) scramble(root);
    program.program_name.assign(name());
    settings.THCENTER = pick(2) == 0;
    printer.gap_mm = kSizes[pick(std::size(kSizes))];

    // What SMD keeps of the program, and what comes back through NSD.
    save("RANDOM.SMD");
    // The expected bytes come from a program that has already been through SMD once. What SMD
    // itself cannot hold is gone by then and does not count as a loss of NSD.
    ASSERT_EQ(load_as_new(context, path("RANDOM.SMD")), kOk);
    const std::string smd = save("EXPECTED.SMD");
    // Two nearly empty programs would compare equal and prove nothing.
    ASSERT_GT(smd.size(), 3000u) << "the generator made no program worth the name";
    std::vector<std::string> files;
    int n = 0;
    for (const TreeNode* root = program.first; root != nullptr; root = root->next) {
      // Seed and running number, as in R3_0.NSD, keep the files of all rounds apart, since the
      // directory is only emptied in TearDown.
      const std::string file = "R" + std::to_string(seed) + "_" + std::to_string(n++) + ".NSD";
      ASSERT_EQ(write_nsd_file(context, root, path(file)), kOk);
      files.push_back(path(file));
    }
    ASSERT_EQ(import_nsd_files(context, files, true), kOk) << dialogs.told;
    EXPECT_EQ(save("BACK.SMD"), smd) << "seed " << seed;
    EXPECT_EQ(dialogs.told, "") << "seed " << seed;
    dialogs.told.clear();
    EXPECT_EQ(test::check_program(program), "");
  }
}

}  // namespace
}  // namespace tavo
