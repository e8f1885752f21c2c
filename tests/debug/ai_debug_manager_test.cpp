/*
 * Presses the buttons of the AI inspector at a running table and checks the log lines they write.
 * The fixture resumes a fixed deal, waits for the user's turn and opens the panel; Press then
 * returns the lines of a single tap. The command debugger is switched on before the game starts,
 * so computer seats wait to be told their move and the position stands still during the checks.
 */
#include <mutex>

#include <gmock/gmock.h>

#include "base/log.h"
#include "debug/diraraz_debug_manager.h"
#include "shell/start_game.h"
#include "support/rounds.h"
#include "support/single_game.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The user leads with a pair among its cards.
const Hands kHands = {"♠4 ♥4 ♠K ♠A", "♣5 ♣6 ♦9 ♥5", "♥7 ♥9 ♦Q ♣7"};

// What the inspector writes, line by line.
class Lines {
 public:
  std::vector<std::string> Take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(lines_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  // Declared last so that the mutex and the list exist before the first line arrives and outlive
  // the listener when the object is destroyed.
  LogListener listener_{[this](LogLevel, std::string_view line) {
    const std::scoped_lock lock(mutex_);
    lines_.emplace_back(line);
  }};
};

class AIInspector : public testing::Test {
 protected:
  AIInspector() {
    game.Resume(MakeRecord(kHands));
    game.WaitForTurn();
    game.app.TapAndSettle("DEBUG ▼");
    game.app.Tap("AI検証");
  }

  // The lines that one press writes.
  std::vector<std::string> Press(std::string_view button) {
    // Drops lines left from earlier, so that the result belongs to this press alone.
    lines.Take();
    game.app.Tap(button);
    game.app.Step();
    return lines.Take();
  }

  SingleGame game{{.boot = [] {
    DirarazDebugManager::SetDebugMode(true);
    CommandDebugManager::SetActive(true);
    StartGame();
  }}};
  Lines lines;
};

TEST_F(AIInspector, EachSearchWritesItsFindingsOnlyOnTheUsersTurn) {
  game.app.Screenshot("table_ai_debug");
  const struct {
    std::string_view button;
    std::size_t lines;
  } kTests[] = {
      {"モンテカルロ", 2}, {"モンテカルロ×10", 20}, {"組める札", 1},
      {"評価探索", 1},     {"最短分解", 1},
  };
  for (const auto& test : kTests) {
    EXPECT_EQ(Press(test.button).size(), test.lines) << test.button;
  }
  EXPECT_THAT(Press("組める札"), ElementsAre("H4,S4"));
  // A play asks for no choice.
  EXPECT_THAT(Press("選択探索"), IsEmpty());

  // The computer on the left waits for the command debugger; the user has no turn.
  game.Play("♠4 ♥4");
  game.app.WaitUntil([] { return DirarazDebugManager::Instance()->CommandDebug().WaitingSeats(); });
  for (const auto& test : kTests) EXPECT_THAT(Press(test.button), IsEmpty()) << test.button;
}

TEST_F(AIInspector, TheChoiceSearchNamesTheCardsThatTheUserWouldGive) {
  // Going back to the title gives a fresh table, so the panel has to be opened again below.
  game.app.Tap("タイトル");
  game.app.WaitForScene("Title");
  const HouseRules exchange = {{RuleType::CardChengeMaster, Rule::kOn}};
  game.Resume(MakeRecord(kHands, exchange, {Job::GreatMillionaire, Job::Commoner, Job::GreatPoor}));
  game.app.WaitUntil([&] { return game.User().IsAsked(); });
  game.app.TapAndSettle("DEBUG ▼");
  game.app.Tap("AI検証");
  game.app.Tap("選択探索");
  game.app.WaitUntil([&] {
    // Each poll empties the list, so the player id and the choice are looked for within one line,
    // never across polls.
    const std::vector<std::string> written = lines.Take();
    return std::ranges::any_of(written, [](const std::string& line) {
      return line.starts_with("[playerId]0") && line.find("CardChenge") != std::string::npos;
    });
  });
}

}  // namespace
}  // namespace diraraz
