#pragma once
// The changed mark of a program: a flag that also counts every time a change
// is marked, so that an observer can tell that something changed since it
// last looked even when the flag was set already.
#include <cstdint>

namespace tavo {

class ChangeMark {
 public:
  ChangeMark& operator=(bool changed) {
    if (changed) ++count_;
    changed_ = changed;
    return *this;
  }
  operator bool() const { return changed_; }  // NOLINT(google-explicit-constructor): used as the flag
  // How often a change was marked so far.
  std::uint64_t count() const { return count_; }

 private:
  bool changed_ = false;
  std::uint64_t count_ = 0;
};

}  // namespace tavo
