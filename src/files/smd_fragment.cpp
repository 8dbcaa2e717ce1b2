#include "files/smd_fragment.h"

#include "files/smd_keywords.h"
#include "files/smd_reader.h"
#include "files/smd_writer.h"

namespace tavo {

namespace {

// The symbol whose first column can hold `chain` as it is.
ObjectKind wrapper_kind(const TreeNode* chain) {
  switch (chain->kind()) {
    case ObjectKind::IfBranchLabel: return ObjectKind::SimpleAlternative;
    case ObjectKind::CaseBranchLabel: return ObjectKind::MultipleAlternative;
    default: return ObjectKind::Parallel;
  }
}

}  // namespace

ErrorCode write_fragment(const SymbolDefaults& defaults, DosTextWriter& out, const TreeNode* chain) {
  if (chain == nullptr) return kOk;
  TreeNode* wrapper = nullptr;
  if (ErrorCode e = create_object(defaults, wrapper_kind(chain), wrapper); e != kOk) return e;
  OwnedTree owned(wrapper);
  // The wrapper shows the chain as its only column while it is written; the
  // writer only reads through it.
  TreeNode* own_columns = wrapper->first_column;
  wrapper->first_column = const_cast<TreeNode*>(chain);
  const ErrorCode e = write_statements(out, wrapper);
  wrapper->first_column = own_columns;
  out.write_line(smd::kEnd);
  return e;
}

ErrorCode read_fragment(SmdContext& context, DosTextReader& in, OwnedTree& chain) {
  chain.reset();
  const SymbolDefaults& d = context.settings.symbol_defaults;
  TreeNode* root = nullptr;
  if (ErrorCode e = create_object(d, ObjectKind::Root, root); e != kOk) return e;
  OwnedTree owned(root);
  SmdLineReader reader(in);
  TreeNode* cursor = root->first_column;
  // Depth 0: the wrapper's column stands where the chain stood.
  if (ErrorCode e = read_sequence(reader, context, cursor, 0); e != kOk) return e;
  const TreeNode* wrapper = root->first_column;
  if (wrapper == nullptr || wrapper->first_column == nullptr) return kOk;
  switch (wrapper->kind()) {
    case ObjectKind::SimpleAlternative:
    case ObjectKind::MultipleAlternative:
    case ObjectKind::Parallel: break;
    default: return kOk;
  }
  TreeNode* copy = nullptr;
  if (ErrorCode e = copy_sequence(d, wrapper->first_column, copy); e != kOk) return e;
  chain.reset(copy);
  return kOk;
}

}  // namespace tavo
