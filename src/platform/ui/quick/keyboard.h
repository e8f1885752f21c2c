#pragma once

#include <QKeyEvent>

namespace diraraz::ui {

// What the window tells the keys (../keys.h), which are carried out in ../keys.cpp.
class Keyboard {
 public:
  // A key that nothing with Qt's focus has taken.
  static void KeyPressed(const QKeyEvent& event);

  // A press or a turn of the wheel of the real pointer, which takes the ring away.
  static void PointerUsed();
};

}  // namespace diraraz::ui
