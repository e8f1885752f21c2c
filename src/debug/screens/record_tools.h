// The records' aids, which act only while the debug switch is on. They make up or replace stored
// data, for trying the screens with it.
#pragma once

#include "foundation/widgets/debug_place.h"
#include "platform/ui/view.h"

namespace diraraz {

class RecordTools : public DebugControls {
 public:
  // Loads its buttons into `place`, the records' place for them.
  explicit RecordTools(const ui::Node& place);

  // Puts the cloud-save texts that the view holds in place of the stored records, settings and
  // rules, and visits the title again.
  void SetDebugRecord() const;
  // Random figures of single play.
  static void SetTestValue();
  // Clears the preferences and writes the records, settings, rules, stamps and missions back from
  // their cloud-save texts, logging the length of each.
  static void LoadTest();
  // A friend game of four made-up players.
  static void SetFriendRecordTestValue();

 private:
  ui::Screen view_;
};

}  // namespace diraraz
