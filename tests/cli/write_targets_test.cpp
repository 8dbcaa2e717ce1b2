// Every file tavo-cli writes, against every kind of target: a regular file
// is replaced only once the new one is complete (the old one kept as the
// backup), a link is followed, a device or FIFO is written as it is, and a
// dangling link, a directory or a FIFO without a reader is refused with a
// clear error while nothing changes. Write failures come from the
// TAVO_FAIL_WRITE knob, so that they also hold where the tests run as root.
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "support/write_targets.h"

namespace tavo::cli_test {
namespace {

using test::TargetKind;
using test::WriteTarget;

struct Writer {
  const char* name;
  std::string command;       // tavo-cli arguments in front of OUT
  std::string content_head;  // how the written content begins
  const char* refused_error; // the error a refused target gets, when the writer has its own
  bool asks = true;          // asks before overwriting a file and keeps its backup
};

std::vector<Writer> writers() {
  return {
      {"convert", "convert " + bin_file("BEISPIEL.SMD"), "PROGRAM Notenrechner\r\n", nullptr},
      {"source", "source " + bin_file("PASCAL.SMD") + " " + bin_file("PASCAL.SSD"), "PROGRAM", nullptr},
      {"print LASER", "print " + bin_file("BEISPIEL.SMD") + " " + bin_file("LASER.PRT"), "\x1B", "error 6703"},
      {"print PCX", "print " + bin_file("BEISPIEL.SMD") + " " + bin_file("PCX.PRT"), "\x0A\x05", "error 6703"},
      {"print TIFF", "print " + bin_file("BEISPIEL.SMD") + " " + bin_file("TIFF.PRT"), "II*", "error 6703"},
      {"render", "render " + bin_file("BEISPIEL.SMD"), "\x89PNG", nullptr, false},
      {"screen", "screen " + bin_file("BEISPIEL.SMD"), "\x89PNG", nullptr, false},
  };
}

// PNGs are written by libpng through the host's streams, not the DOS layer.
std::vector<Writer> dos_writers() {
  std::vector<Writer> all = writers();
  std::erase_if(all, [](const Writer& w) { return !w.asks; });
  return all;
}

// The error tavo-cli names for a refused kind of target.
std::string refusal(const Writer& w, TargetKind kind) {
  if (w.refused_error != nullptr) return w.refused_error;
  switch (kind) {
    case TargetKind::kDanglingLink: return "error 3: ";
    case TargetKind::kFifoWithoutReader: return "error 152: Laufwerk nicht bereit";
    default: return "error 5: Zugriff verweigert";
  }
}

void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }
std::string writer_test_name(const ::testing::TestParamInfo<Writer>& param) {
  std::string name = param.param.name;
  for (char& c : name) c = c == ' ' ? '_' : c;
  return name;
}

class EveryWriter : public CliTest, public ::testing::WithParamInterface<Writer> {};

TEST_P(EveryWriter, MeetsEveryKindOfTarget) {
  const Writer& w = GetParam();
  for (TargetKind kind : test::kAllTargetKinds) {
    const std::string what = std::string(w.name) + " to a " + test::target_kind_name(kind);
    WriteTarget target(dir_ / "ziel", "ziel.out", kind);
    if (!target.skip_reason().empty()) {
      std::printf("skipped %s: %s\n", what.c_str(), target.skip_reason().c_str());
      continue;
    }
    // --verbose shows the overwrite question the run answers itself.
    const CliRun r = run("--verbose " + w.command + " ziel/ziel.out");
    const bool backed_up = w.asks && (kind == TargetKind::kRegular || kind == TargetKind::kSymlink);
    const std::string content = target.expect_after(r.status == 0, backed_up ? "ziel.bak" : "");
    if (test::target_is_writable(kind)) {
      EXPECT_EQ(r.status, 0) << what << "\n" << r.err;
      if (kind != TargetKind::kDevice) {
        EXPECT_EQ(content.rfind(w.content_head, 0), 0u) << what;
      }
      // A device or FIFO is written without the overwrite question.
      EXPECT_EQ(r.err.find("existiert schon") == std::string::npos, !backed_up) << what << "\n" << r.err;
    } else {
      EXPECT_EQ(r.status, 1) << what;
      EXPECT_NE(r.err.find(refusal(w, kind)), std::string::npos) << what << "\n" << r.err;
    }
    std::filesystem::remove_all(dir_ / "ziel");
  }
}

INSTANTIATE_TEST_SUITE_P(Cli, EveryWriter, ::testing::ValuesIn(writers()),
                         writer_test_name);

// The writers of the DOS file layer, which TAVO_FAIL_WRITE reaches.
class EveryDosWriter : public EveryWriter {};

TEST_P(EveryDosWriter, KeepsTheOldFileWhenAWriteFails) {
  struct Knob {
    const char* value;
    const char* error;  // as tavo-cli reports it
  } knobs[] = {
      {"ENOSPC", "error 101: "},
      {"EROFS", "error 150: "},
      {"EACCES", "error 5: "},
      {"ENOSPC:1000", "error 101: "},  // a disk that fills up during the write
  };
  const Writer& w = GetParam();
  for (const Knob& k : knobs) {
    const std::string what = std::string(w.name) + " with TAVO_FAIL_WRITE=" + k.value;
    std::filesystem::create_directories(dir_ / "ziel");
    put("ziel/ziel.out", "old\r\n");
    const CliRun r =
        run_program("/usr/bin/env", std::string("TAVO_FAIL_WRITE=") + k.value + " " + bin_file("tavo-cli") + " " +
                                        w.command + " ziel/ziel.out");
    EXPECT_EQ(r.status, 1) << what;
    EXPECT_NE(r.err.find(k.error), std::string::npos) << what << "\n" << r.err;
    EXPECT_EQ(get("ziel/ziel.out"), "old\r\n") << what;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "ziel"), {}), 1) << what << ": no backup, no leftover";
    std::filesystem::remove_all(dir_ / "ziel");
  }
}

INSTANTIATE_TEST_SUITE_P(Cli, EveryDosWriter, ::testing::ValuesIn(dos_writers()),
                         writer_test_name);

TEST_F(CliTest, AnImageJobWithoutMemoryLeavesTheOldFile) {
  // A structogram too large for the print field that a small heap allows.
  std::string big = "PROGRAM Gross\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\n";
  for (int i = 0; i < 400; ++i) {
    std::string text;
    for (int k = 0; k < 3; ++k) text += "Anweisung " + std::to_string(i) + " mit einem langen Text ";
    big += "ANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\n" + text + "\r\nTEXTEND\r\nATTR_END\r\n";
  }
  put("BIG.SMD", big + "END\r\n\r\n");
  for (const char* printer : {"PCX.PRT", "TIFF.PRT"}) {
    for (const bool existing : {false, true}) {
      std::filesystem::create_directories(dir_ / "ziel");
      if (existing) put("ziel/bild.out", "old\r\n");
      const CliRun r = run("--heap 102000 print BIG.SMD " + bin_file(printer) + " ziel/bild.out");
      EXPECT_NE(r.err.find("error 1004"), std::string::npos) << printer << "\n" << r.err;
      EXPECT_EQ(r.status, 1) << printer;
      EXPECT_EQ(exists("ziel/bild.out"), existing) << printer;
      if (existing) {
        EXPECT_TRUE(get("ziel/bild.out") == "old\r\n") << printer;
      }
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "ziel"), {}), existing ? 1 : 0) << printer;
      std::filesystem::remove_all(dir_ / "ziel");
    }
  }
}

}  // namespace
}  // namespace tavo::cli_test
