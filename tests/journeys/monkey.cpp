/*
 * Drives the app with seeded random input, then looks for the way home. Act draws a weighted
 * habit, and Do runs it, setting the frame length first and counting, checking and tallying
 * afterwards. The current aim decides which controls attract the monkey: ChangeMind switches
 * between roaming and playing, while GoHome sets the other aims through Pursue. Choices are drawn
 * from random_ in sequence, so adding, dropping or moving a single draw changes what a seed does
 * from there on.
 */
#include "journeys/monkey.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/outside_text.h"
#include "devserver/online_players.h"
#include "foundation/rules/rule_catalogue.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/scenes/scene_change.h"
#include "platform/os/open_url.h"
#include "platform/scene/app.h"
#include "platform/scene/clock.h"
#include "platform/sdk/local/desktop_notifications.h"
#include "platform/sdk/local/sdk_script.h"
#include "shell/start_game.h"
#include "support/sight.h"
#include "table/game_root.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

constexpr int kMostActionsToGoal = 5000;
constexpr int kActionsBetweenTextChecks = 10;
constexpr int kActionsBetweenDrawings = 250;

// 0.1 stands twice, so it makes up half of the draws.
constexpr double kFrameLengths[] = {1.0 / 60, 0.1, 0.1, 0.25};
constexpr double kLongFrame = 0.25;

// Left to even chances, the monkey would leave every game within its first few turns.
constexpr int kStrongAppeal = 600;
// Appeals are weights relative to each other: a control at 600 is six times as likely to come
// before nothing else but a rival at 100, and an appeal of 0 leaves a control out.
constexpr int kUsualAppeal = 100;
constexpr int kWeakAppeal = 20;
constexpr int kFaintAppeal = 1;
constexpr std::string_view kWaysOn[] = {
    "single",   "play",        "pushButton",      "skip",
    "nextPage", "retryButton", "nextRoundButton", "finalResultButton",
    "close"};
constexpr std::string_view kWaysOut[] = {"menu", "saveAndLeave", "exit", "titleButton"};
// "close" is among the ways on as well, so it attracts strongly both in play and on the way to the
// title.
constexpr std::string_view kWaysBack[] = {
    "back",        "close",        "helpClose", "cancel",      "errorClose", "successClose",
    "rewardClose", "failureClose", "lockClose", "closeButton", "closeAd",    "backToHistory"};
constexpr std::string_view kDistractions[] = {
    "rollBack", "speed", "watch", "abandon", "rulesInForce", "reportDefect", "defectReportButton"};
constexpr std::string_view kCard = "touch";

constexpr const char* kTexts[] = {"a",
                                  "1234",
                                  "たろう",
                                  " ",
                                  "\n",
                                  "😀👨‍👩‍👧",
                                  "{0}%s\\",
                                  "<b>&amp;</b>",
                                  "_,|\"'\t",
                                  "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                                  "大富豪大富豪大富豪大富豪大富豪大富豪大富豪"};

// What the app rightly says about the monkey's mishaps.
constexpr const char* kExpectedErrors[] = {"\nResponseCode:", "Video/UseRedo error",
                                           "Video/UseShuffle error", "failed to load an ad",
                                           "failed to open full screen content"};

// A computer player whose search lags behind the clock.
constexpr const char* kLagErrors[] = {"re == null", "uniqueResult == null"};

bool IsAmong(std::string_view name, const auto& names) {
  return std::ranges::find(names, name) != std::end(names);
}

bool IsRoundOver() {
  return GameRoot::Instance() && GameRoot::Instance()->dirarazManager.IsRoundEnd();
}
// Having no table counts as out of play, so GoHome's first pursuit ends at once when no game is
// on.
bool IsOutOfPlay() { return !GameRoot::Instance() || IsRoundOver(); }

// The scene's name is not enough: the change of scene must be over and the single button within
// reach of a tap.
bool IsAtTitleMenu() {
  return SceneChange::IsCurrent(SceneName::Title) && !SceneChange::IsActive() &&
         std::ranges::any_of(sight::WithName("single"), [](const ui::Node& button) {
           return sight::TapPoint(button).has_value();
         });
}

}  // namespace

