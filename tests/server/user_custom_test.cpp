/*
 * Checks the user requests by the exact text the canned server receives, the id that ends up
 * stored and the errors collected. Each test scripts its reply, makes the call and settles before
 * it looks at the outcome. The version comparison at the end needs no server.
 */
#include "server/user_custom.h"

#include <gmock/gmock.h>

#include "base/hex.h"
#include "base/text.h"
#include "platform/os/device.h"
#include "server/application_extensions.h"
#include "support/request_test.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kRegister[] = "/Android/User/Register";

// The row of the player "id7", registered at the start of 2020, whose account has been deleted.
const std::string kUserReply = FromHex(
    "92 C0 9D 00 A3 69 64 37 C0 C0 A1 41 C0 D6 FF 5E 0B E1 00 D6 FF 00 00 00 00 "
    "D6 FF 00 00 00 00 D6 FF 00 00 00 00 C0 C0 02");

// The tail that registering and logging in share, in the order the fields are sent. The model is
// encoded here because the requests are compared literally.
std::string AppFields() {
  return "&app_ver=" + Device::AppVersion() + "&model=" + PercentEncode(Device::Model());
}

using UserCustomTest = RequestTest;

TEST_F(UserCustomTest, RegisteringStoresTheIdBeforeTheHandlerRuns) {
  server.Answer(kRegister, kUserReply);
  std::string storedId;
  UserDto user;
  UserCustom::Register(Owner::App(), [&](const UserMpo& reply) {
    // Read inside the handler, since a look after Settle could not tell whether the id was stored
    // before or after it ran.
    storedId = UserCustom::GenerateId();
    user = *reply.User;
  });
  Settle();

  EXPECT_THAT(server.Requests(),
              ElementsAre("/Android/User/Register language=" + Device::Language() + AppFields()));
  EXPECT_EQ(storedId, "id7");
  EXPECT_EQ(user.name, "A");
  EXPECT_EQ(user.insert_datetime, DateTime(2020, 1, 1));
  EXPECT_EQ(user.account_status, UserDto::kDeletionDone);
}

TEST_F(UserCustomTest, TheIdIsKeptEvenWhenTheCallerIsGone) {
  server.Answer(kRegister, kUserReply);
  // The temporary owner is gone when this statement ends, so the handler must not run. Storing the
  // id does not depend on it.
  UserCustom::Register(Owner(), [](const UserMpo&) { ADD_FAILURE(); });
  Settle();
  EXPECT_EQ(UserCustom::GenerateId(), "id7");
}

TEST_F(UserCustomTest, ARegistrationWithoutAnIdEndsSilently) {
  // The replies lead, in this order, to the three errors below, and none of them may reach the
  // handler.
  for (const char* reply : {"92 C0 C0", "92 C0 92 00 A0", "91 A1 78"}) {
    server.Answer(kRegister, FromHex(reply));
    UserCustom::Register(Owner::App(), [](const UserMpo&) { ADD_FAILURE(); });
    Settle();
  }
  EXPECT_FALSE(UserCustom::IsRegistered());
  EXPECT_THAT(errors, ElementsAre("ユーザーデータが取得できませんでした",
                                  "generate_idが取得できませんでした", HasSubstr("Error:x")));
}

TEST_F(UserCustomTest, LaterCallsSendTheStoredIdUnlessGivenAnother) {
  server.Answer("/Android/User/NewLogin", kUserReply);
  server.Answer("/Android/User/UpdateUserReferrer", FromHex("91 C0"));
  UserCustom::SetGenerateId("mine");
  UserCustom::NewLogin(Owner::App(), nullptr);
  Settle();
  // The id given here serves this request alone, as the next call goes back to the stored one.
  UserCustom::NewLogin(Owner::App(), nullptr, 10, "other");
  Settle();
  UserCustom::UpdateUserReferrer("friend");
  Settle();

  EXPECT_THAT(server.Requests(),
              ElementsAre("/Android/User/NewLogin generate_id=mine" + AppFields(),
                          "/Android/User/NewLogin generate_id=other" + AppFields(),
                          "/Android/User/UpdateUserReferrer generate_id=mine&referrer=friend"));
  // The login replies name id7, but a login must not overwrite the stored id.
  EXPECT_EQ(UserCustom::GenerateId(), "mine");
}

TEST(CompareVersionTest, ComparesNumbersAndThenLengths) {
  // The first differing number decides: 1.10 beats 1.9, and "2.x" beats "1.y" without its second
  // part being read. If all shared parts agree, the longer text wins, so "1.2" against "1.2.0" is
  // -1. A part that is reached but is no number gives -2, as do the empty one in "1." and
  // 2147483648, one more than a signed 32-bit integer holds.
  const struct {
    const char* target;
    const char* compare;
    int result;
  } cases[] = {{"1.10", "1.9", 1}, {"1.2", "1.2.0", -1}, {"1.2.0", "1.2", 1},    {"1.2", "1.2", 0},
               {"1.x", "1.2", -2}, {"2.x", "1.y", 1},    {"1.", "1.0", -2},      {"", "", 0},
               {"", "1.0", -1},    {"x", "", 1},         {"1", "2147483648", -2}};
  for (const auto& [target, compare, result] : cases) {
    EXPECT_EQ(ApplicationExtensions::CompareVersion(target, compare), result)
        << target << " against " << compare;
  }
}

}  // namespace
}  // namespace diraraz
