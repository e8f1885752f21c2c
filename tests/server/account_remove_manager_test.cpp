/*
 * Opens the account removal screen while a deletion is pending and looks at what its login check
 * does to the stored state, where 1 is pending and 2 is completed. The server already counts the
 * deletion of "me" as complete, so an answered check moves 1 to 2, while a failed one must leave
 * it.
 */
#include "foundation/save/save_data.h"
#include "server/server_screens_test.h"

namespace diraraz {
namespace {

constexpr char kLogin[] = "User/NewLogin";

class AccountRemoveManagerTest : public ServerScreensTest {
 protected:
  AccountRemoveManagerTest() {
    SaveData::AccountDeleteRequest.Set(1);
    server.CompleteDeletion("me");
  }
};

TEST_F(AccountRemoveManagerTest, AsksAboutTheIdForWhichTheDeletionWasRequested) {
  SaveData::AccountRemoveRequestGenerateId.Set("earlier");
  Load(SceneName::AccountRemove);
  EXPECT_EQ(server.Last(kLogin).Text("generate_id"), "earlier");
  EXPECT_TRUE(app.Sees("アカウント削除申請中です。"));
}

TEST_F(AccountRemoveManagerTest, AFailedOrUnansweredCheckLeavesTheDeletionPending) {
  app.AllowError(kLogin);
  for (const Fault fault : kBadAnswers) {
    server.Script(kLogin, fault);
    Load(SceneName::AccountRemove);
  }
  Stall(kLogin, [&] { Load(SceneName::AccountRemove); });
  app.Wait(10.5);
  Resume(kLogin);

  // The one beyond the bad answers is the stalled check, given up during the wait. Its late answer
  // must not turn 1 into 2.
  EXPECT_EQ(app.TimesLogged(kLogin), std::ssize(kBadAnswers) + 1);
  EXPECT_TRUE(app.Sees("アカウント削除申請中です。"));
  EXPECT_EQ(SaveData::AccountDeleteRequest.Get(), 1);
}

TEST_F(AccountRemoveManagerTest, TheCompletionIsStoredEvenAfterTheSceneHasGone) {
  Stall(kLogin, [&] { Load(SceneName::AccountRemove); });
  Load(SceneName::Title);
  Resume(kLogin);
  EXPECT_EQ(SaveData::AccountDeleteRequest.Get(), 2);
}

}  // namespace
}  // namespace diraraz