// The app launches against server_ and boots with now_, so both must stay declared before app_ in
// the class. The errors of lagging computer players are allowed only for seeds divisible by four,
// the ones that may silence the server; with other seeds they still count.
Monkey::Monkey(std::uint64_t seed, Tally& tally)
    : random_(Random(seed).Fork()),
      mayLag_(seed % 4 == 0),
      tally_(tally),
      app_({.boot = [this] { Boot(); }, .launch = server_.Launch(), .seed = seed}) {
  // A monkey leaves its turns as it pleases, and the room plays them for it as it would for anyone.
  server_.Hub().Configure([](devserver::HubOptions& options) { options.turnsRunOut = true; });
  for (const char* text : kExpectedErrors) app_.AllowError(text);
  AllowSampleNames();
  MixRules();
  if (!mayLag_) return;
  for (const char* text : kLagErrors) app_.AllowError(text);
}

// Links and notifications are swallowed here, before the game starts, so that a run never reaches
// the desktop outside the app. The clock is set from now_, which Restart moves on beforehand.
void Monkey::Boot() {
  Time::SetNow(now_);
  SetUrlOpener([](const std::string&) { return true; });
  DesktopNotifications::Get().SetPresenter([](const Notification&) {});
  StartGame();
}

// The server's made-up players include names that hold markup, which the rankings show as they
// stand.
void Monkey::AllowSampleNames() {
  std::vector<std::string> names;
  const devserver::Content content = devserver::Content::Samples();
  for (const RoomType type : {RoomType::a, RoomType::b, RoomType::c, RoomType::d}) {
    for (const TblUserOnlineDto& row : devserver::online_players::Rows(content, type)) {
      names.push_back(row.name);
    }
  }
  for (const devserver::RecordRankingRival& rival : content.recordRankingRivals) {
    names.push_back(rival.total.name);
  }
  for (const std::string& name : names) {
    if (name.find('<') == name.npos) continue;
    app_.AllowLiteral(name);
    // A name may also be shown cut to the limit, and the cut form is a different literal.
    app_.AllowLiteral(BoundedText(name, kNameLimit));
  }
}

// Tapping alone seldom changes more than a rule or two.
void Monkey::MixRules() {
  for (const RulePack& pack : RulePackList()) {
    for (const RuleData& rule : pack.ruleDataArray) {
      if (OneIn(2))
        RuleSettingManager::SetRuleKey(rule.ruleType, 0, random_.Pick(rule.dataArray).value);
    }
  }
}

void Monkey::Act() {
  static constexpr Habit kHabits[] = {
      {&Monkey::TapControl, 1300}, {&Monkey::Wait, 300},      {&Monkey::TapAnywhere, 200},
      {&Monkey::Drag, 100},        {&Monkey::LookAway, 20},   {&Monkey::Escape, 15},
      {&Monkey::MendServer, 15},   {&Monkey::UpsetServer, 6}, {&Monkey::ChangeContent, 4},
      {&Monkey::UpsetAds, 3},      {&Monkey::Resize, 2},      {&Monkey::Restart, 1},
      {&Monkey::ChangeMind, 8}};

  if (App::IsQuitting()) return Do(&Monkey::Restart);
  if (sight::IsEditing() && !OneIn(3)) return Do(&Monkey::Type);

  // One pass picks by weight: each habit replaces the choice so far with a chance of its weight
  // over the sum up to it. Wait, second in the list, takes over with 300 in 1600. The weights add
  // up to 1974, so TapControl is kept about two times in three. The first habit always wins its
  // own draw, so chosen is never null.
  int weightSoFar = 0;
  const Habit* chosen = nullptr;
  for (const Habit& habit : kHabits) {
    weightSoFar += habit.weight;
    if (random_.Below(weightSoFar) < habit.weight) chosen = &habit;
  }
  Do(chosen->action);
}

