/*
 * Turns start records into engines, and engines back into the records of rounds to come. Whatever
 * `BuildRound` picks goes through `BuildFrom`, which refuses a record that cannot be played
 * through. The functions that derive a record from a running round change only the copy that the
 * engine hands out.
 */
#include "table/director/round_records.h"

#include <numeric>

#include "base/log.h"
#include "cpu/ai_parameter.h"
#include "engine/gm.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/save_data.h"
#include "platform/scene/chance.h"
#include "session/table_mode.h"
#include "table/director/resume_save.h"
#include "table/extras/more_shuffle_status.h"

namespace diraraz {
namespace {

// Throws DamagedRecord. The stored moves are tried on a copy, so that a bad one is known before
// anything is on screen.
std::unique_ptr<GM> BuildFrom(const KyokuInit& record) {
  auto gM = std::make_unique<GM>(record, Chance().Fork());
  if (!gM->GetPlayer(TableMode::PlayerId())) throw DamagedRecord("the user has no seat");
  // Only the copy is moved on. The engine that is returned still stands at the start of the round,
  // and `RoundSetUp::Resume` replays it later.
  if (GM trial = *gM; !trial.Replay()) throw DamagedRecord(*trial.ReplayFault());
  return gM;
}

// Empties the slot as it reads, so a bad record is not met again and a later table does not play
// the same round twice.
std::optional<KyokuInit> TakeNextKyokuInit() {
  const auto next = TableMode::NextKyokuInit();
  TableMode::SetNextKyokuInit({});
  return next ? std::optional(*next) : std::nullopt;
}

}  // namespace

std::unique_ptr<GM> BuildRound() {
  // Both sources are emptied before their record is tried. When one throws, the loop goes on to
  // the next, and past the last one a new game begins.
  for (const auto take : {ResumeSave::Take, TakeNextKyokuInit}) {
    try {
      if (const std::optional<KyokuInit> record = take()) return BuildFrom(*record);
    } catch (const DecodeError& error) {
      LogError("A damaged round is dropped: {}", error.what());
      if (TableMode::OnlineMode()) return nullptr;
    }
  }
  if (TableMode::SingleMode()) SetMoreShuffleStatus(MoreShuffleStatus::Unused);
  return BuildFrom(NewGame());
}

KyokuInit NewGame() {
  const RuleSet rules = RuleSettingManager::GetRuleSet(TableMode::LimitMode());
  const int level = rules.Get(RuleType::CPULevel);
  const AIParameterTable names(Chance());

  // Holds the starting order by player id. With four players, 0, 1, 2, 3 may be shuffled to 2, 0,
  // 3, 1, and player 0 then gets order 2.
  std::vector<int> startOrders(rules.Get(RuleType::PlayerCount));
  std::iota(startOrders.begin(), startOrders.end(), 0);
  Chance().Shuffle(startOrders);

  KyokuInit record;
  record.ruleSet = rules;
  for (int id = 0; id < std::ssize(startOrders); ++id) {
    std::string name = id == TableMode::PlayerId() ? SaveData::NameCheck(SaveData::UserName.Get())
                                                   : names.GetAIName(level, id);
    record.player.emplace_back(id, std::move(name), startOrders[id]);
  }
  return record;
}

std::optional<KyokuInit> NextEndlessSet(GM& gM) {
  std::optional<KyokuInit> next = gM.CreateNextRoundKyokuInit();
  if (!next) {
    LogError("The endless game has no next round to go on with");
    return {};
  }
  for (Player& player : next->player) player.point = 0;
  return next;
}

std::optional<int> LastPlayOf(const GM& gM, int playerId) {
  const std::vector<Command>& moves = gM.board.reproductionData;
  // Searches from the back; the index of a move is also the number of moves before it. If player 1
  // plays, player 2 plays and player 1 passes, the answer for player 1 is 0. The cast to int lets
  // an empty list start at -1 and skip the loop.
  for (int index = static_cast<int>(moves.size()) - 1; index >= 0; --index) {
    if (moves[index].playerId == playerId && moves[index].IsPlay()) return index;
  }
  return {};
}

// The computers do not wait for the offer, so the round may have moves already. They were made
// with the old hands.
KyokuInit WithHandsPassedOn(const GM& gM) {
  KyokuInit record = gM.CreateReproductionKyokuInit();
  record.reproductionData.clear();
  // Swapping neighbours in turn carries the first hand to the end: A, B, C, D becomes B, A, C, D,
  // then B, C, A, D, then B, C, D, A. The last seat thus gets the first one's hand.
  for (std::size_t seat = 1; seat < record.player.size(); ++seat) {
    std::swap(record.player[seat - 1].startHand, record.player[seat].startHand);
  }
  return record;
}

}  // namespace diraraz
