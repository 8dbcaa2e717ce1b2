/*
 * Plays the user from a queue of keys filled before the logic runs. Showing a screen only replaces
 * `last`; its text is kept when a key is asked for, and `saw` searches these texts. A screen
 * replaced before the next key is therefore never found.
 */
#pragma once
// A console for the installer's logic: keys from a list, every shown screen kept.
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "console.h"
#include "text_screen.h"

namespace tavo::installer {

class ScriptedConsole : public Console {
 public:
  std::deque<Key> keys;
  TextScreen last{};
  int programs = 0;
  std::vector<std::string> screens_at_keys;  // the screen each time a key was read

  bool saw(const std::string& text) const {
    for (const auto& screen : screens_at_keys) {
      if (screen.find(text) != std::string::npos) return true;
    }
    return false;
  }

  void show(const TextScreen& screen) override { last = screen; }
  Key read_key() override {
    // Saved before the queue is checked, so the screen that ran out of keys is kept too. The
    // exception ends a dialogue that would otherwise wait forever.
    screens_at_keys.push_back(all_text());
    if (keys.empty()) throw std::runtime_error("the script has no further key for: " + all_text());
    const Key key = keys.front();
    keys.pop_front();
    return key;
  }
  void pause_ms(int) override {}
  void before_program() override { ++programs; }

  void type(const std::string& text) {
    // The cast keeps bytes above 0x7F positive: 0x84 arrives as 132.
    for (const char c : text) keys.push_back({static_cast<unsigned char>(c), 0});
  }
  void enter() { keys.push_back({kEnter, 28}); }
  void right() { keys.push_back({0, kScanRight}); }
  void left() { keys.push_back({0, kScanLeft}); }
  void extended(std::uint8_t scan) { keys.push_back({0, scan}); }

  std::string all_text() const {
    std::string out;
    for (int row = 1; row <= kRows; ++row) out += row_text(last, row) + "\n";
    return out;
  }
};

}  // namespace tavo::installer
