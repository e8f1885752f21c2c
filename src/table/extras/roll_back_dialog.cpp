/*
 * Takes back the user's last play by reloading the round from a shortened record. `RollBackActive`
 * decides whether the button is there at all, `RollBackAble` whether there is something to take
 * back now. The second can change while the dialog is open, so it is asked again before the
 * reload.
 */
#include "table/extras/roll_back_dialog.h"

#include "foundation/dialogs/instant_dialog.h"
#include "foundation/sprites/sprite_manager.h"
#include "server/config/remote_settings.h"
#include "table/diraraz_manager.h"
#include "table/director/round_records.h"

namespace diraraz {

RollBackDialog::RollBackDialog(ui::Button button, ui::Template dialog, DirarazManager& director)
    : VideoExtra(std::move(button), std::move(dialog), director) {
  button_.OnClick(*this, [this] { OpenRollBackDialog(); });
}

bool RollBackDialog::RollBackActive() {
  return TableMode::SingleMode() && RemoteSettings::Get().RollBackFlag;
}

bool RollBackDialog::RollBackAble() const {
  // Without an engine there is no round to look at, so this test has to precede the call of
  // `Engine()`.
  if (!RollBackActive() || !dirarazManager_.HasEngine()) return false;
  const GM& gM = dirarazManager_.Engine();
  const int user = TableMode::PlayerId();
  return !gM.roundEnd && !gM.GetPlayer(user)->IsFinished() && LastPlayOf(gM, user).has_value();
}

void RollBackDialog::SetUp() const {
  button_.SetActive(RollBackActive());
  ButtonUpdate();
}

void RollBackDialog::ButtonUpdate() const {
  if (RollBackActive()) SpriteManager::ButtonSetting(button_, RollBackAble());
}

void RollBackDialog::BindDialog(const ui::View& view) {
  view.Button("watch").OnClick(*this, [this] { RollBack(); });
  view.Button("decline").OnClick(*this, [this] { dialog_->Close(); });
}

void RollBackDialog::OpenRollBackDialog() {
  // Asked here too, so that a press does nothing when there is no play to take back.
  if (RollBackAble()) dialog_->Open();
}

void RollBackDialog::RollBack() {
  WatchVideo([this] { TakeBack(); }, [this] { return RollBackAble(); });
}

// The computers may have ended the round in the meantime.
void RollBackDialog::TakeBack() const {
  if (!RollBackAble()) {
    InstantDialog::OpenMessage("カードを戻せません", InstantDialog::Action());
    return;
  }
  const GM& gM = dirarazManager_.Engine();
  KyokuInit record = gM.CreateReproductionKyokuInit();
  // Keeps only what came before that play: if `LastPlayOf` gives 7, the first seven entries stay,
  // and the later ones go, the computers' replies included. The value is sure to exist because
  // `RollBackAble` has just tested it.
  record.reproductionData.resize(*LastPlayOf(gM, TableMode::PlayerId()));
  Reload(record, "UseRedo");
}

}  // namespace diraraz
