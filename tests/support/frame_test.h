#pragma once

#include <gtest/gtest.h>

#include "platform/scene/frame_loop.h"

namespace diraraz {

// A fixture for code that needs frames or `AppState` but no window.
class FrameTest : public testing::Test {
 protected:
  ~FrameTest() override { EndRun(); }

  static void RunFor(double seconds) {
    for (double passed = 0; passed < seconds; passed += kFrameSeconds) RunFrame();
  }
};

}  // namespace diraraz
