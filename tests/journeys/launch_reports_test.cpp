/*
 * Starts the app, restarts it once, and tells the reports sent at each start from those sent only
 * once.
 */
#include <gtest/gtest.h>

#include "platform/sdk/local/sdk_journal.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

TEST(LaunchReports, TheOnceOnlyOnesAreNotRepeatedAndTheBannerAppears) {
  TestServer server;
  Driver app({.launch = server.Launch()});
  for (const int start : {1, 2}) {
    if (start == 2) app.Restart();
    ReachQuietTitle(app);
    app.WaitFor("広告");
    // Counts run on across the restart: a report made at each start reads 1 and then 2, the same
    // as start.
    EXPECT_EQ(server.Count("Ad/GetAdList"), start);
    EXPECT_EQ(server.Count("Ad/InsertAdvertisingId"), 1);
    EXPECT_EQ(server.Count("InstallReferrer/InsertInstallReferrer"), 1);
    EXPECT_EQ(app.TimesLogged("eventName = first_open"), 1);
    EXPECT_EQ(app.TimesLogged("eventName = app_open"), start);
    EXPECT_EQ(app.TimesLogged("title:Title"), start);
    EXPECT_EQ(SdkJournal::Count("analytics fetch"), 1);
  }
}

}  // namespace
}  // namespace diraraz
