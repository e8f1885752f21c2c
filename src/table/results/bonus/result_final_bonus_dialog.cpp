/*
 * Fills the whole table of missions as the dialog is constructed, one block for each mission and
 * one line for each standing. `GetMissionStandings` supplies the order and the places, and this
 * code only turns them into text and a bonus mark. `Open` then sets up the way onward and shows
 * what was built.
 */
#include "table/results/bonus/result_final_bonus_dialog.h"

#include <cmath>

#include <fmt/core.h>

#include "base/outside_text.h"
#include "foundation/sprites/sprite_manager.h"
#include "lobby/friend/bonus_help_text.h"
#include "session/table_mode.h"
#include "table/results/bonus/mission_standings.h"

namespace diraraz {
namespace {

std::string RecordText(MissionType type, float record) {
  if (type == MissionType::Quick) return fmt::format("{:.2f}<size=16>秒</size>", record);
  // The format would round, so the fraction is cut first: 2.7 reads 2, not 3.
  return fmt::format("{:.0f}<size=16>{}</size>", std::trunc(record),
                     type == MissionType::RankChange ? "階級" : "回");
}

void FillLine(const ui::View& line, MissionType type, const MissionStanding& standing) {
  line.Label("nameText").SetText(ShownName(standing.name));
  // The record carries size tags and so needs rich text, while the player's name is set as plain
  // text.
  line.Label("recordText").SetRichText(standing.record ? RecordText(type, *standing.record) : "-");
  line.Label("rankText").SetText(standing.rank ? std::to_string(*standing.rank) : "-");
  // An empty rank never equals 1, so nobody gets the bonus when the mission went unearned. Players
  // tied for first all get it.
  line.Set("bonusPoint", standing.rank == 1 ? RoundEndPlayerData::kMissionBonus : 0);
}

}  // namespace

ResultFinalBonusDialog::ResultFinalBonusDialog(ui::View view, ResultHost& host,
                                               const RoundResult& result)
    : ResultDialogBase(std::move(view), host, result),
      friendBonusHelpDialog_(view_.Child("friendBonusHelpDialog")) {
  // The records are read here once; a later change to the result would not reach the lines.
  for (const MissionType type : TableMode::MissionList()) AddBlock(type);
  friendBonusHelpDialog_.DialogCreate();
  frame_.Button("bonusHelpButton").OnClick(*this, [this] { friendBonusHelpDialog_.Open(); });
}

void ResultFinalBonusDialog::Open(Action openResultFinalDialog) {
  OfferNextDialog("finalResultButton", std::move(openResultFinalDialog));
  ShowControls();
  dialogOpenClose_.Open();
}

void ResultFinalBonusDialog::AddBlock(MissionType type) const {
  const ui::View block =
      view_.Template("blockTemplate").Instantiate(frame_.Child("blocks").Child("content"));
  block.Image("iconImage").SetPicture(SpriteManager::GetMissionSprite(type));
  block.Label("helpText").SetText(BonusHelpText(type));

  const ui::Template lineTemplate = view_.Template("lineTemplate");
  for (const MissionStanding& standing : GetMissionStandings(type, result_)) {
    FillLine(lineTemplate.Instantiate(block.Child("lines")), type, standing);
  }
}

}  // namespace diraraz
