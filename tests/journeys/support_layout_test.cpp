// The settings and the help screens in each shape of window: every control on the canvas and clear
// of the others, and in a wide window the page spread across the room.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/ui/keys.h"
#include "platform/ui/quick/item_ref.h"
#include "platform/ui/quick/window.h"
#include "support/layout_checks.h"
#include "support/sight.h"
#include "support/single_game.h"
#include "support/table_windows.h"

namespace diraraz {
namespace {

constexpr WindowSize kNarrowWindow{1000, 800};

// Where the keys are: the ringed control, or else the text field that has the focus, as the first
// item of these names that holds it (empty when none does).
std::string KeyedAmong(const std::vector<std::string>& names) {
  ui::Node node = ui::Keys::Focus();
  if (!node) {
    QQuickItem* editing = ui::Window::Current().activeFocusItem();
    if (editing) node = ui::NodeOf(editing);
  }
  for (; node; node = node.Parent()) {
    const std::string name = sight::NameOf(node);
    if (std::ranges::find(names, name) != names.end()) return name;
  }
  return {};
}

// Those of the names that Tab reaches, once round the ring, in the order that it reaches them.
std::vector<std::string> RingRound(Driver& app, const std::vector<std::string>& names) {
  std::vector<std::string> reached;
  for (int press = 0; press < 60; ++press) {
    app.PressKeys("Tab");
    std::string name = KeyedAmong(names);
    if (name.empty()) continue;
    if (!reached.empty() && name == reached.front()) break;
    reached.push_back(std::move(name));
  }
  return reached;
}

class SupportLayout : public testing::TestWithParam<WindowSize> {
 protected:
  bool Landscape() const { return IsLandscape(GetParam()); }
  bool Narrow() const { return GetParam().width == kNarrowWindow.width; }
  bool Wide() const { return GetParam().width == kWideWindow.width; }

