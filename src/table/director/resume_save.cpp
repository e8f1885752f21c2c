/*
 * Moves a round between the engine and one of two preference texts, the score attack's or that of
 * single play. `Take` serves a new table before it has an engine; the other methods work on the
 * engine named by `SetEngine`. Their writes all pass through `Write`, which checks the mode and
 * the seal, so a caller may ask for a save at any time.
 */
#include "table/director/resume_save.h"

#include "base/log.h"
#include "base/string_format.h"
#include "engine/gm.h"
#include "foundation/save/save_data.h"
#include "lobby/limit/limit_kyoku_init.h"
#include "lobby/limit/limit_util.h"
#include "session/table_mode.h"
#include "table/director/round_records.h"
#include "table/extras/more_shuffle_status.h"

namespace diraraz {
namespace {

const SaveData::TextPref& SaveOfMode() {
  return TableMode::LimitMode() ? SaveData::ReproductionLimitData : SaveData::ReproductionLocalData;
}

std::string ToSaveText(const KyokuInit& record) {
  if (!TableMode::LimitMode()) return StringFormat::Serialize(record);
  return StringFormat::Serialize(LimitKyokuInit{LimitUtil::EventId(), record});
}

}  // namespace

// The tutorials hand their round over through the save of single play.
std::optional<KyokuInit> ResumeSave::Take() {
  // Returns before the save is touched, so that a suspended single game outlasts any online play
  // in between.
  if (TableMode::OnlineMode() || TableMode::OnlineMatchingWaitMode()) return {};

  const std::string text = SaveOfMode().Get();
  if (text.empty()) return {};
  SaveOfMode().Set("");

  if (!TableMode::LimitMode()) return StringFormat::Deserialize<KyokuInit>(text);
  const auto limit = StringFormat::Deserialize<LimitKyokuInit>(text);
  return limit ? limit->kyokuInit : std::nullopt;
}

std::string ResumeSave::GetReproductionString(bool requestKyokuInit) const {
  if (!gM_) {
    LogError("There is no round to write a replay text of");
    return {};
  }
  const KyokuInit record = gM_->CreateReproductionKyokuInit();
  return requestKyokuInit ? StringFormat::Serialize(record) : ToSaveText(record);
}

void ResumeSave::ReproductionSave() const {
  // A finished game is passed over, but a finished set of an endless game is not. For that one the
  // text of the last round is written first, and in single play the next set then replaces it. If
  // no next set can be made, the first text stays.
  if (!gM_ || (gM_->gameEnd && gM_->RoundMax() != kEndlessRoundMax)) return;
  Write(GetReproductionString(false));
  if (gM_->gameEnd && TableMode::SingleMode()) EndressGameEndSave();
}

void ResumeSave::EndressGameEndSave() const {
  // The seal is checked here as well as in `Write`, because this method also changes the next
  // round held by `TableMode`, which `Write` does not guard.
  if (!gM_ || sealed_) return;
  const std::optional<KyokuInit> next = NextEndlessSet(*gM_);
  if (!next) return;

  TableMode::SetNextKyokuInit(*next);
  if (!TableMode::SingleMode()) return;
  Write(ToSaveText(*next));
  SetMoreShuffleStatus(MoreShuffleStatus::Unused);
}

void ResumeSave::ForgetFinishedGame() const { Write(""); }

void ResumeSave::SealWith(const KyokuInit& record) {
  Write(ToSaveText(record));
  Seal();
}

void ResumeSave::ChangeBackgroundStatus(bool isBackground) {
  // Pause and loss of focus both end up here, so one trip to the background can report twice.
  // Pause(true) followed by focus(false) saves once, since the second finds the flag already set.
  // The flag starts as false, so a first gain of focus does not empty the save.
  if (isBackground == isBackgroundFlag_) return;
  isBackgroundFlag_ = isBackground;
  if (isBackground) {
    ReproductionSave();
  } else {
    Write("");
  }
}

// The other modes leave a suspended single game alone.
void ResumeSave::Write(std::string_view text) const {
  if (!sealed_ && (TableMode::SingleMode() || TableMode::LimitMode())) SaveOfMode().Set(text);
}

}  // namespace diraraz
