/*
 * Stores a written round in the resume save, reads it back, and plays a round to its end without a
 * user.
 */
#include "support/rounds.h"

#include "base/string_format.h"
#include "engine/choices.h"
#include "foundation/save/save_data.h"

namespace diraraz {

void Suspend(const KyokuInit& record) {
  SaveData::ReproductionLocalData.Set(StringFormat::Serialize(record));
}

KyokuInit SuspendedRound() {
  // `value()` throws when the save holds no round.
  return StringFormat::Deserialize<KyokuInit>(SaveData::ReproductionLocalData.Get()).value();
}

void PlayOut(GM& gM) {
  while (!gM.roundEnd) gM.AddCommand(GameUtil::WildSymbolCheck(gM, gM.receiver.back()));
}

}  // namespace diraraz
