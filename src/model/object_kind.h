#pragma once
#include <cstdint>
#include <string_view>

namespace tavo {

// The kind of a symbol; one unsigned byte, codes 0 to 12.
enum class ObjectKind : std::uint8_t {
  Undefined = 0,
  Root = 1,
  Statement = 2,
  ProcedureCall = 3,
  Exit = 4,
  PreTestLoop = 5,
  PostTestLoop = 6,
  CountedLoop = 7,
  SimpleAlternative = 8,
  MultipleAlternative = 9,
  Parallel = 10,
  IfBranchLabel = 11,
  CaseBranchLabel = 12,
};

inline constexpr int kObjectKindCount = 13;

constexpr bool is_valid_kind(int code) { return code >= 0 && code < kObjectKindCount; }
constexpr bool is_branch_label(ObjectKind k) {
  return k == ObjectKind::IfBranchLabel || k == ObjectKind::CaseBranchLabel;
}
constexpr bool is_loop(ObjectKind k) {
  return k == ObjectKind::PreTestLoop || k == ObjectKind::PostTestLoop || k == ObjectKind::CountedLoop;
}
constexpr bool has_column_table(ObjectKind k) {
  return k == ObjectKind::MultipleAlternative || k == ObjectKind::Parallel;
}
constexpr bool has_call_name(ObjectKind k) { return k == ObjectKind::ProcedureCall || k == ObjectKind::Exit; }

// The name the program shows for a kind ("Anweisung", ...); "???unbekannt???"
// for a code outside 0 to 12.
std::string_view kind_display_name(int code);

}  // namespace tavo