  SingleGame game{{.window = GetParam()}};
  Driver& app = game.app;
};

INSTANTIATE_TEST_SUITE_P(Windows, SupportLayout,
                         testing::Values(kPortraitWindow, kLandscapeWindow, kWideWindow,
                                         kNarrowWindow),
                         [](const auto& info) { return WindowName(info.param); });

TEST_P(SupportLayout, TheSettingsSectionsStandInPanes) {
  app.TapAndSettle("設定");
  if (Landscape() && !Narrow()) {
    // Three panes hold the whole list.
    ExpectLaidOut({"tutorial", "bgm", "se", "autoPass", "stamp", "freeCoinCheck", "reminders",
                   "nameChange", "takeOver", "faq", "contact", "legal", "initialize",
                   "deleteAccount"});
  } else if (Landscape()) {
    // Two panes, the tops of both in sight.
    ExpectLaidOut({"tutorial", "bgm", "se", "autoPass", "stamp", "nameChange", "faq"});
  } else {
    ExpectLaidOut({"tutorial", "bgm", "se", "autoPass", "stamp"});
  }
  if (Wide()) {
    EXPECT_GE(WidthShare({"tutorial", "reminders", "deleteAccount"}), 0.6);
  }
}

// However the sections stand, the ring reads each one through before it goes on to the next.
TEST_P(SupportLayout, TheKeysReadTheSettingsOneSectionAtATime) {
  const std::vector<std::vector<std::string>> sections = {
      {"tutorial", "bgm", "se", "vibration"},
      {"autoPass", "stamp", "freeCoinCheck", "reminders", "cardDesign"},
      {"nameChange", "takeOver", "faq", "contact", "legal", "initialize", "deleteAccount"}};
  std::vector<std::string> names;
  for (const auto& section : sections) names.insert(names.end(), section.begin(), section.end());
  const auto sectionOf = [&](const std::string& name) {
    return std::ranges::find_if(
               sections, [&](const auto& s) { return std::ranges::find(s, name) != s.end(); }) -
           sections.begin();
  };
  app.TapAndSettle("設定");
  const std::vector<std::string> ring = RingRound(app, names);
  EXPECT_THAT(ring,
              testing::IsSupersetOf({"tutorial", "cardDesign", "nameChange", "deleteAccount"}));
  int turns = 0;
  for (std::size_t i = 1; i < ring.size(); ++i)
    turns += sectionOf(ring[i]) != sectionOf(ring[i - 1]);
  EXPECT_EQ(turns, 2) << testing::PrintToString(ring);
}

TEST_P(SupportLayout, TheTablesSettingsSpreadAcrossItToo) {
  game.Start();
  game.WaitForTurn();
  game.Choose("設定");
  app.Wait(1);
  ExpectLaidOut({"bgm", "se", "autoPass", "stamp", "freeCoinCheck", "faq", "contact"});
  if (Wide()) {
    EXPECT_GE(WidthShare({"bgm", "faq"}), 0.6);
  }
}

TEST_P(SupportLayout, TheCardBacksStandBesideTheFaces) {
  app.TapAndSettle("設定");
  app.TapAndSettle("カードデザイン");
  ExpectLaidOut({"faces", "backs", "close"});
  const QRectF faces = DrawnBox(app.Find("faces"));
  const QRectF backs = DrawnBox(app.Find("backs"));
  EXPECT_TRUE(Landscape() ? backs.left() > faces.right() : backs.top() > faces.bottom());
}

TEST_P(SupportLayout, AHowToPlayPageStandsBesideItsIndex) {
  app.TapAndSettle("遊び方");
  ExpectLaidOut({"tabs", "pages", "tutorials"});
  app.TapAndSettle("カードの出し方");
  if (!Landscape()) {
    ExpectLaidOut({"scroll", "previous", "pageText", "next"});
    return;
  }
  ExpectLaidOut({"chapters", "scroll", "previous", "pageText", "next"});
  if (Wide()) {
    EXPECT_GE(WidthShare({"chapters", "scroll"}), 0.6);
  }
  // Each topic of the first page is wide enough for its heading and its pictures; its text,
  // which wraps, is the second of its parts.
  app.TapAndSettle("大富豪とは");
  int topics = 0;
  for (const ui::Node& topic : sight::WithName("helpTopic")) {
    if (!topic.IsShown()) continue;
    ++topics;
    const QQuickItem& column = *ui::ItemOf(topic).childItems().front();
    const QList<QQuickItem*> parts = column.childItems();
    for (qsizetype i = 0; i < parts.size(); ++i) {
      if (i == 1) continue;
      EXPECT_LE(parts[i]->implicitWidth(), column.width() + 0.5)
          << "topic " << topics << " cuts its part " << i;
    }
  }
  EXPECT_EQ(topics, 4);
  // The index turns to its page, by the pointer and by the keys.
  app.TapAndSettle("Jokerについて");
  EXPECT_TRUE(app.Sees("4/10"));
  EXPECT_TRUE(app.Sees("１枚で出せば最強"));
  app.WaitUntil([&] {
    app.PressKeys("Tab");
    const ui::Node ring = ui::Keys::Focus();
    return ring && ring.GetText("text") == "パスについて";
  });
  app.PressEnter();
  EXPECT_TRUE(app.Sees("5/10"));
  app.PressEscape();
  app.Settle();
  EXPECT_TRUE(app.CanTap("チュートリアルで練習する"));
}

TEST_P(SupportLayout, TheFaqsCategoriesFillTwoColumns) {
  app.TapAndSettle("設定");
  app.TapAndSettle("よくある質問");
  app.TapAndSettle("通信の不具合について");
  app.TapAndSettle("通信がつながらない");
  if (Landscape()) {
    // The answer opens beside the first half.
    ExpectLaidOut({"firstHalf", "detailText", "opinionForm", "contactForm"});
  } else {
    ExpectLaidOut({"detailText", "opinionForm", "contactForm"});
  }
  if (Wide()) {
    EXPECT_GE(WidthShare({"firstHalf", "secondHalf"}), 0.6);
  }
}

// Side by side or one under the other, the ring reads the first half through before the second.
TEST_P(SupportLayout, TheKeysReadTheFaqOneHalfAtATime) {
  app.TapAndSettle("設定");
  app.TapAndSettle("よくある質問");
  std::vector<std::string> ring;
  for (int press = 0; press < 30; ++press) {
    app.PressKeys("Tab");
    const ui::Node focus = ui::Keys::Focus();
    std::string text = focus ? focus.GetText("text") : "";
    if (!ring.empty() && text == ring.front()) break;
    ring.push_back(std::move(text));
  }
  const auto at = [&](std::string_view text) {
    return std::ranges::find(ring, text) - ring.begin();
  };
  EXPECT_LT(at("スコアアタックについて"), at("対戦中の不具合について"))
      << testing::PrintToString(ring);
  EXPECT_LT(at("シングルについて"), at("オンラインについて"));
  EXPECT_LT(at("その他"), static_cast<std::ptrdiff_t>(ring.size()));
}

TEST_P(SupportLayout, TheContactFormsMessageStandsBesideItsChoices) {
  app.TapAndSettle("設定");
  app.TapAndSettle("ご意見/お問い合わせ");
  app.TapAndSettle("お問い合わせ");
  ExpectLaidOut({"category", "message", "account", "send"});
  if (Landscape()) {
    EXPECT_GT(DrawnBox(app.Find("message")).left(), DrawnBox(app.Find("account")).right());
  }
  // The keys take the form in the order of its portrait column, the side column's choice first.
  EXPECT_THAT(RingRound(app, {"category", "message", "account", "send"}),
              testing::ElementsAre("category", "message", "account", "send"));
}

TEST_P(SupportLayout, TheLessonsStandTwoToARow) {
  app.TapAndSettle("設定");
  app.TapAndSettle("チュートリアル");
  ExpectLaidOut({"close", "lessons"});
  if (Wide()) {
    EXPECT_GE(WidthShare({"lessons"}), 0.6);
  }
  app.TapAndSettle("階段出しについて");
  ExpectLaidOut({"checkNode", "yes", "no"});
}

// An open list of categories stays at its button while the form takes the window's new shape.
TEST(ContactFormResize, TheListOfCategoriesFollowsItsButton) {
  SingleGame game;
  Driver& app = game.app;
  app.TapAndSettle("設定");
  app.TapAndSettle("ご意見/お問い合わせ");
  app.TapAndSettle("お問い合わせ");
  app.TapNamed("category");
  app.Settle();
  app.Resize(kLandscapeWindow.width, kLandscapeWindow.height);
  app.Step();
  const QRectF button = DrawnBox(app.Find("category"));
  const QRectF option = DrawnBox(sight::WithText("通信の不具合について").front());
  EXPECT_GT(option.top(), button.bottom());
  EXPECT_GT(option.left(), button.left());
  EXPECT_LT(option.right(), button.right());
  app.TapAndSettle("通信の不具合について");
  EXPECT_TRUE(app.Sees("通信の不具合について"));
}

// The second half moves beside the first and back, and stays after it.
TEST(FaqResize, KeepsTheSecondHalfAfterTheFirst) {
  SingleGame game({.window = kLandscapeWindow});
  Driver& app = game.app;
  app.TapAndSettle("設定");
  app.TapAndSettle("よくある質問");
  const auto box = [&](std::string_view name) { return DrawnBox(app.Find(name)); };
  for (const WindowSize window : {kPortraitWindow, kLandscapeWindow, kPortraitWindow}) {
    app.Resize(window.width, window.height);
    app.Step();
    if (IsLandscape(window)) {
      EXPECT_GT(box("secondHalf").left(), box("firstHalf").right()) << WindowName(window);
    } else {
      EXPECT_GT(box("secondHalf").top(), box("firstHalf").bottom()) << WindowName(window);
    }
  }
}

}  // namespace
}  // namespace diraraz
