/*
 * Ties the re-deal's button, dialog and stored status together. `SetUp` shows the button if
 * `IsActive` allows it, the button opens the dialog, and the dialog leads to `Redeal` after a
 * video or to `Decline`.
 */
#include "table/extras/more_shuffle_dialog.h"

#include "server/config/remote_settings.h"
#include "table/diraraz_manager.h"
#include "table/director/round_records.h"
#include "table/extras/more_shuffle_status.h"

namespace diraraz {

MoreShuffleDialog::MoreShuffleDialog(ui::Button button, ui::Template dialog,
                                     DirarazManager& director)
    : VideoExtra(std::move(button), std::move(dialog), director) {
  button_.OnClick(*this, [this] { dialog_->Open(); });
}

void MoreShuffleDialog::BindDialog(const ui::View& view) {
  view.Button("watch").OnClick(*this, [this] { WatchVideo([this] { Redeal(); }); });
  view.Button("decline").OnClick(*this, [this] { Decline(); });
}

// A round that was set up with earlier moves to replay gets no offer. The engine is read last,
// only once the other conditions hold.
bool MoreShuffleDialog::IsActive() const {
  return RemoteSettings::Get().MoreShuffleFlag && TableMode::SingleMode() &&
         GetMoreShuffleStatus() == MoreShuffleStatus::Unused &&
         dirarazManager_.Engine().board.reproductionData.empty();
}

void MoreShuffleDialog::Offer(bool open) {
  isClosed_ = !open;
  button_.SetActive(open);
}

void MoreShuffleDialog::Decline() {
  dialog_->Close();
  // The stored status ends the offer for the whole game; `CloseButton` alone would withdraw it
  // only for this round.
  SetMoreShuffleStatus(MoreShuffleStatus::Declined);
  CloseButton();
}

void MoreShuffleDialog::Redeal() const {
  // Stored before the reload, so that the round set up anew does not make the offer again.
  SetMoreShuffleStatus(MoreShuffleStatus::Redealt);
  Reload(WithHandsPassedOn(dirarazManager_.Engine()), "UseShuffle");
}

}  // namespace diraraz
