#include "support/rounds.h"

#include <stdexcept>

#include <fmt/core.h>

#include "base/string_format.h"
#include "engine/choices.h"
#include "engine/notation.h"
#include "foundation/save/save_data.h"

namespace diraraz {

KyokuInit RoundWith(const std::vector<std::string_view>& hands, const RuleChanges& changes) {
  RuleSet rules = RuleSet::CreateDefaultRuleSet();
  rules.Set(RuleType::PlayerCount, static_cast<int>(hands.size()));
  rules.Set(RuleType::Order, 0);
  for (const auto& [type, value] : changes) rules.Set(type, value);

  KyokuInit record;
  record.ruleSet = rules;
  for (int id = 0; id < std::ssize(hands); ++id) {
    const StartHand hand = {Hand::From(ParseCards(hands[id])), rules.AllCardNum()};
    const std::string name = id == 0 ? "ゲスト" : fmt::format("ＣＰＵ{}", id);
    record.player.emplace_back(id, name, Job::Commoner, 0, id, id, hand);
  }
  return record;
}

GM Started(const KyokuInit& record) {
  GM gM(record, Random(1));
  gM.Replay();
  gM.ChangeSeats();
  gM.CardChenge();
  return gM;
}

void Move(GM& gM, std::string_view cards) {
  const Hand wanted = Hand::From(ParseCards(cards));
  for (const Command& move : gM.receiver) {
    if (move.Cards() == wanted && gM.AddCommand(move)) return;
  }
  throw std::logic_error(fmt::format("\"{}\" is no lawful move", cards));
}

void PlayOut(GM& gM) {
  while (!gM.roundEnd) gM.AddCommand(GameUtil::WildSymbolCheck(gM, gM.receiver.back()));
}

void Suspend(const KyokuInit& record) {
  SaveData::ReproductionLocalData.Set(StringFormat::Serialize(record));
}

KyokuInit SuspendedRound() {
  return StringFormat::Deserialize<KyokuInit>(SaveData::ReproductionLocalData.Get()).value();
}

}  // namespace diraraz
