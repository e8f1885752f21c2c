/*
 * Decides whether an interrupted score-attack game goes on. Check keeps the callback, reads the
 * event id out of the save, loads the current event and asks the player when both ids match. The
 * answer leaves through Answer, while RroductionDelete drops the save when it is refused,
 * unreadable or of another event.
 */
#include "lobby/limit/limit_reproduction_check_dialog.h"

#include "base/log.h"
#include "base/string_format.h"
#include "foundation/dialogs/instant_dialog.h"
#include "foundation/dialogs/loading.h"
#include "foundation/save/save_data.h"
#include "foundation/sprites/sprite_manager.h"
#include "lobby/limit/limit_kyoku_init.h"
#include "lobby/limit/limit_util.h"

namespace diraraz {
namespace {

constexpr std::string_view kPeriodOverTitle = "スコアアタック";
constexpr std::string_view kPeriodOverMessage =
    "開催期間が過ぎた為\nスコアアタックを途中から再開できません。";

// The event of the save, or nothing when the text holds no game.
std::optional<int> SavedEventId(const std::string& text) {
  try {
    const auto save = StringFormat::Deserialize<LimitKyokuInit>(text);
    // A text that decodes but has no kyokuInit counts as no save, like one that fails to decode.
    if (save && save->kyokuInit) return save->eventId;
    LogError("The score-attack save holds no round");
  } catch (const std::exception& e) {
    LogError("The score-attack save does not decode: {}", e.what());
  }
  return std::nullopt;
}

}  // namespace

LimitReproductionCheckDialog::LimitReproductionCheckDialog(ui::Node place,
                                                           TriangleButton limitTriangleButton)
    : place_(std::move(place)), limitTriangleButton_(std::move(limitTriangleButton)) {
  SpriteManager::TriangleButtonSetting(limitTriangleButton_, false);
}

void LimitReproductionCheckDialog::Check(std::function<void(bool)> result) {
  result_ = std::move(result);
  const std::string text = SaveData::ReproductionLimitData.Get();
  if (text.empty()) return Answer(false);

  const std::optional<int> savedEventId = SavedEventId(text);
  if (!savedEventId) {
    RroductionDelete();
    return Answer(false);
  }

  Loading::Open();
  LimitUtil::GetLimit(*this, [this, savedEventId = *savedEventId](bool loaded) {
    Loading::Close();
    if (!loaded || !LimitUtil::LimitActive()) return InstantDialog::OpenError();
    if (savedEventId == LimitUtil::EventId()) return Ask();
    RroductionDelete();
    // The caller hears false only once the message calls back; the save is already gone by then.
    InstantDialog::OpenMessage(kPeriodOverTitle, kPeriodOverMessage,
                               Bind([this] { Answer(false); }));
  });
}

void LimitReproductionCheckDialog::Ask() {
  // The view and its dialog are built at the first question and kept for later ones; dialog_ needs
  // view_, so both are made together.
  if (!dialog_)
    dialog_.emplace(view_.emplace("lobby/limit/LimitReproductionCheckDialog.qml", place_));
  dialog_->Ask([this] { Select(true); }, [this] { Select(false); });
}

void LimitReproductionCheckDialog::Select(bool value) {
  if (!value) RroductionDelete();
  Answer(value);
}

void LimitReproductionCheckDialog::Answer(bool value) {
  // result_ is emptied before the call, so one Check gives at most one answer and the callback may
  // itself start a new Check.
  if (const auto result = std::exchange(result_, {})) result(value);
}

void LimitReproductionCheckDialog::SetUp() {
  SpriteManager::TriangleButtonSetting(limitTriangleButton_, true);
  if (limitTriangleButton_.popObject) {
    limitTriangleButton_.popObject.SetActive(!SaveData::ReproductionLimitData.Get().empty());
  }
}

void LimitReproductionCheckDialog::RroductionDelete() {
  // Save, game id and badge change together, or the tile would tell of a game that cannot be
  // resumed.
  SaveData::ReproductionLimitData.Set("");
  SaveData::LimitGameID.Set("");
  if (limitTriangleButton_.popObject) limitTriangleButton_.popObject.SetActive(false);
}

}  // namespace diraraz
