// Key state set by a test.
#pragma once

#include <set>

#include "host/keyboard_state.h"

namespace relvo::host::testing {

class ScriptedKeyboard : public KeyboardState {
 public:
  bool IsDown(Key key) const override { return down_.contains(key); }
  void Press(std::initializer_list<Key> keys) { down_.insert(keys); }
  void ReleaseAll() { down_.clear(); }

 private:
  std::set<Key> down_;
};

}  // namespace relvo::host::testing
