/*
 * Has the news dialog decide whether to open, then reads from the screen what it lists. News that
 * are not for this version or lack a title or body are dropped; if any of the rest is unread, the
 * dialog opens with all of them, the read ones included. Closing it marks the listed ones as read,
 * so the same list does not open it again.
 */
#include <gmock/gmock.h>

#include "foundation/save/save_data.h"
#include "platform/os/device.h"
#include "server/server_screens_test.h"
#include "support/sight.h"
#include "support/wire.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr char kGetNews[] = "News/GetNews";

Wire News(int id, const std::string& minVersion = "", const std::string& maxVersion = "") {
  return {id, 0, "title " + std::to_string(id), "body", "", minVersion, maxVersion};
}

class NewsDialogTest : public ServerScreensTest {
 protected:
  bool Check() {
    std::optional<bool> opened;
    ServerScreens::Instance()->news.Check([&](bool result) { opened = result; });
    app.Settle();
    // The result and the screen must agree. If the handler was not called, value() throws and the
    // test fails.
    EXPECT_EQ(app.Sees("お知らせ"), opened.value());
    return *opened;
  }
  bool Check(const Wire& list) {
    server.Answer(kGetNews, Wire{kNil, list}.bytes);
    return Check();
  }

  // From the top down.
  static std::vector<int> Listed() {
    std::map<float, int, std::greater<>> byHeight;
    for (const ui::Node& label : sight::WithName("titleText")) {
      const std::string text = ui::Label(label).Text();
      byHeight[label.CanvasPosition().y] = std::stoi(text.substr(text.find_first_of("0123456789")));
    }
    std::vector<int> ids;
    for (const auto& [y, id] : byHeight) ids.push_back(id);
    return ids;
  }
};

TEST_F(NewsDialogTest, ListsWhatIsMeantForThisVersionWhileAnyOfItIsUnread) {
  const std::string version = Device::AppVersion();
  // Both limits include the version itself, so 9 and 7 stay, and the unreadable "x" of 5 is no
  // limit. 1 is for later versions and 2 for earlier ones; 3 has an empty title and 4 no body.
  const Wire list{News(5, "x"),           kNil,
                  News(9, "", version),   News(7, version),
                  News(1, "99"),          News(2, "", "1"),
                  Wire{3, 0, "", "body"}, Wire{4, 0, "title 4", kNil}};
  SaveData::SetNewsWatch(9);

  ASSERT_TRUE(Check(list));
  EXPECT_THAT(server.Last(kGetNews).fields, ElementsAre(Pair("generate_id", "me")));
  EXPECT_THAT(Listed(), ElementsAre(9, 7, 5));
  // Being on the screen is not enough to count as read while the dialog is still open.
  EXPECT_FALSE(SaveData::GetNewsWatch(7));
  app.PressEscape();
  app.Settle();
  // What was left out must stay unread, or it would be missed once it fits the version.
  for (const int id : {1, 2, 3, 4}) EXPECT_FALSE(SaveData::GetNewsWatch(id));

  EXPECT_FALSE(Check(list));
  EXPECT_FALSE(Check(kNil));
  EXPECT_TRUE(Check({News(5), News(6)}));
  EXPECT_THAT(Listed(), ElementsAre(6, 5));
}

TEST_F(NewsDialogTest, ARowShowsItsKindAndDateAndUnfolds) {
  // The kinds 7 and 4 have names to show. A date that can be read is put in the short form, while
  // "soon" is shown as it came. The last row ends after its body, which must not spoil it.
  Check({Wire{3, 7, "A", "<b>body</b> of A", "2024-03-05 10:00:00"}, Wire{2, 4, "B", "b", "soon"},
         Wire{1, -1, "C", "c"}});
  for (const char* text : {"更新内容", "2024/03/05", "スコアアタック", "soon"}) {
    EXPECT_TRUE(app.Sees(text)) << text;
  }
  EXPECT_FALSE(app.Sees("of A"));
  app.Tap("A");
  EXPECT_TRUE(app.Sees("body of A"));
  app.Tap("A");
  EXPECT_FALSE(app.Sees("of A"));
}

TEST_F(NewsDialogTest, StaysClosedAfterAFailureAndAfterItsSceneHasGone) {
  server.PublishNews();
  app.AllowError(kGetNews);
  for (const Fault fault : kBadAnswers) {
    server.Script(kGetNews, fault);
    EXPECT_FALSE(Check());
  }

  // The handler must not run once its scene has gone, so a call of it fails the test.
  Stall(kGetNews, [] { ServerScreens::Instance()->news.Check([](bool) { ADD_FAILURE(); }); });
  Load(SceneName::Title);
  Resume(kGetNews);
  EXPECT_TRUE(Check()) << "nothing has been marked as read";
}

}  // namespace
}  // namespace diraraz
