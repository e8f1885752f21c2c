/*
 * Edits the maintenance marks, which live in the app state rather than in the dialog, so they
 * outlast it. `Open` notes the marks as text, each press changes them at once and redraws the
 * toggles from them, and `Close` compares the text again to decide between simply closing and
 * visiting the title.
 */
#include "debug/maintenance_debug_dialog.h"

#include <fmt/core.h>

#include "debug/diraraz_debug_manager.h"
#include "foundation/scenes/scene_change.h"

namespace diraraz {
namespace {

std::string ToggleName(RoomType room) {
  if (room == RoomType::Friend) return "roomFriend";
  return fmt::format("room{}", static_cast<int>(room));
}

}  // namespace

MaintenanceDebugDialog::MaintenanceDebugDialog(ui::Node place)
    : view_("debug/MaintenanceDebugDialog.qml", place), dialogOpenClose_(view_) {
  for (std::size_t i = 0; i < toggles_.size(); ++i) {
    // Toggle `i` stands for `kRooms[i]` here and in `LayoutUpdate`, so both loops must keep the
    // same order.
    const RoomType room = MaintenanceDebugData::kRooms[i];
    toggles_[i] = view_.Toggle(ToggleName(room));
    toggles_[i].OnToggled(*this, [this, room](bool) { Change(room); });
  }
  view_.Button("allOn").OnClick(*this, [this] { AllChange(true); });
  view_.Button("allOff").OnClick(*this, [this] { AllChange(false); });
  view_.Button("close").OnClick(*this, [this] { Close(); });
  dialogOpenClose_.CloseOnBackKey([this] { Close(); });
}

void MaintenanceDebugDialog::Open() {
  if (!DirarazDebugManager::DebugMode()) return;
  startHash_ = Data().GetHash();
  LayoutUpdate();
  dialogOpenClose_.Open();
}

void MaintenanceDebugDialog::Change(RoomType room) {
  // The mark is flipped from its stored state, not set from the toggle's new value; the redraw
  // then brings the toggle in line with it.
  Data().Mark(room, !Data().marked.contains(room));
  LayoutUpdate();
}

void MaintenanceDebugDialog::AllChange(bool inMaintenance) {
  for (const RoomType room : MaintenanceDebugData::kRooms) Data().Mark(room, inMaintenance);
  LayoutUpdate();
}

void MaintenanceDebugDialog::Close() {
  // Only the net result counts: marking a mode and unmarking it again gives the same text as at
  // opening, so the title isn't loaded for nothing.
  if (Data().GetHash() == startHash_) return dialogOpenClose_.Close();
  SceneChange::FadeInOut(SceneName::Title);
}

void MaintenanceDebugDialog::LayoutUpdate() const {
  for (std::size_t i = 0; i < toggles_.size(); ++i) {
    toggles_[i].SetOn(Data().marked.contains(MaintenanceDebugData::kRooms[i]));
  }
}

}  // namespace diraraz
