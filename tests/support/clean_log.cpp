// Every test starts with the log as a new process has it, so that a case passes alike when it runs
// alone and when it runs after others in the same process.
#include <gtest/gtest.h>

#include "base/log.h"

namespace diraraz {
namespace {

class CleanLog : public testing::EmptyTestEventListener {
  // Before the fixture is made.
  void OnTestStart(const testing::TestInfo&) override { ResetLogForTesting(); }
};

const bool installed = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new CleanLog);
  return true;
}();

}  // namespace
}  // namespace diraraz
