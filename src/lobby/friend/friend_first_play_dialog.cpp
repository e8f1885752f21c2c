/*
 * Fills in the number of free games, opens the dialog, and can send the player to the title with
 * the stamp shop requested.
 */
#include "lobby/friend/friend_first_play_dialog.h"

#include "base/zenkaku_convert.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/scenes/title_requests.h"

namespace diraraz {

FriendFirstPlayDialog::FriendFirstPlayDialog(ui::View view)
    : dialog_(view), text_(view.Label("text")) {
  dialog_.CloseOn("close");
  view.Button("shopButton").OnClick(*this, GotoTitleAndForceShopOpen);
}

void FriendFirstPlayDialog::Open(int freeStampCount, std::function<void()> finish) {
  text_.SetText("フレンド対戦" + ZenkakuConvert::Convert(freeStampCount) +
                "回の間、スタンプ・エフェクトが\n使い放題！プレイを盛り上げよう！");
  // Drops the handler of an earlier `Open` first, or both would run at the next close.
  finish_.DropBound();
  if (finish) dialog_.closeEndEvent.Subscribe(finish_, std::move(finish));
  dialog_.Open();
}

void FriendFirstPlayDialog::GotoTitleAndForceShopOpen() {
  TitleRequests::Get().IsForceStampShopOpen = true;
  SceneChange::FadeInOut(SceneName::Title);
}

}  // namespace diraraz
