/*
 * Builds the report text from small helpers that return newline-ended pieces, which the two dump
 * functions join in a fixed order. The game state is read from globals at the moment of the call,
 * so a dump shows the game as it stands when the report is sent. Both dumps end with the same
 * common lines.
 */
#include "shell/support/report/defect_dump.h"

#include <fmt/core.h>

#include "base/string_format.h"
#include "foundation/sound/sound_manager.h"
#include "lobby/friend/friend_setting_manager.h"
#include "online/online_game_manager.h"
#include "online/online_log.h"
#include "online/records/room_member.h"
#include "session/online_game_parameter.h"
#include "session/table_mode.h"

namespace diraraz {
namespace {

// Spells the value `True` or `False`, so limit mode gives `LimitMode:True`. The booleans that
// `CommonLines` hands straight to fmt come out in lower case.
std::string ModeLine(std::string_view name, bool on) {
  return fmt::format("{}:{}\n", name, on ? "True" : "False");
}

// Without a user the part ends after one line, and even a remembered room ID is left out.
std::string RoomLines(const RoomMember* user) {
  if (!user) return "OnlineGameManager.Client == null\n";

  const std::string& roomId = OnlineGameManager::LastRoomID();
  std::string lines = roomId.empty() ? "OnlineGameManager.LastRoomID == null\n"
                                     : fmt::format("OnlineGameManager.LastRoomID : {}\n", roomId);
  lines += user->PlayerId == 0 ? "OnlineGameManager.Client.Id == 0\n"
                               : fmt::format("OnlineGameManager.Client.Id : {}\n", user->PlayerId);
  // The index comes from `TableMode`, not from `user`.
  return lines + fmt::format("OnlineGameManager.Client.UserIndex : {}\n", TableMode::PlayerId());
}

std::string FriendLines() {
  const bool isFriendGame = TableMode::FriendOnlineMode();
  std::string lines = ModeLine("FriendOnlineMode", isFriendGame);
  // Outside a friend game the rule is left out, and the mode line alone says so.
  if (isFriendGame) {
    lines += "custamRule:" + StringFormat::Serialize(FriendSettingManager::CustamRule()) + "\n";
  }
  return lines;
}

std::string ConnectionLines() {
  return fmt::format("{}\nDisconnectCount:{}\nsetting:{}\n", OnlineLog::GetLogText(),
                     OnlineLog::WifiDisconnectCount(), OnlineGameParameter::Get().SettingString);
}

// The mute flags are inverted: `bgm : true` means that the music is not muted.
std::string CommonLines() {
  return fmt::format("マッチング中 : {}\nbgm : {}\nse : {}\n", TableMode::OnlineMatchingWaitMode(),
                     !SoundManager::Mute::Bgm(), !SoundManager::Mute::Se());
}

}  // namespace

// `OnlineMode` is a constant here, since `DefectReportSend` picks this dump only when that mode is
// off.
std::string DumpComputerGame(std::string_view roundText) {
  return fmt::format("{}\n", roundText) + ModeLine("OnlineMode", false) +
         ModeLine("LimitMode", TableMode::LimitMode()) + CommonLines();
}

std::string DumpOnlineGame(const RoomMember* user) {
  return RoomLines(user) + FriendLines() + ConnectionLines() + CommonLines();
}

}  // namespace diraraz
