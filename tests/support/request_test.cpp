/*
 * Lets requests to a canned server run on Qt's event loop without a window, keeping the log's
 * errors for the test to read.
 */
#include "support/request_test.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "platform/scene/main_thread.h"

namespace diraraz {
namespace {

std::shared_ptr<QCoreApplication> MakeApplication() {
  static int argc = 1;
  // Static, because `QCoreApplication` keeps references to its arguments for as long as it lives.
  static char name[] = "app-tests";
  static char* argv[] = {name, nullptr};
  // An application that already exists is used as it is and not owned.
  return QCoreApplication::instance() ? nullptr : std::make_shared<QCoreApplication>(argc, argv);
}

}  // namespace

RequestTest::RequestTest()
    : application_(MakeApplication()), listener_([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
      }) {}

// The app's state holds Qt objects, which have to go before the application does.
RequestTest::~RequestTest() { EndRun(); }

void RequestTest::Settle() {
  // Replies arrive through the event loop; after 30 seconds the wait ends even if some are
  // missing.
  for (const QDeadlineTimer patience(30'000); Busy::Any() && !patience.hasExpired();) {
    QCoreApplication::processEvents();
    QThread::usleep(200);
  }
  RunFrame(0);
}

}  // namespace diraraz
