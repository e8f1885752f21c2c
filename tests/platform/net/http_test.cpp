/*
 * Exercises the HTTP client against a bare TCP server on the loopback address, whose replies the
 * tests write by hand. A test starts a request with the handler keep, takes the connection with
 * Accept, replies with Answer or Send, and collects the one response with Outcome. PumpUntil moves
 * the sockets in real time, while RunFrame moves the game clock on which time-outs count. Replies
 * are only queued when written and leave as events are processed.
 */
#include "platform/net/http.h"

#include <optional>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/input_limits.h"
#include "platform/net/reachability.h"
#include "platform/scene/main_thread.h"
#include "support/frame_test.h"
#include "support/scoped_variable.h"

namespace diraraz {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The test plays the server itself, byte by byte.
class HttpTest : public FrameTest {
 protected:
  HttpTest() {
    if (!QCoreApplication::instance()) application_.emplace(argc_, argv_);
    server.setProxy(QNetworkProxy::NoProxy);
    // No port is given, so the system picks a free one, which the URL then reads back.
    server.listen(QHostAddress::LocalHost);
    url = fmt::format("http://127.0.0.1:{}/api", server.serverPort());
  }
  // Ends the run while the server, the handler and the list it fills still exist, as members are
  // destroyed only after this body.
  ~HttpTest() override { EndRun(); }

  // Lets real time pass, while the game's clock stands still. The bound only ends a hang.
  static bool PumpUntil(const std::function<bool()>& done) {
    for (const QDeadlineTimer deadline(120'000); !done() && !deadline.hasExpired();) {
      QCoreApplication::processEvents();
      QThread::usleep(200);
    }
    // Asks once more after the loop, so a condition with side effects, like the reading in Accept,
    // must still hold when repeated at once.
    return done();
  }

  // Takes the next connection, and gives its request once that ends as expected.
  std::string Accept(std::string_view ending = "\r\n\r\n") {
    if (!PumpUntil([this] { return server.hasPendingConnections(); }))
      throw std::runtime_error("No request came");
    peer = server.nextPendingConnection();
    std::string request;
    PumpUntil([&] { return (request += peer->readAll().toStdString()).ends_with(ending); });
    return request;
  }

  void Send(const std::string& bytes) { peer->write(QByteArray::fromStdString(bytes)); }

  void Answer(std::string_view status, std::string_view body) {
    Send(fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status,
                     body.size(), body));
  }

  // The response must be there one frame after the transfer stops being busy.
  HttpResponse Outcome() {
    EXPECT_TRUE(PumpUntil([] { return !Busy::Any(); }));
    RunFrame(0);
    EXPECT_EQ(responses.size(), 1u);
    // Empties the list, so that the next request of the same test again finds exactly one
    // response.
    return std::exchange(responses, {}).at(0);
  }

 private:
  int argc_ = 1;
  char name_[5] = "test";
  char* argv_[1] = {name_};
  // Stands after argc_ and argv_, which must outlive it, and before the server, whose sockets must
  // be gone before it is.
  std::optional<QCoreApplication> application_;

 protected:
  QTcpServer server;
  // Belongs to the server that accepted it, and is null until the first connection.
  QTcpSocket* peer = nullptr;
  std::string url;
  Owner owner;
  std::vector<HttpResponse> responses;
  Http::Handler keep = [this](const HttpResponse& response) { responses.push_back(response); };
};

TEST_F(HttpTest, PostsTheFormInOrderAndPastAnyProxy) {
  // A client that heeded this proxy would never reach the server. The variable for exceptions is
  // replaced too, lest one from the environment hide the mistake.
  const ScopedVariable proxy("http_proxy", "http://127.0.0.1:1");
  const ScopedVariable noExceptions("no_proxy", "");
  Http::Post(owner, url, {{"z", "a+b&c=あ"}, {"a", ""}}, keep);
  const std::string request = Accept("&a=");
  EXPECT_THAT(request, StartsWith("POST /api HTTP/1.1"));
  EXPECT_THAT(request, HasSubstr("application/x-www-form-urlencoded"));
  EXPECT_THAT(request, EndsWith("\r\n\r\nz=a%2Bb%26c%3D%E3%81%82&a="));

  // The length is given because the body holds a zero byte, at which a plain C string would end.
  const std::string body("\x91\0\xC0", 3);
  Answer("200 OK", body);
  const HttpResponse response = Outcome();
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, body);
}

