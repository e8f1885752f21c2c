/*
 * Gathers the figures of one round of a computer game and posts them as a form. The constructor
 * copies what the engine knows at the start, `TurnChange` adds up the user's thinking time, and
 * `ToForm` joins both with the row given to `SetRoundEndData`. That row has to be set before
 * `Send`, as the ranks, points and jobs come from it alone.
 */
#include "table/director/cpu_game_history_log.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/gm.h"
#include "foundation/save/save_data.h"
#include "platform/scene/clock.h"
#include "server/mvc_request_extensions.h"
#include "server/user_custom.h"
#include "session/table_mode.h"
#include "table/director/fast_cpu_button.h"

namespace diraraz {
namespace {

constexpr int kRoundsInSet = 3;

// An endless game reports the last round of its present set.
int ReportedRoundMax(const GM& gM) {
  if (gM.RoundMax() != kEndlessRoundMax) return gM.RoundMax();
  // Rounds up to a multiple of 3: round 3 gives 5 / 3 * 3 = 3, and round 4 gives 6 / 3 * 3 = 6.
  return (gM.board.round + kRoundsInSet - 1) / kRoundsInSet * kRoundsInSet;
}

// Comparing floats exactly works because the button stores these same constants. Any other stored
// speed is reported as 0.
int ReportedSpeed() {
  const float speed = SaveData::SingleGameSpeed.Get();
  if (speed == FastCPUButton::kGameHighSpeed) return 2;
  return speed == FastCPUButton::kGameSemiHighSpeed ? 1 : 0;
}

}  // namespace

CPUGameHistoryLog::CPUGameHistoryLog(const GM& gM)
    : mode_(ModeOf(gM)),
      round_(gM.board.round),
      roundMax_(ReportedRoundMax(gM)),
      finalRound_(gM.FinalRound()),
      cpuLevel_(SaturatingAdd(gM.Rules().Get(RuleType::CPULevel), 1)),
      ruleDiff_(RuleSetDiff(gM.Rules())),
      startGameTime_(Time::Unscaled()) {}

CPUGameHistoryLog::Mode CPUGameHistoryLog::ModeOf(const GM& gM) {
  // The mode of the table is asked before the length, so a limit game of three rounds is reported
  // as `Limit`.
  if (TableMode::OnlineMatchingWaitMode()) return Mode::MatchingWait;
  if (TableMode::LimitMode()) return Mode::Limit;
  if (gM.RoundMax() == kEndlessRoundMax) return Mode::Endless;
  return gM.RoundMax() == kRoundsInSet ? Mode::ThreeRounds : Mode::OtherLength;
}

std::string CPUGameHistoryLog::RuleSetDiff(const RuleSet& ruleSet) {
  std::string diff;
  for (int number = 0; number < static_cast<int>(RuleType::Max); ++number) {
    const auto type = static_cast<RuleType>(number);
    const int value = ruleSet.Get(type);
    // If only rule 4 differs, with the value 2, the text is "4:2," with its trailing comma. With
    // no difference it is empty.
    if (value != RuleSet::GetDefault(type)) diff += fmt::format("{0}:{1},", number, value);
  }
  return diff;
}

// Only closed turns count. A second false in a row finds the start time at 0 and adds nothing, and
// a turn still open when the form is built is left out.
void CPUGameHistoryLog::TurnChange(bool myTurn) {
  if (myTurn) {
    startTurnTime_ = Time::Unscaled();
  } else if (startTurnTime_ > 0) {
    thinkTimeSum_ += static_cast<float>(Time::Unscaled() - startTurnTime_);
    ++turnCount_;
    startTurnTime_ = 0;
  }
}

Form CPUGameHistoryLog::ToForm(bool limitMode) const {
  // With no closed turn the division would be 0 / 0, which is NaN for floats.
  const float averageThinkTime =
      turnCount_ == 0 ? 0 : thinkTimeSum_ / static_cast<float>(turnCount_);
  // The casts drop fractions, so 12.9 seconds of thinking are sent as 12.
  return Form()
      .GenerateId("generateId")
      .Add("game_id", (limitMode ? SaveData::LimitGameID : SaveData::CPUGameID).Get())
      .Add("mode", static_cast<int>(mode_))
      .Add("is_final", finalRound_ ? 1 : 0)
      .Add("rule_diff", ruleDiff_)
      .Add("round", round_)
      .Add("round_max", roundMax_)
      .Add("round_start_rank", row_.beforeRank)
      .Add("round_end_rank", row_.afterRankDisconnect)
      .Add("round_start_point", row_.beforePoint)
      .Add("round_end_point", row_.afterPointDisconnect)
      .Add("round_start_job", static_cast<int>(row_.beforeJob))
      .Add("round_end_job", static_cast<int>(row_.afterJob))
      .Add("total_think_time", static_cast<int>(thinkTimeSum_))
      .Add("average_think_time", FormatShortest(averageThinkTime))
      .Add("game_time", static_cast<int>(Time::Unscaled() - startGameTime_))
      .Add("cpu_level", cpuLevel_)
      .Add("game_speed", ReportedSpeed());
}

void CPUGameHistoryLog::Send(bool limitMode) const {
  if (!UserCustom::IsRegistered()) return;
  // The callback captures nothing of this object, so the log need not live until the reply
  // arrives.
  MvcRequestExtensions::Post<MessagePackObjectBase>(
      Owner::App(), Url::History("InsertKyokuCPU"), ToForm(limitMode),
      [](const std::optional<MessagePackObjectBase>& reply) {
        if (!reply) LogInfo("failure");
      });
}

}  // namespace diraraz
