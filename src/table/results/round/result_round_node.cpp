/*
 * Shows the new rank and the gain at once, but holds the total at its old value until StartRoleUp.
 */
#include "table/results/round/result_round_node.h"

#include <fmt/core.h>

#include "foundation/sprites/sprite_manager.h"

namespace diraraz {
namespace {

constexpr int kRoleUpAdd = 2;  // Points a frame.

}  // namespace

ResultRoundNode::ResultRoundNode(ui::View row, const RoundEndPlayerData& player, int grade)
    : ResultNodeBase(std::move(row), player, SpriteManager::GetJobSprite(player.afterJob), grade) {
  ShowPoint(data.beforePoint);
  view.Label("getPointText")
      .SetText(fmt::format("{:+}", data.afterPointDisconnect - data.beforePoint));
  view.Label("jobText").SetText(GameUtil::GetJobStrings(data.afterJob));
  view.Set("isWinner", data.jobRank == 1);
  view.Set("gained", data.afterPointDisconnect > data.beforePoint);
  // Positive when afterJob has the greater value, negative when it has the smaller, 0 when
  // unchanged.
  view.Set("rise", static_cast<int>(data.afterJob) - static_cast<int>(data.beforeJob));
}

void ResultRoundNode::StartRoleUp() const {
  StartRoutine(*this, RoleUp(data.beforePoint, data.afterPointDisconnect));
}

Routine ResultRoundNode::RoleUp(int from, int to) const {
  view.Animator("countAnimator").Play("Count");
  // From 10 to 15 it shows 10, 12, 14, then 15 below. A total that has not risen skips the loop.
  for (int point = from; point < to; point += kRoleUpAdd) {
    ShowPoint(point);
    co_await NextFrame();
  }
  ShowPoint(to);
}

}  // namespace diraraz