TEST_F(HttpTest, EmptyAndLongFormsArriveWhole) {
  const std::string text(300'000, 'x');
  const std::pair<HttpForm, std::string> cases[] = {{{}, ""},
                                                    {{{"a", text + "."}}, "a=" + text + "."}};
  for (const auto& [form, body] : cases) {
    Http::Post(owner, url, form, keep);
    // Waits for the end of the header and the whole body together, 300,003 bytes of it in the long
    // case.
    EXPECT_TRUE(Accept("\r\n\r\n" + body).ends_with("\r\n\r\n" + body));
    Answer("200 OK", "");
    EXPECT_EQ(Outcome().error, "");
  }
}

TEST_F(HttpTest, FailuresCarryAnErrorText) {
  Http::Get(owner, url + "?a=%26", keep);
  EXPECT_THAT(Accept(), StartsWith("GET /api?a=%26 "));
  Answer("503 Service Unavailable", "later");
  const HttpResponse refused = Outcome();
  EXPECT_EQ(refused.status, 503);
  EXPECT_EQ(refused.error, "HTTP/1.1 503 Service Unavailable");

  Http::Get(owner, url, keep);
  Accept();
  // Promises nine bytes and sends four before closing, so the transfer must fail in spite of its
  // status 200.
  Send("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
  peer->disconnectFromHost();
  EXPECT_FALSE(Outcome().Ok());

  server.close();
  for (const std::string& address :
       {url, std::string("file:///etc/passwd"), std::string("/api"), std::string("http://")}) {
    Http::Get(owner, address, keep);
    // Even an address that cannot be fetched is not reported from inside the call, but in a later
    // frame.
    EXPECT_TRUE(responses.empty());
    EXPECT_FALSE(Outcome().Ok()) << address;
  }
}

TEST_F(HttpTest, AnUnansweredPostIsNotSentAgain) {
  Http::Post(owner, url, {{"buy", "1"}}, keep);
  Accept("buy=1");
  peer->disconnectFromHost();
  std::string repeated;
  PumpUntil([&] {
    if (server.hasPendingConnections()) peer = server.nextPendingConnection();
    repeated += peer->readAll().toStdString();
    // Stops at the first byte of a second request, or when the client has given up without one.
    return !Busy::Any() || !repeated.empty();
  });
  ASSERT_EQ(repeated, "");
  EXPECT_FALSE(Outcome().Ok());
}

TEST_F(HttpTest, ATimeOutCountsOnTheGameClock) {
  Http::Post(owner, url, {}, keep, 5);
  Accept();
  RunFrame(4.9);
  EXPECT_TRUE(Busy::Any());
  RunFrame(0.2);
  EXPECT_EQ(Outcome().error, "Request timeout");
}

TEST_F(HttpTest, OnlyAMinuteWithoutProgressFails) {
  Http::Get(owner, url, keep);
  Accept();
  RunFrame(Http::kStallSeconds - 1);
  // More than the sockets can hold, so that the client must have read some when all is written.
  Send("HTTP/1.1 200 OK\r\n\r\n" + std::string(kMaxBodyBytes, 'x'));
  PumpUntil([this] { return peer->bytesToWrite() == 0; });
  QCoreApplication::processEvents();
  // The reply has no length and stays open, so only the stall limit can end it. Both long frames
  // together exceed that limit, but the data between them started the count again; two more
  // seconds pass it.
  RunFrame(Http::kStallSeconds - 1);
  EXPECT_TRUE(Busy::Any());
  RunFrame(2);
  EXPECT_EQ(Outcome().error, "Request timeout");
}

TEST_F(HttpTest, ABodyBeyondTheLimitIsCutOff) {
  Http::Get(owner, url, keep);
  Accept();
  // One byte over, and with no length announced, so the limit must be applied to what actually
  // arrives.
  Send("HTTP/1.1 200 OK\r\n\r\n" + std::string(kMaxBodyBytes + 1, 'x'));
  EXPECT_EQ(Outcome().error, "The response is too long");
}

TEST_F(HttpTest, ARequestGoesOutButItsAnswerIsDroppedWithTheOwner) {
  Http::Get(owner, url, keep);
  // Dropped before the connection is accepted: the transfer still runs to its end, but the handler
  // is not called.
  owner.DropBound();
  Accept();
  Answer("200 OK", "");
  EXPECT_TRUE(PumpUntil([] { return !Busy::Any(); }));
  RunFrame();
  EXPECT_TRUE(responses.empty());
}

TEST_F(HttpTest, TheEndOfTheRunEndsTransfers) {
  Http::Get(owner, url, keep);
  Accept();
  EndRun();
  EXPECT_FALSE(Busy::Any());
  RunFrame();
  EXPECT_TRUE(responses.empty());
}

TEST(Reachability, LoopbackIsToldByTheHostAlone) {
  for (const char* url : {"http://localhost:80/", "http://127.0.0.2", "https://[::1]/a"}) {
    EXPECT_TRUE(IsLoopback(url)) << url;
  }
  // Loopback names that are only the start of a longer host, a user name before the @ or part of
  // the path do not count.
  for (const char* url : {"", "http://127.0.0.1.example", "http://localhost@a.example/127.0.0.1"}) {
    EXPECT_FALSE(IsLoopback(url)) << url;
  }
}

}  // namespace
}  // namespace diraraz
