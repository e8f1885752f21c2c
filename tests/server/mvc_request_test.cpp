/*
 * Sends requests through `MvcRequestExtensions` and checks the form on the wire, the decoding of
 * the reply and the handling of failures. A reply is an array that starts with an error; nil or an
 * empty text there means success. Callers receive either a record or nothing, while the reason for
 * a failure goes to the log. The last test leaves requests aside and builds addresses from the
 * settings.
 */
#include <gmock/gmock.h>

#include "base/hex.h"
#include "platform/net/reachability.h"
#include "platform/os/settings.h"
#include "server/mvc_request_extensions.h"
#include "server/rest_data.h"
#include "support/request_test.h"

namespace diraraz {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr char kPath[] = "/Android/News/Count";

struct CountJson : MessagePackObjectBase {
  int count = 0;
  RestData restData;

  // Fixes the order on the wire. `restData` is left out because it is not part of the reply; it
  // serves to count down the durations in it.
  static void Fields(auto& self, auto&& visit) { visit(self.error, self.count); }
};

class MvcRequestTest : public RequestTest {
 protected:
  void Post(const Form& form = {}, int timeout = 0) {
    MvcRequestExtensions::Post<CountJson>(
        owner, Url::News("Count"), form, [this](auto reply) { replies.push_back(reply); }, timeout);
  }

  Owner owner;
  std::vector<std::optional<CountJson>> replies;
};

TEST_F(MvcRequestTest, SendsTheFieldsInOrderAndDeliversTheRecordLater) {
  // An array of three: an empty error, 7, and a text for which the record has no member. The
  // surplus must not harm the decoding.
  server.Answer(kPath, FromHex("93 A0 07 A1 78"));
  Post(Form::ToForm({"z", "あ &"}).Add("a", -1).Platform());
  // Even an answer that is ready must not reach the handler inside the call, so that the caller
  // can finish first.
  EXPECT_THAT(replies, IsEmpty());
  Settle();

  // A space becomes %20 and an ampersand %26, or the value would break up the form.
  EXPECT_THAT(server.Requests(),
              ElementsAre("/Android/News/Count z=%E3%81%82%20%26&a=-1&platform=0"));
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].value().count, 7);
  EXPECT_THAT(errors, IsEmpty());
  // Names and values come in pairs, so a list of odd length is refused.
  EXPECT_THROW(Form::ToForm({"name"}), std::invalid_argument);
}

TEST_F(MvcRequestTest, EveryFailureIsLoggedWithoutTheFormAndArrivesAsNothing) {
  const struct {
    std::string body;
    int status;
    std::string logged;
  } cases[] = {
      {FromHex("92 C0 07"), 500, "\nResponseCode:500\n"},
      {"<html></html>", 200, "\nError:The reply cannot be read"},
      {"", 200, "\nError:The reply cannot be read"},
      {FromHex("92 C0"), 200, "\nError:The reply cannot be read"},
      {FromHex("92 C0 A1 37"), 200, "\nError:The reply cannot be read"},
      {FromHex("C0"), 200, "\nError:The reply is nil"},
      {FromHex("92 A2 6E 6F 07"), 200, "\nError:no\nTime:"},
  };
  // A case must produce one empty reply and one log entry. The exchanges empty both lists for the
  // next case.
  for (const auto& [body, status, logged] : cases) {
    SCOPED_TRACE(ToHex(body));
    server.Answer(kPath, body, status);
    Post(Form().Add("generate_id", "secret"));
    Settle();
    EXPECT_THAT(std::exchange(replies, {}), ElementsAre(Eq(std::nullopt)));
    EXPECT_THAT(std::exchange(errors, {}),
                ElementsAre(AllOf(StartsWith(Url::News("Count")), HasSubstr(logged),
                                  Not(HasSubstr("secret")))));
  }
  // One request for a case: a failure is not tried again.
  EXPECT_EQ(server.Requests().size(), std::size(cases));
}

TEST_F(MvcRequestTest, ASilentServerIsGivenUpAtTheTimeOut) {
  Post({}, 1);
  // The time-out is 1 second: at 0.9 the request still waits, at 1.1 it has been given up.
  RunFor(0.9);
  EXPECT_THAT(replies, IsEmpty());
  RunFor(0.2);
  Settle();
  EXPECT_THAT(replies, ElementsAre(Eq(std::nullopt)));
}

TEST_F(MvcRequestTest, WithoutANetworkItFailsAtOnceAndSendsNothing) {
  Reachability::Override(NetworkReachability::NotReachable);
  Post();
  // Checked without settling: here the handler has run before the call returned, unlike with a
  // reply from the server.
  EXPECT_THAT(replies, ElementsAre(Eq(std::nullopt)));
  EXPECT_THAT(errors, ElementsAre(HasSubstr("Error:インターネットに接続していません")));
  Settle();
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(MvcRequestTest, TheRequestOutlivesItsOwnerButTheHandlerDoesNot) {
  server.Answer(kPath, "", 500);
  Post();
  // Drops the handler while the request is under way. The request still arrives and its failure is
  // still logged.
  owner.DropBound();
  Settle();
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_THAT(replies, IsEmpty());
}

// Writes through the pointer once the reply is there, so the target must live until then.
Routine FetchInto(std::optional<CountJson>* reply) {
  *reply = co_await MvcRequestExtensions::Fetch<CountJson>(Url::News("Count"),
                                                           Form::Player().Add("page", 2));
}

TEST_F(MvcRequestTest, ARoutineAwaitsAReplyWhoseDurationsCountFromItsArrival) {
  server.Answer(kPath, FromHex("92 C0 1E"));
  std::optional<CountJson> reply;
  // Puts 5 seconds on the clock before the request, which must not be taken off the durations.
  RunFrame(5);
  StartRoutine(owner, FetchInto(&reply));
  Settle();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->count, 30);

  const double arrival = Time::Unscaled();
  RunFor(10);
  // About 20 of 30 seconds are left. A duration of 9 is over after 10 seconds, and neither it nor
  // a negative one gives less than 0.
  EXPECT_NEAR(reply->restData.GetRest(30), 30 - (Time::Unscaled() - arrival), 0.001);
  EXPECT_EQ(reply->restData.GetRest(9), 0);
  EXPECT_EQ(reply->restData.GetRest(-5), 0);
}

using UrlTest = FrameTest;

TEST_F(UrlTest, FollowsTheSettings) {
  EXPECT_EQ(Url::General("GetGeneralList"), "http://127.0.0.1:8470/Android/General/GetGeneralList");
  // In the hub's test mode the number of the room makes no difference.
  EXPECT_EQ(Url::RoomHub(12), "127.0.0.1");
  EXPECT_EQ(Url::RoomHubPort(), 50051);

  Settings::Override("server/test_mode", "true");
  Settings::Override("server/test_url", "https://test.example");
  Settings::Override("hub/test_mode", "false");
  Settings::Override("hub/prefix", "room");
  Settings::Override("hub/domain", "hub.example");
  EXPECT_EQ(Url::MvcUrl(), "https://test.example/Android");
  // Outside the test mode the name is put together from the prefix, the number, a dot and the
  // domain.
  EXPECT_EQ(Url::RoomHub(12), "room12.hub.example");
}

}  // namespace
}  // namespace diraraz
