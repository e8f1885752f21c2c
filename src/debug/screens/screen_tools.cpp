/*
 * Defines a small set of controls for each of several screens and registers a function that builds
 * each set. `InstallScreenTools` only registers; a set, with its view and its button handlers,
 * comes into being when its function is called with a place and the screen. From then on the
 * handlers act on shared records, on the scene or on the screen itself, and those that change
 * missions, stamps or the matching check the debug switch at the press.
 */
#include "debug/screens/screen_tools.h"

#include <memory>
#include <optional>
#include <string_view>

#include "debug/maintenance_debug_dialog.h"
#include "debug/screens/record_tools.h"
#include "economy/missions/mission_bingo_dialog.h"
#include "economy/stamps/stamp_shop_manager.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/widgets/debug_place.h"
#include "lobby/home/online_home_manager.h"
#include "records/records/record_manager.h"
#include "services/reminders/local_notification_manager.h"
#include "session/stamps/stamp_record.h"
#include "shell/title/request_notification_dialog.h"
#include "shell/title/title_manager.h"

namespace diraraz {
namespace {

// The title's entries: the developers' settings, a scene of their own, and the maintenance
// switches, a dialog over the title that is built at its first opening.
class TitleTools : public DebugControls {
 public:
  TitleTools(const ui::Node& place, TitleManager& title)
      : view_("debug/screens/TitleTools.qml", place), dialogPlace_(title.ToolDialogPlace()) {
    view_.Button("debugSettingButton").OnClick(*this, [] {
      SceneChange::FadeInOut(SceneName::DebugSetting);
    });
    view_.Button("maintenanceDebugButton").OnClick(*this, [this] {
      // Built once and then kept, so later presses open the same dialog again. It goes into the
      // place taken from the title, not into the one that holds these buttons.
      if (!maintenance_) maintenance_.emplace(dialogPlace_);
      maintenance_->Open();
    });
  }

 private:
  ui::Screen view_;
  ui::Node dialogPlace_;
  std::optional<MaintenanceDebugDialog> maintenance_;
};

// Both buttons leave out the version, so the default of -1 applies and a press raises the counters
// under all key versions, by 1 or by 10.
class StampShopTools : public DebugControls {
 public:
  explicit StampShopTools(const ui::Node& place)
      : view_("debug/screens/StampShopTools.qml", place) {
    view_.Button("debugRecordUpdate1").OnClick(*this, [] { AddToStampCounters(1); });
    view_.Button("debugRecordUpdate10").OnClick(*this, [] { AddToStampCounters(10); });
  }

 private:
  ui::Screen view_;
};

// The mission card's aids, which advance missions as playing would.
class MissionCardTools : public DebugControls {
 public:
  explicit MissionCardTools(const ui::Node& place)
      : view_("debug/screens/MissionCardTools.qml", place) {
    for (const Advance& advance : kAdvances) {
      // Each handler keeps its own copy of the table row. The row's name must match a button in
      // the view, so a new aid needs both a row and a button.
      view_.Button(advance.name).OnClick(*this, [advance] {
        // Checked at each press, so buttons already on the screen do nothing once the switch goes
        // off.
        if (!DebugSwitch::On()) return;
        MissionBingoRecord::UpdateKey(advance.first, advance.plus);
        // `Max` marks an empty second place and must not reach `UpdateKey` as if it were a
        // mission.
        if (advance.second != Type::Max)
          MissionBingoRecord::UpdateKey(advance.second, advance.plus);
      });
    }
  }

 private:
  using Type = MissionBingoRecordType;
  // One button's effect: the same `plus` goes to one or two missions. `debugOnline`, for example,
  // adds 1 to both the single-play and the nine-play mission, as one online game counts for both,
  // while `debugCoin` adds 100, so two presses add the 200 that its mission names.
  struct Advance {
    std::string_view name;
    Type first;
    Type second;  // `Max` for none.
    int plus;
  };
  static constexpr Advance kAdvances[] = {
      {"debugLogin", Type::LoginFor3Days, Type::Max, 1},
      {"debugSingle", Type::PlaySingleOnce, Type::PlaySingle3Times, 1},
      {"debugLimit", Type::PlayLimitOnce, Type::Max, 1},
      {"debugFriend", Type::PlayFriendOnce, Type::Max, 1},
      {"debugOnline", Type::PlayOnlineOnce, Type::PlayOnline9Times, 1},
      {"debugStamp", Type::UseStampOrEffectOnce, Type::Max, 1},
      {"debugCoin", Type::Use200Coins, Type::Max, 100},
  };

  ui::Screen view_;
};

// Three sample reminders in the next seconds.
class NotificationTools : public DebugControls {
 public:
  explicit NotificationTools(const ui::Node& place)
      : view_("debug/screens/NotificationTools.qml", place) {
    // The button is made from the loaded view itself, not looked up by name, so the root of this
    // view has to be the button.
    ui::Button(view_).OnClick(*this, [] {
      // There may be no manager at the time of the press; then nothing happens.
      if (auto reminders = LocalNotificationManager::Instance()) reminders->NotificationDebug();
    });
  }

 private:
  ui::Screen view_;
};

// Ends the matching as if the room's rule period had run out.
class OnlineHomeTools : public DebugControls {
 public:
  OnlineHomeTools(const ui::Node& place, OnlineHomeManager& home)
      : view_("debug/screens/OnlineHomeTools.qml", place) {
    // The handler keeps a reference to the home screen, so these controls must not outlive it.
    ui::Button(view_).OnClick(*this, [&home] {
      if (DebugSwitch::On()) home.EndRulePeriod();
    });
  }

 private:
  ui::Screen view_;
};

}  // namespace

// Each call ties a screen's type to a function that returns a new set of controls, owned by
// whoever calls it. Only the title and the online home are passed on to their controls; the others
// need nothing from their screen and ignore the argument.
void InstallScreenTools() {
  DebugPlace<TitleManager>::Register([](ui::Node place, TitleManager& title) {
    return std::make_unique<TitleTools>(place, title);
  });
  DebugPlace<StampShopManager>::Register(
      [](ui::Node place, StampShopManager&) { return std::make_unique<StampShopTools>(place); });
  DebugPlace<MissionBingoDialog>::Register([](ui::Node place, MissionBingoDialog&) {
    return std::make_unique<MissionCardTools>(place);
  });
  DebugPlace<RecordManager>::Register(
      [](ui::Node place, RecordManager&) { return std::make_unique<RecordTools>(place); });
  DebugPlace<RequestNotificationDialog>::Register([](ui::Node place, RequestNotificationDialog&) {
    return std::make_unique<NotificationTools>(place);
  });
  DebugPlace<OnlineHomeManager>::Register([](ui::Node place, OnlineHomeManager& home) {
    return std::make_unique<OnlineHomeTools>(place, home);
  });
}

void AddToStampCounters(int add, int ver) {
  if (!DebugSwitch::On()) return;
  for (int type = 0; type <= static_cast<int>(StampRecordType::Max); ++type) {
    // Any negative `ver` means all versions. Zero does not: it is passed on as a key version of
    // its own.
    if (ver < 0) {
      StampRecord::UpdateAllVerKey(StampRecordType{type}, add);
    } else {
      StampRecord::UpdateKey(ver, StampRecordType{type}, add);
    }
  }
}

}  // namespace diraraz
