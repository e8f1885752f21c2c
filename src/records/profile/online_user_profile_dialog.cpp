/*
 * Works in two stages. MakeInfo turns the statistics and the lobby record into finished texts, a
 * sprite and a fill without touching a widget, and SetInfo picks the name, writes the result into
 * the widgets and opens the dialog. The row widgets are made on the first opening and filled again
 * on later ones.
 */
#include "records/profile/online_user_profile_dialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/outside_text.h"
#include "foundation/save/save_data.h"
#include "foundation/sprites/sprite_manager.h"
#include "records/ranking/online_ranking_node.h"

namespace diraraz {

void OnlineUserProfileNode::SetInfo(std::string_view contentName, std::string_view value) const {
  name_.SetText(contentName);
  value_.SetRichText(value);
}

OnlineUserProfileDialog::OnlineUserProfileDialog(ui::View view)
    : dialog_(view),
      content_(view.Child("statsList")),
      node_(view.Template("node")),
      name_(view.Label("name")),
      grade_(view.Image("grade")),
      gradeMeter_(view.Image("gradeMeter")),
      gradePoint_(view.Label("gradePoint")),
      roomName_(view.Label("roomName")) {
  dialog_.CloseOn("close");
}

OnlineUserProfileDialog::Info OnlineUserProfileDialog::MakeInfo(const TblUserOnlineDto& stats,
                                                                std::string_view name,
                                                                const LobbyState& lobby,
                                                                RoomType roomType) {
  // The statistics are put into the shape of a ranking entry, so that GetPointText formats the
  // figures here just as it does for the rows of the ranking.
  OnlineRankingJson::RankingDto dto;
  dto.SetData(stats);

  Info info;
  info.name = SaveData::NameCheck(name);
  // A negative grade would turn into a huge index once cast to size_t below, so it counts as 0.
  const int grade = std::max(0, stats.grade);
  info.gradeSprite = SpriteManager::GetGradeSprite(grade);

  // Without the lobby record there is no need to show, and the meter stays empty.
  int need = 0;
  const std::optional<OnlineJson>& json = lobby.OnlineJsonData;
  const int type = static_cast<int>(roomType);
  // Grade 3 needs a list of at least four grades. A room type outside infoList also leaves the
  // need at 0.
  if (json && type >= 0 && type < static_cast<int>(json->infoList.size()) &&
      grade < static_cast<int>(json->mstGradeDtoList.size())) {
    need = json->mstGradeDtoList[static_cast<std::size_t>(grade)].need;
  }
  // This guards the division. 30 points of 120 give 0.25, and 150 of 120 are held at 1, while the
  // text below still reads 150/120.
  if (need >= 1) {
    info.meterFill =
        std::clamp(static_cast<float>(stats.grade_point) / static_cast<float>(need), 0.0f, 1.0f);
  }
  info.gradePoint = fmt::format("{}/{}", stats.grade_point, need);

  // For RoomType::d the name stays unset, which hides the label. A room that is not found gives an
  // empty text instead, so the label stays active but blank.
  if (roomType != RoomType::d) {
    const std::optional<MstRoomDto> room = lobby.GetNowRoom(roomType);
    info.roomName = room ? ShownText(room->name, kRoomNameLimit) : "";
  }

  for (int type = 0; type < static_cast<int>(OnlineRankingNode::RankingType::Max); ++type) {
    info.rows.push_back(
        {OnlineRankingNode::GetRankingTypeName(type), OnlineRankingNode::GetPointText(type, dto)});
  }
  return info;
}

void OnlineUserProfileDialog::SetInfo(const UserOnlineJson& userOnlineJson,
                                      const std::shared_ptr<OnlineRankingJson::RankingDto>& row,
                                      bool isUser, int /*rankingType*/, RoomType roomType) {
  const TblUserOnlineDto stats = userOnlineJson.userOnline.value_or(TblUserOnlineDto());
  // The row is shared with the ranking's list, so the name written here also shows there when the
  // entry is next filled in.
  if (isUser && row) row->name = SaveData::UserName.Get();
  const std::string name = row ? row->name : isUser ? SaveData::UserName.Get() : stats.name;
  const Info info = MakeInfo(stats, name, LobbyState::Get(), roomType);

  name_.SetText(info.name);
  grade_.SetPicture(info.gradeSprite);
  gradeMeter_.SetFill(info.meterFill);
  gradePoint_.SetText(info.gradePoint);
  roomName_.SetActive(info.roomName.has_value());
  roomName_.SetText(info.roomName.value_or(""));

  // Each Info has one row per kind of ranking, a fixed number, so the nodes made the first time
  // fit every later player.
  if (nodeList_.empty()) {
    for (std::size_t i = 0; i < info.rows.size(); ++i)
      nodeList_.emplace_back(node_.Instantiate(content_));
  }
  for (std::size_t i = 0; i < nodeList_.size() && i < info.rows.size(); ++i) {
    nodeList_[i].SetInfo(info.rows[i].name, info.rows[i].value);
    nodeList_[i].View().SetActive(true);
  }
  dialog_.Open();
}

}  // namespace diraraz
