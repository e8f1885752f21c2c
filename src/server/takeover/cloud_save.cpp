/*
 * Packs the local records into one form for the upload and spreads a downloaded save over the same
 * records. `GetUserRestore` starts a chain of calls: the server's flag leads to
 * `RecordLoadServer`, which restores the save, clears the flag and reloads the title. `Restore`
 * and `LoadTitle` are public because a takeover brings its own save and uses the same last steps.
 * The requests belong to the app, so they do not depend on a scene.
 */
#include "server/takeover/cloud_save.h"

#include "base/log.h"
#include "base/outside_text.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/settings/setting_manager.h"
#include "platform/scene/timers.h"
#include "server/mvc_request_extensions.h"
#include "session/record_content.h"
#include "session/stamps/stamp_record.h"

namespace diraraz {
namespace {

constexpr double kTitleReloadDelay = 0.5;

// Each text comes from the class that reads it back in `SetRecordData`. A record added here needs
// its counterpart there, or it goes up and never comes back.
Form SaveForm() {
  return Form()
      .GenerateId()
      .Ver()
      .Add("senseki", RecordContent::Single().GetInheritanceString())
      .Add("settei", SettingManager::GetInheritanceString())
      .Add("rule", RuleSettingManager::GetInheritanceString())
      .Add("stamp", StampRecord::GetInheritanceString())
      .Add("limit_rule", RuleSettingManager::GetInheritanceLimitString())
      .Add("friend_record", SaveData::FriendRecord())
      .Add("mission_bingo", MissionBingoRecord::GetInheritanceString());
}

void SetRecordData(const TblUserSaveDto& dto) {
  RecordContent::Single().SetInheritanceString(dto.senseki);
  SettingManager::SetInheritanceString(dto.settei);
  RuleSettingManager::SetInheritanceString(dto.rule);
  StampRecord::SetInheritanceString(dto.stamp);
  RuleSettingManager::SetInheritanceLimitString(dto.limit_rule);
  SaveData::ResetFriendRecord(dto.friend_record);
  MissionBingoRecord::SetInheritanceString(dto.mission_bingo);
  // The name is not part of `SaveForm`; here it only comes down, and is bounded before it is
  // stored.
  SaveData::UserName.Set(BoundedText(dto.name, kNameLimit));
}

void SetRestoreZero() {
  MvcRequestExtensions::Post(Url::Device("SetRestoreZero"), Form().GenerateId());
}

void RecordLoadServer() {
  const auto apply = [](const std::optional<SaveJson>& reply) {
    // Leaving here keeps the local data and does not send `SetRestoreZero`, so a failed download
    // is not reported as a finished restore.
    if (!reply) return LogInfo("failure");
    CloudSave::Restore(reply->dto);
    CloudSave::LoadTitle();
    LogInfo("success");
  };
  MvcRequestExtensions::Post<SaveJson>(Owner::App(), Url::Save("GetUserSave"),
                                       Form().GenerateId().Ver(), apply);
}

}  // namespace

void CloudSave::RecordSaveServer(std::function<void(bool)> result) {
  const auto report = [result = std::move(result)](const auto& reply) {
    // The reply's content does not matter, only whether there is one.
    if (result) result(reply.has_value());
  };
  MvcRequestExtensions::Post<MessagePackObjectBase>(Owner::App(), Url::Save("SetUserSave"),
                                                    SaveForm(), report);
}

void CloudSave::GetUserRestore() {
  const auto follow = [](const std::optional<RestoreJson>& reply) {
    if (!reply) return LogInfo("failure");
    // A value other than 1 leaves the local data alone.
    if (reply->restore == 1) RecordLoadServer();
  };
  MvcRequestExtensions::Post<RestoreJson>(Owner::App(), Url::Device("GetUserRestore"),
                                          Form().GenerateId(), follow);
}

void CloudSave::Restore(const std::optional<TblUserSaveDto>& dto) {
  // A reply without a save changes nothing locally, but the restore still counts as over and the
  // flag is cleared.
  if (dto) SetRecordData(*dto);
  SetRestoreZero();
}

void CloudSave::LoadTitle() {
  if (!SceneChange::IsCurrent(SceneName::Title)) return;
  After(Owner::App(), kTitleReloadDelay, [] { SceneChange::FadeIn(SceneName::Title); });
}

}  // namespace diraraz
