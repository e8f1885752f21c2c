/*
 * Opens the legal text from the title and checks when it is fetched and when it is kept. A reply
 * that could be read is held for the rest of the run, across scenes, even if it had no text; a
 * failed request is not, so the next opening asks again.
 */
#include <gmock/gmock.h>

#include "platform/net/http.h"
#include "platform/os/device.h"
#include "server/server_screens_test.h"
#include "support/wire.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr char kGetLegalText[] = "Online/GetLegalText";

class LegalTextDialogTest : public ServerScreensTest {
 protected:
  // Whether opening the dialog shows `text`. What it shows is closed again.
  bool Shows(std::string_view text) {
    app.TapAndSettle("legal");
    const bool shown = app.Sees(text);
    app.TapAndSettle("閉じる");
    return shown;
  }
};

TEST_F(LegalTextDialogTest, ShowsTheFirstRowOneAndFetchesItOnceARun) {
  // A row of another id and a nil one come first, and a second row of id 1 last, so neither
  // position alone finds the text. The markup is gone from what is shown.
  const Wire rows{Wire{2, "other"}, kNil, Wire{1, "<b>the</b> terms"}, Wire{1, "later"}};
  server.Answer(kGetLegalText, Wire{kNil, rows}.bytes);
  EXPECT_TRUE(Shows("the terms"));
  Load(SceneName::Title);
  EXPECT_TRUE(Shows("the terms"));

  EXPECT_EQ(server.Count(kGetLegalText), 1);
  EXPECT_THAT(server.Last(kGetLegalText).fields,
              ElementsAre(Pair("generate_id", "me"), Pair("platform", "0"),
                          Pair("ver", Device::AppVersion())));
}

TEST_F(LegalTextDialogTest, AFailureIsTriedAgainButAReplyWithoutTheTextIsNot) {
  app.AllowError(kGetLegalText);
  for (const Fault fault : kBadAnswers) {
    server.Script(kGetLegalText, fault);
    EXPECT_TRUE(Shows("通信エラー"));
  }
  // Without an id the error appears but no request is sent, which is why the count below does not
  // grow.
  UserCustom::SetGenerateId("");
  EXPECT_TRUE(Shows("通信エラー"));
  EXPECT_EQ(server.Count(kGetLegalText), std::ssize(kBadAnswers));

  UserCustom::SetGenerateId("me");
  server.Answer(kGetLegalText, Wire{kNil, kNil}.bytes);
  EXPECT_TRUE(Shows("通信エラー"));
  EXPECT_TRUE(Shows("通信エラー"));
  // Two openings add one request: the nil list was a valid reply and is remembered as having no
  // text.
  EXPECT_EQ(server.Count(kGetLegalText), std::ssize(kBadAnswers) + 1);
}

TEST_F(LegalTextDialogTest, ASilentServerDoesNotKeepThePlayerForEver) {
  app.AllowError(kGetLegalText);
  Stall(kGetLegalText, [&] { app.Tap("legal"); });
  // The waiting dialog blocks the buttons behind it, so it has to end by itself.
  EXPECT_FALSE(app.CanTap("takeover"));
  // Longer frames get through the waiting time with fewer of them.
  app.SetFrameLength(0.1);
  app.WaitFor("通信エラー", 2 * Http::kStallSeconds);
  app.Tap("閉じる");
  app.Tap("takeover");
}

TEST_F(LegalTextDialogTest, AReplyThatOutlastsTheSceneIsHeld) {
  Stall(kGetLegalText, [&] { app.Tap("legal"); });
  Load(SceneName::Title);
  Resume(kGetLegalText);
  // The title must not be covered by a dialog opened in the scene before, yet the text is there
  // for the next opening without another request.
  EXPECT_FALSE(app.Sees("第１条"));
  EXPECT_TRUE(Shows("第１条"));
  EXPECT_EQ(server.Count(kGetLegalText), 1);
}

}  // namespace
}  // namespace diraraz
