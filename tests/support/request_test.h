#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "support/canned_server.h"
#include "support/frame_test.h"

class QCoreApplication;

namespace diraraz {

// A fixture for calls to the game server that need no window.
class RequestTest : public FrameTest {
 private:
  std::shared_ptr<QCoreApplication> application_;

 protected:
  RequestTest();
  ~RequestTest() override;

  // Waits for the requests under way with the game's clock held, and then runs one frame.
  static void Settle();

  CannedServer server;
  std::vector<std::string> errors;  // The log's lines of that level.

 private:
  LogListener listener_;
};

}  // namespace diraraz