void Monkey::Do(void (Monkey::*action)()) {
  // Play always gets the long frame, which brings a round to its end in fewer steps.
  app_.SetFrameLength(IsPlaying() ? kLongFrame : random_.Pick(kFrameLengths));
  (this->*action)();
  ++actions_;
  if (actions_ % kActionsBetweenTextChecks == 0) app_.CheckTexts();
  if (actions_ % kActionsBetweenDrawings == 0) app_.Draw();
  Observe();
}

void Monkey::Observe() {
  ++tally_["actions in " + Scenes::Current()];
  // The exchange stores the new state and returns the old one, so only the step from not over to
  // over is counted, however many actions the result stays on screen. Past this line the table
  // must exist, since IsRoundOver has just found it.
  if (std::exchange(roundWasOver_, IsRoundOver()) || !roundWasOver_) return;
  ++tally_[TableMode::TutorialMode() ? "lessons ended" : "rounds ended"];
  if (GameRoot::Instance()->dirarazManager.IsGameEnd()) ++tally_["games ended"];
}

bool Monkey::HasLostAccount() const { return SceneChange::IsCurrent(SceneName::AccountRemove); }

// The server is mended first, because a failing one could block the way. The round comes before
// the title, since the ways out have no appeal until it has ended.
void Monkey::GoHome() {
  Do(&Monkey::MendServer);
  if (App::IsQuitting()) Do(&Monkey::Restart);
  Pursue(Aim::FinishRound, IsOutOfPlay, "The round does not end");
  Pursue(Aim::Title, IsAtTitleMenu, "No input leads back to the title");
}

void Monkey::Pursue(Aim aim, bool (*reached)(), std::string_view failure) {
  aim_ = aim;
  // Each turn of the loop calls Do exactly once, and Do adds one to actions_, so the comparison
  // for equality below cannot step over the limit. A lost account ends the pursuit without an
  // error.
  for (const int end = actions_ + kMostActionsToGoal; !reached() && !HasLostAccount();) {
    if (actions_ == end) {
      app_.Screenshot("monkey_stuck");
      throw std::runtime_error(fmt::format("{}. After a tap on \"{}\", scene \"{}\" shows: {}",
                                           failure, lastControl_, Scenes::Current(),
                                           fmt::join(sight::Texts(), " | ")));
    }
    // A dialog may hold the way until it has been given an acceptable text.
    if (sight::IsEditing() && OneIn(3)) {
      Do(OneIn(2) ? &Monkey::Erase : &Monkey::Type);
      continue;
    }
    Do(OneIn(5) ? &Monkey::Wait : &Monkey::TapControl);
  }
  aim_ = Aim::Roam;
}

// The ways out are judged first. They get 0 while a round is to be finished, as leaving would end
// the pursuit without playing it out, and on the way to the title they count only at a table.
int Monkey::Appeal(std::string_view name) const {
  if (IsAmong(name, kWaysOut)) {
    if (aim_ == Aim::Title) return GameRoot::Instance() ? kStrongAppeal : 0;
    if (aim_ == Aim::FinishRound) return 0;
    return name == "menu" || IsPlaying() || !GameRoot::Instance() ? kFaintAppeal : kUsualAppeal;
  }
  if (aim_ == Aim::Title && IsAmong(name, kWaysBack)) return kStrongAppeal;
  if (name == "deleteAccount") return kWeakAppeal;
  // Cards stay weak in play because TapControl already tries PickFittingCard there two times in
  // three.
  if (name == kCard) return IsPlaying() ? kWeakAppeal : kUsualAppeal / 2;
  if (IsPlaying() && IsAmong(name, kWaysOn)) return kStrongAppeal;
  if (IsPlaying() && IsAmong(name, kDistractions)) return kFaintAppeal;
  return kUsualAppeal;
}

