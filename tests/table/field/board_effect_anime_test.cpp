/*
 * Checks the cut-ins that announce the events of a round: which events have one, how long it runs,
 * what it shows, and what remains when the user skips. SetUp starts a cut-in and tells whether
 * there is one; IsAnime then holds until it is over. Tests that show several in turn wait for the
 * end of each, except where the overlap is the point. The last fixture reads pixels from the
 * window, so it judges the ribbon as drawn and not merely as laid out.
 */
#include <QImage>
#include <QQuickItem>
#include <fmt/core.h>

#include "engine/time_setting.h"
#include "platform/scene/clock.h"
#include "platform/ui/quick/item_ref.h"
#include "platform/ui/quick/window.h"
#include "platform/ui/stage.h"
#include "support/table_windows.h"
#include "table/field/field_scene.h"

namespace diraraz {
namespace {

using enum BoardEventType;

class BoardEffectAnimeTest : public FieldSceneTest {
 protected:
  // With nothing running the condition holds from the start, so this also serves after an event
  // that has no cut-in.
  void WaitForTheEnd() {
    app.WaitUntil([this] { return !table.anime.IsAnime(); });
  }
};

TEST_F(BoardEffectAnimeTest, EveryEventWithATimeHasACutInOfThatLength) {
  app.SetFrameLength(0.125);
  // Goes through the events by number, so one placed after Skip in the enumeration would not be
  // tried.
  for (int number = 0; number <= static_cast<int>(Skip); ++number) {
    SCOPED_TRACE(number);
    const auto type = static_cast<BoardEventType>(number);
    const float seconds = TimeSetting::BoardEffectTime(type);
    const auto sounds = table.TimesPlayed(Sound::Name::logo);
    const double start = Time::Scaled();

    EXPECT_EQ(table.anime.SetUp(type, 0), seconds > 0);
    WaitForTheEnd();
    // The end is noticed up to one frame of 0.125 seconds late, and the tolerance is just above
    // that.
    EXPECT_NEAR(Time::Scaled() - start, seconds, 0.13);
    // The count runs on through the whole test, so only its growth belongs to this event.
    EXPECT_EQ(table.TimesPlayed(Sound::Name::logo) - sounds, seconds > 0 ? 1 : 0);
  }
}

TEST_F(BoardEffectAnimeTest, EachKindShowsItsOwnLogoOrText) {
  // Either logo or text is empty, and that decides which of the two is checked. The name only
  // labels the trace and the screenshot.
  struct Case {
    BoardEventType type;
    std::string_view name, logo, text;
  };
  const Case cases[] = {
      {RoundStart, "round", "", "Round"},
      {GameStart, "start", "logos/cutin_start", ""},
      {EightCuts, "eight_cut", "logos/logo_yaku_21", ""},
      {BoundSult, "bind", "logos/logo_yaku_13", ""},
      {Revolution, "revolution", "logos/cutin_revolution", ""},
      {Reversalrevolution, "counter_revolution", "logos/cutin_counter_revolution", ""},
      {Omen, "omen", "logos/logo_yaku_32", ""},
      {Fall, "fall", "logos/cutin_fall", ""},
      {Ban, "ban", "", "12ボンバーあがり禁止"},
      {FinishGreatMillionaire, "finish", "logos/finish_4", ""},
  };
  table.ba.AddBa(table.Take({20, 21}), 0, true);
  for (const auto& [type, name, logo, text] : cases) {
    SCOPED_TRACE(name);
    // Every event is given the round's title, but only RoundStart may show it; Ban, for one, has a
    // text of its own.
    ASSERT_TRUE(table.anime.SetUp(type, 0, "Round <size=45>3</size>"));
    app.Wait(0.45);
    app.Screenshot(fmt::format("cut_in_{}", name));
    EXPECT_TRUE(logo.empty() ? app.Sees(text) : app.Find("logoImage").GetText("name") == logo);
    WaitForTheEnd();
  }
}

TEST_F(BoardEffectAnimeTest, AnEventWithoutALogoOrASeatIsPassedOver) {
  // A number that no event has must be turned down like an event without a cut-in.
  EXPECT_FALSE(table.anime.SetUp(static_cast<BoardEventType>(99), 0));
  // A finish belongs to a player, and the table has no seat 7.
  EXPECT_FALSE(table.anime.SetUp(FinishPoor, 7));
  EXPECT_FALSE(table.anime.IsAnime());
}

TEST_F(BoardEffectAnimeTest, SkippingLeavesOnlyTheRoundTheStartAndTheFinishes) {
  table.skipping = true;
  for (const auto type : {EightCuts, Revolution, Ban, Fall})
    EXPECT_FALSE(table.anime.SetUp(type, 0));
  // These start with no wait between them, so the finish, being last, is the one whose logo is
  // read below.
  for (const auto type : {RoundStart, GameStart, FinishPoor})
    EXPECT_TRUE(table.anime.SetUp(type, 0));
  WaitForTheEnd();
  EXPECT_EQ(app.Find("logoPlace").Child("finishLogoImage").GetText("name"), "logos/finish_1");
  // The cut-in is over by now, yet the finishing logo stays at its place.
  EXPECT_TRUE(app.Find("finishLogoImage").IsShown());
}

TEST_F(BoardEffectAnimeTest, ACutInThatMeetsTheRoundsTitleRunsItsFullTime) {
  table.anime.SetUp(RoundStart, 0, "Round 1");
  app.Wait(1.4);
  // The title has not been waited for. Its end must not take the newer cut-in along, which is why
  // that one still has to run half a second later.
  table.anime.SetUp(Blindcard, 0);
  app.Wait(0.5);
  EXPECT_TRUE(table.anime.IsAnime());
  EXPECT_FALSE(app.Sees("Round"));
}

TEST_F(BoardEffectAnimeTest, TheMissionIsNamedAfterTheStartAndLeavesByItself) {
  constexpr std::string_view kQuick = "カードを出すまでの平均時間が短かった";
  table.anime.friendBonusPopUp->Initialize(MissionType::Quick);
  // There is no mission 9. The call must leave the name set before it in place, as the text
  // expected below is still that of Quick.
  table.anime.friendBonusPopUp->Initialize(static_cast<MissionType>(9));
  table.anime.SetUp(GameStart, 0, {}, true);
  app.Wait(0.9);
  EXPECT_FALSE(app.Sees(kQuick));

  app.Wait(0.8);
  app.Screenshot("cut_in_mission");
  EXPECT_TRUE(app.Sees(kQuick));
  // The mission is still showing although no cut-in runs any more, so whoever waits on IsAnime is
  // not held up by it.
  EXPECT_FALSE(table.anime.IsAnime());
  app.WaitUntil([&] { return !app.Sees(kQuick); });
}

// The height of the field's middle on the canvas.
constexpr double kFieldMiddle = 365;

class WideFieldCutInTest : public FieldSceneTest {
 protected:
  WideFieldCutInTest() : FieldSceneTest(kLandscapeWindow) {}

