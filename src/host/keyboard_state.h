// The physical state of the keys the speech service polls for its hot keys.
#pragma once

namespace relvo::host {

enum class Key { kAlt, kCtrl, kShift, k1, k2, k3, k4, k5, k6, k7, kPageUp, kPageDown };

class KeyboardState {
 public:
  virtual ~KeyboardState() = default;
  virtual bool IsDown(Key key) const = 0;
};

// For a process with no desktop to read keys from: nothing is ever down.
class NoKeyboard : public KeyboardState {
 public:
  bool IsDown(Key) const override { return false; }
};

}  // namespace relvo::host