// Finding out whether a control can be reached is slow, so the controls are first put in a random
// order that favours the appealing ones, and then tried in turn. Doing nothing takes part as well.
//
// On the way to the title, controls of one name share their appeal: otherwise the fifty rows of a
// ranking, each opening a dialog of its own, would keep the monkey from the one button that closes
// it for thousands of actions.
std::optional<Vec2> Monkey::PickControl() {
  // Draws an exponential waiting time with the rate appeal / copies; the smallest comes first,
  // with a chance in proportion to its rate. Nothing has the rate 33, so a lone control at 100
  // beats it 100 times in 133. Taking the fraction from 1 keeps the logarithm away from zero for a
  // fraction of 0.
  const auto lot = [this](int appeal, int copies) {
    return -std::log(1 - random_.Fraction()) * copies / appeal;
  };
  const float lotOfNothing = lot(kUsualAppeal / 3, 1);
  const std::vector<ui::Node> controls = sight::Controls();
  std::map<std::string, int> copies;
  for (const ui::Node& control : controls) ++copies[sight::NameOf(control)];
  std::multimap<float, ui::Node> order;
  for (const ui::Node& control : controls) {
    const std::string name = sight::NameOf(control);
    // Fifty rows at 100 then weigh 2 each, 100 together, against 600 for a single closing button.
    const int sharers = aim_ == Aim::Title ? copies[name] : 1;
    if (const int appeal = Appeal(name)) order.emplace(lot(appeal, sharers), control);
  }

  const bool scrolls = OneIn(3);
  for (const auto& [drawn, control] : order) {
    // The order is ascending, so all that follow have lost to doing nothing too. The caller gets
    // no point, and TapControl waits instead.
    if (drawn > lotOfNothing) break;
    if (scrolls) sight::ScrollTo(control);
    // The node is tested again because scrolling may have taken it away.
    if (const std::optional<Vec2> point = control ? sight::TapPoint(control) : std::nullopt) {
      lastControl_ = sight::NameOf(control);
      ++tally_["taps on " + lastControl_];
      return point;
    }
  }
  return {};
}

// A tap on any other card clears the selection, so blind taps would hardly ever make a long move.
std::optional<Vec2> Monkey::PickFittingCard() {
  const Weak<GameRoot> table = GameRoot::Instance();
  if (!table || !table->dirarazManager.HasEngine()) return {};
  const PlayerController& seat = table->dirarazManager.ControlPlayer();
  if (!seat.IsMyTurn()) return {};

  std::vector<const Card*> fitting;
  for (const Card* card : seat.Hand()) {
    // Selected cards are left out, so that repeated taps add to a move. Once none is left,
    // TapControl falls back on PickControl, which can find the play button.
    if (!card->IsCover() && !card->IsSelect()) fitting.push_back(card);
  }
  if (fitting.empty()) return {};
  return sight::TapPoint(random_.Pick(fitting)->View().Child(kCard));
}

// Points are measured from the middle of the canvas and keep one unit off its edges: a width of
// 1000 gives -499 to 499. The braces ensure that x is drawn before y.
Vec2 Monkey::AnyPoint() {
  return {(random_.Fraction() - 0.5f) * (kCanvasSize.x - 2),
          (random_.Fraction() - 0.5f) * (kCanvasSize.y - 2)};
}

void Monkey::ChangeMind() {
  // At a table five changes in six choose play; elsewhere it is an even chance.
  aim_ = OneIn(GameRoot::Instance() ? 6 : 2) ? Aim::Roam : Aim::Play;
  TapControl();
}

void Monkey::TapControl() {
  std::optional<Vec2> point = IsPlaying() && !OneIn(3) ? PickFittingCard() : std::nullopt;
  if (!point) point = PickControl();
  if (!point) return Wait();
  app_.TapAt(*point);
  if (OneIn(20)) app_.TapAt(*point);
}

void Monkey::TapAnywhere() { app_.TapAt(AnyPoint()); }

