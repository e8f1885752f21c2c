/*
 * Decides between resuming and discarding a single game, which exists as long as its saved text is
 * not empty. `Check` keeps the callback and opens the question; `Select` takes the answer.
 */
#include "table/extras/cpu_reproduction_check_dialog.h"

#include "foundation/save/save_data.h"
#include "foundation/sprites/sprite_manager.h"
#include "table/extras/more_shuffle_status.h"

namespace diraraz {
namespace {

bool HasSave() { return !SaveData::ReproductionLocalData.Get().empty(); }

}  // namespace

CPUReproductionCheckDialog::CPUReproductionCheckDialog(ui::Node place,
                                                       TriangleButton triangleButton)
    : place_(std::move(place)), triangleButton_(std::move(triangleButton)) {
  SpriteManager::TriangleButtonSetting(triangleButton_, true);
  ShowMarker();
}

bool CPUReproductionCheckDialog::Check(std::function<void(bool)> callback) {
  result_ = std::move(callback);
  // The callback is not called in this case, so the caller has to act on the false.
  if (!HasSave()) return false;

  if (!dialog_)
    dialog_.emplace(view_.emplace("table/extras/CPUReproductionCheckDialog.qml", place_));
  dialog_->Ask([this] { Select(true); }, [this] { Select(false); });
  return true;
}

void CPUReproductionCheckDialog::Select(bool value) {
  if (!value) {
    // The game's id and its re-deal status go with it, so that the next game starts afresh. The
    // marker comes last because it reads the save.
    SaveData::ReproductionLocalData.Set("");
    SaveData::CPUGameID.Set("");
    SetMoreShuffleStatus(MoreShuffleStatus::Unused);
    ShowMarker();
  }
  // Emptied before the call, so a callback that calls `Check` again does not lose its new one.
  if (const auto result = std::exchange(result_, {})) result(value);
}

void CPUReproductionCheckDialog::ShowMarker() const {
  if (triangleButton_.popObject) triangleButton_.popObject.SetActive(HasSave());
}

}  // namespace diraraz
