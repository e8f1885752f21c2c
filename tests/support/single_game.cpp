/*
 * Plays a single game through the app's own buttons, and reads the table and the engine to know
 * when to go on. `Start` or `Resume` brings up a table, the play methods make the user's moves,
 * and `NextRound` or `ShowFinalResult` leaves a round's result. Waits during play go through
 * `Watch`, which also compares the seats with the engine. `Director` reads the present `GameRoot`,
 * so a table must be up first.
 */
#include "support/single_game.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/notation.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/sprites/sprite_manager.h"
#include "support/title.h"
#include "table/seats/player_controller.h"

namespace diraraz {

int SingleGame::OthersFacesShown() {
  int faces = 0;
  for (const PlayerControllerBase* seat : Director().GetPlayerController()) {
    if (seat->IsUser()) continue;
    for (const Card* card : seat->Hand()) {
      faces += card->View().GetText("picture") == SpriteManager::GetCardSprite(card->Id());
    }
  }
  return faces;
}
namespace {

// Between two of the user's turns the computers may play most of a round.
constexpr double kLongestWait = 300;

// Compares only in a running round with no engine output left. The order counts too: the same
// cards in another order throw.
void CheckShownCards(const DirarazManager& director) {
  const GM& gM = director.Engine();
  if (!gM.output.empty() || gM.state != RoundState::Game) return;

  for (const PlayerControllerBase* seat : director.GetPlayerController()) {
    const Player& player = *gM.GetPlayer(seat->Id());
    std::vector<int> shown;
    for (const Card* card : seat->Hand()) shown.push_back(card->Id());
    // Whoever falls has the cards taken off the table.
    if (shown != (player.IsFinished() ? std::vector<int>() : player.GetHandId())) {
      throw std::logic_error(
          fmt::format("In turn {} the seat does not show {}", gM.Turn(), player.ToString()));
    }
  }
}

}  // namespace

// The delegated constructor sets the frame length first, so the way to the title already runs in
// those frames.
SingleGame::SingleGame(DriverOptions options) : SingleGame(std::move(options), TitleAsItComes{}) {
  ReachQuietTitle(app);
}

SingleGame::SingleGame(DriverOptions options, TitleAsItComes) : app(std::move(options)) {
  app.SetFrameLength(kFrameLength);
}

void SingleGame::Start(const HouseRules& changes) {
  for (const auto& [type, value] : changes) RuleSettingManager::SetRuleKey(type, 0, value);
  app.Tap("シングル");
  app.Tap("ゲームスタート");
  WaitForNextTable();
}

void SingleGame::Resume() {
  app.Tap("シングル");
  app.Tap("再開する");
  WaitForNextTable();
}

void SingleGame::Resume(const KyokuInit& record) {
  Suspend(record);
  Resume();
}

void SingleGame::WaitForNextTable() {
  // Call this while the former table still stands: a new one that is already up would be taken for
  // the old, and the wait would look for yet another. With no table before, `old` is empty from
  // the start.
  const Weak<GameRoot> old = GameRoot::Instance();
  app.WaitUntil([&] { return !old && GameRoot::Instance() && !SceneChange::IsActive(); });
}

void SingleGame::Choose(std::string_view entry) {
  app.TapNamed("menu");
  app.Tap(entry);
}

void SingleGame::Watch(const std::function<bool()>& until) {
  app.WaitUntil(
      [&] {
        CheckShownCards(Director());
        return until();
      },
      kLongestWait);
}

void SingleGame::WaitForTurn() {
  Watch([&] { return User().IsAsked(); });
}

void SingleGame::Play(std::string_view cards) {
  WaitForTurn();
  const Hand wanted = Hand::From(ParseCards(cards));
  const std::vector<Command>& lawful = Director().ControlPlayer().CommandCandidate();
  const auto move = std::ranges::find(lawful, wanted, &Command::Cards);
  if (move == lawful.end()) throw std::logic_error(fmt::format("\"{}\" is no lawful move", cards));
  User().Play(*move);
}

void SingleGame::PlayUntil(const std::function<bool()>& condition) {
  while (true) {
    // Either can end the wait, so the condition is asked again. When both hold, it wins and no
    // move is made.
    Watch([&] { return condition() || User().IsAsked(); });
    if (condition()) return;
    User().PlayAnyMove();
  }
}

void SingleGame::PlayRound() {
  PlayUntil([] { return Director().IsRoundEnd(); });
}

void SingleGame::PlayGame() {
  PlayRound();
  // A game of three rounds passes here twice, and ends on the third result.
  while (!Director().IsGameEnd()) {
    NextRound();
    PlayRound();
  }
}

void SingleGame::NextRound() {
  app.Tap("次のラウンドへ");
  WaitForNextTable();
}

void SingleGame::ShowFinalResult() {
  constexpr double kPopUpsComeWithin = 3;
  app.Tap(Director().IsEndressMode() ? "順位発表へ" : "最終結果へ");
  const auto popUpButton = [&] {
    return app.CanTap("ＯＫ") ? "ＯＫ" : app.CanTap("閉じる") ? "閉じる" : nullptr;
  };
  while (true) {
    // The title button may be there before a pop-up covers it. So the choice is made only after a
    // further wait, and a pop-up's button goes first.
    app.WaitUntil([&] { return popUpButton() || app.CanTap("タイトルへ"); }, kLongestWait);
    app.Wait(kPopUpsComeWithin);
    if (const char* button = popUpButton()) {
      app.Tap(button);
    } else if (app.CanTap("タイトルへ")) {
      return;
    }
  }
}

}  // namespace diraraz
