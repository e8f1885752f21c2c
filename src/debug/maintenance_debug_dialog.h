// The developers' switches that put modes of online play into maintenance (see
// `MaintenanceDebugData`). It opens only while the debug switch is on. Closing it after a change
// visits the title again, which loads the status with the new switches.
#pragma once

#include <string>

#include "debug/maintenance_debug_data.h"
#include "foundation/dialogs/dialog_open_close.h"
#include "platform/ui/view.h"

namespace diraraz {

class MaintenanceDebugDialog : public Owner {
 public:
  // Loads its view into `place`.
  explicit MaintenanceDebugDialog(ui::Node place);

  void Open();
  void Change(RoomType room);
  void AllChange(bool inMaintenance);
  void Close();

 private:
  static MaintenanceDebugData& Data() { return MaintenanceDebugData::Get(); }
  void LayoutUpdate() const;

  ui::Screen view_;
  DialogOpenClose dialogOpenClose_;
  std::array<ui::Toggle, MaintenanceDebugData::kRooms.size()> toggles_;
  std::string startHash_;
};

}  // namespace diraraz