  // The ribbon's lacquer is blue, where the cloth beside it is green: it has to show at both edges
  // of the window, on the line through the field's middle. The logo stands over the field's middle
  // and shows larger than the 396 units that it has on a tall table.
  void ExpectTheCutInAcrossTheField() {
    const QQuickItem& logo = ui::ItemOf(app.Find("logoImage"));
    auto& window = static_cast<ui::Window&>(*logo.window());
    const QImage shot = window.Grab();
    // Pixels for each unit of the canvas: a shot 1600 pixels high gives 2, and the field's middle
    // is then at pixel 730.
    const double unit = shot.height() / 800.0;
    const int middle = static_cast<int>(kFieldMiddle * unit);
    // Two points near the edges and two further in, all well away from the logo in the centre,
    // whose colours would spoil the comparison.
    for (const int x : {4, shot.width() / 8, shot.width() * 7 / 8, shot.width() - 5}) {
      const QColor seen = shot.pixelColor(x, middle);
      EXPECT_GT(seen.blue(), seen.green() + 10) << "no ribbon at " << x << " of " << shot.width();
    }
    const QRectF box = logo.mapRectToScene(logo.boundingRect());
    EXPECT_NEAR(box.center().x(), shot.width() / 2.0, 4 * unit);
    EXPECT_NEAR(box.center().y(), middle, 4 * unit);
    // A tall window keeps the logo at its ordinary width, so only a wide one has to show it more
    // than a tenth larger.
    if (ui::Stage::Landscape()) {
      EXPECT_GT(box.width() / unit, 396 * 1.1);
    }
  }
};

TEST_F(WideFieldCutInTest, ABandSpansTheWideFieldAndFollowsAResizeMidCutIn) {
  ASSERT_TRUE(table.anime.SetUp(BoundSult, 0));
  app.Wait(0.4);
  ExpectTheCutInAcrossTheField();

  // The same cut-in goes through both sizes, from wide to tall, and is never started anew.
  for (const WindowSize window : {kWideWindow, kPortraitWindow}) {
    SCOPED_TRACE(WindowName(window));
    app.Resize(window.width, window.height);
    app.Wait(0.1);
    // Had the cut-in already ended, the pixels would report a missing ribbon; this names the real
    // cause first.
    ASSERT_TRUE(table.anime.IsAnime());
    ExpectTheCutInAcrossTheField();
  }
}

}  // namespace
}  // namespace diraraz
