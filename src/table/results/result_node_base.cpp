#include "table/results/result_node_base.h"

#include "base/outside_text.h"
#include "foundation/sprites/sprite_manager.h"
#include "session/table_mode.h"

namespace diraraz {
namespace {

constexpr Color kUserColor{0xFFDD3F};
constexpr Color kOtherPlayerColor{0xFFFFFF};

}  // namespace

ResultNodeBase::ResultNodeBase(ui::View row, const RoundEndPlayerData& player,
                               std::string_view rankSprite, int grade)
    : view(std::move(row)), data(player) {
  view.Image("rankImage").SetPicture(rankSprite);
  view.Image("rankImage").SetTint(IsUser() ? kUserColor : kOtherPlayerColor);
  view.Image("gradeImage").SetPicture(grade >= 0 ? SpriteManager::GetGradeSprite(grade) : "");
  view.Label("nameText").SetText(ShownName(data.name));
  view.Set("playerId", data.playerId);
  view.Set("isUser", IsUser());
}

bool ResultNodeBase::IsUser() const { return data.playerId == TableMode::PlayerId(); }

void ResultNodeBase::ShowPoint(int point) const {
  view.Label("pointText").SetText(std::to_string(point));
}

}  // namespace diraraz
