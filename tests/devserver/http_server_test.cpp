/*
 * Posts requests through the game's own request code to a development server that the fixture
 * owns, and checks whether a decoded reply comes back. The constructor points the server URL
 * setting at that server before a test body runs. Succeeds then turns the asynchronous reply into
 * a yes or no for the tests.
 */
#include "devserver/http_server.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "platform/os/settings.h"
#include "server/mvc_request_extensions.h"
#include "support/request_test.h"
#include "support/test_server.h"

namespace diraraz {
namespace {

class HttpServerTest : public RequestTest {
 protected:
  HttpServerTest() { Settings::Override(kServerUrlSetting, devServer.Url()); }

  // The callback writes to a local by reference, so Settle has to finish the request before this
  // returns.
  static bool Succeeds(std::string url, const Form& form = {}) {
    bool succeeded = false;
    MvcRequestExtensions::Post<MessagePackObjectBase>(
        Owner::App(), std::move(url), form, [&](auto reply) { succeeded = reply.has_value(); });
    Settle();
    return succeeded;
  }

  TestServer devServer;
};

TEST_F(HttpServerTest, TakesFormsFromTheEmptyOneToALongOne) {
  EXPECT_TRUE(Succeeds(Url::General("GetGeneralList")));
  // Multi-byte text, form separators and a newline would come back changed if escaping went wrong
  // on either side.
  const std::string text = "あ &=+%\n" + std::string(100'000, 'x');
  EXPECT_TRUE(Succeeds(Url::History("InsertDefectReport"), Form().Add("a", "").Add("b", text)));
  EXPECT_EQ(devServer.Last("History/InsertDefectReport").Text("b"), text);
  EXPECT_FALSE(Succeeds(Url::User("NoSuchAction")));
}

TEST_F(HttpServerTest, DoesNotShareItsPort) {
  const int port = std::stoi(Split(devServer.Url(), ":").back());
  EXPECT_THROW(devserver::HttpServer(port, nullptr), std::runtime_error);
}

TEST_F(HttpServerTest, AScriptFailsItsActionAlone) {
  for (const Fault fault : kBadAnswers) {
    devServer.Script("Ad/InsertAdvertisingId", fault);
    EXPECT_FALSE(Succeeds(Url::Ad("InsertAdvertisingId"))) << static_cast<int>(fault);
    EXPECT_TRUE(Succeeds(Url::News("GetNews")));
  }
  devServer.Delay("Ad/InsertAdvertisingId", 0.02);
  // The action that failed a moment ago must answer again, only late.
  EXPECT_TRUE(Succeeds(Url::Ad("InsertAdvertisingId")));
}

}  // namespace
}  // namespace diraraz