// The button stays down while the game goes on, and sometimes through an interruption.
void Monkey::Drag() {
  // AnyPoint is evaluated even when a control is found, so its two draws are used up either way.
  const Vec2 from = PickControl().value_or(AnyPoint());
  const Vec2 to = AnyPoint();
  app_.Press(from);
  for (const float share : {0.1f, 0.4f, 1.0f}) app_.MoveTo(Lerp(from, to, share));
  if (OneIn(10)) Wait();
  if (OneIn(30)) LookAway();
  if (OneIn(30)) Escape();
  // Going back to the start makes the release fall where the press began.
  if (OneIn(5)) app_.MoveTo(from);
  app_.Release();
}

void Monkey::Type() {
  if (OneIn(6)) return app_.PressEnter();
  const char* text = random_.Pick(kTexts);
  OneIn(6) ? app_.Compose(text) : app_.Type(text);
}

void Monkey::Erase() { app_.EraseText(); }

void Monkey::Escape() { app_.PressEscape(); }

void Monkey::Wait() {
  // Replaces the frame length that Do has just picked.
  app_.SetFrameLength(kLongFrame);
  app_.Step(random_.Range(1, 4));
}

void Monkey::LookAway() {
  // Focus goes before the pause and returns after it. The clock may leap by up to 49 hours in
  // between, so the app finds a later time on its return.
  const bool minimises = OneIn(3);
  app_.SetFocus(false);
  if (minimises) app_.SetPaused(true);
  Wait();
  if (OneIn(10)) Time::SetNow(Time::Now().AddHours(random_.Below(50)));
  if (minimises) app_.SetPaused(false);
  app_.SetFocus(true);
}

void Monkey::Resize() {
  const auto side = [this](float usual) {
    // Each side becomes 0.8 to 1.8 times its usual length, independently of the other, so the
    // proportions change too.
    return static_cast<int>(usual * (0.8f + random_.Fraction()));
  };
  app_.Resize(side(kCanvasSize.x), side(kCanvasSize.y));
  app_.Step();
}

void Monkey::UpsetServer() {
  const bool fallsSilent = mayLag_ && OneIn(3);
  server_.Script(TestServer::kEveryAction,
                 fallsSilent ? Fault::Silence : random_.Pick(kBadAnswers));
  // Lag is allowed only along with silence; any other fault replacing a silence withdraws it
  // again.
  app_.AllowLag(fallsSilent);
  app_.Step();
}

void Monkey::MendServer() {
  server_.Script(TestServer::kEveryAction, Fault::None);
  app_.AllowLag(false);
  app_.Step();
}

void Monkey::ChangeContent() {
  server_.Edit([this](devserver::Content& content) {
    // Starting from the samples keeps changes from piling up: a ban or maintenance lasts until the
    // next call, unless it is drawn again.
    content = devserver::Content::Samples();
    if (OneIn(2)) content.news = {};
    if (OneIn(3)) content.Row(GeneralId::Ads).int1 = 100;
    if (OneIn(3)) content.OpenOnline();
    if (OneIn(6)) content.StartMaintenance("メンテナンス中です。");
    if (OneIn(6)) content.Sleep(30, "混み合っています。");
    if (OneIn(6)) content.RequireVersion("99.0.0", "更新してください。", "https://example.com/");
    if (OneIn(6)) content.BanFor(600);
  });
  app_.Step();
}

void Monkey::UpsetAds() {
  SdkScript& ads = SdkScript::Get();
  // All three settings are drawn afresh, so a later call can also put the ads right.
  ads.fill = !OneIn(4);
  ads.failToOpen = OneIn(4);
  ads.closeAfter = OneIn(4) ? std::optional(1.0) : std::nullopt;
  app_.Step();
}

void Monkey::Restart() {
  // Quitting waits two real seconds for a silent server.
  if (mayLag_) MendServer();
  now_ = Time::Now().AddHours(random_.Below(50));
  app_.Restart();
  ++tally_["restarts"];
}

}  // namespace diraraz
