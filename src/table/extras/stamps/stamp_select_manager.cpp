/*
 * Runs the stamp palette from opening to sending. Open starts at the first page, PageChenge
 * settles the page number, and SetUp sorts the sendable ids, cuts out one page and hands it to the
 * scroll content, whose cells call back into Stamp. A sent stamp is logged, starts the rest
 * period, closes the palette and goes out through send. GetView builds the view at first need, so
 * code that just closes or updates it checks view_ first. While stampSleep_ is set, both opening
 * and sending are refused.
 */
#include "table/extras/stamps/stamp_select_manager.h"

#include <algorithm>

#include "base/log.h"
#include "economy/stamps/stamp_log.h"
#include "economy/stamps/stamp_shop_manager.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/settings/setting_manager.h"
#include "foundation/sprites/sprite_manager.h"
#include "online/room/room.h"
#include "server/mvc_request_extensions.h"
#include "server/user_custom.h"
#include "session/lobby_state.h"
#include "session/online_game_parameter.h"
#include "table/diraraz_manager.h"
#include "table/seats/player_controller_base.h"

namespace diraraz {
namespace {

// In a friend game whose room grants them, the stamps not owned may be sent too.
bool IsStampFree() {
  // A missing list of stamps not owned also gives false, so UseableStamps may dereference that
  // list once this has returned true.
  const auto& lobby = LobbyState::Get().OnlineJsonData;
  return TableMode::FriendOnlineMode() && lobby && lobby->free_friend_stamp > 0 &&
         StampShopManager::NotHaveStampIdList();
}

// The room answers with whether the stamp went out, which nobody waits for.
void SendToRoom(int id) {
  if (const Weak<Room> room = Room::Instance()) room->Stamp(id);
}

}  // namespace

struct StampSelectManager::View {
  explicit View(const ui::Node& place)
      : screen("table/extras/stamps/StampPalette.qml", place),
        dialog(screen.Child("stampDialog")),
        scrollContent(screen.Child("stampDialog")),
        stampOpenButton(screen.Button("stampOpenButton")),
        onePageHideObjes{screen.Child("previousPage"), screen.Child("nextPage"),
                         screen.Child("pagePointImages")} {}

  // Stays the first member, since the others are initialised from it in order of declaration.
  ui::Screen screen;
  DialogOpenClose dialog;
  StampScrollContent scrollContent;
  ui::Button stampOpenButton;
  std::vector<ui::Node> onePageHideObjes;
};

StampSelectManager::StampSelectManager(const ui::Node& place, DirarazManager& director)
    : send(SendToRoom), place_(place), director_(director) {
  SettingManager::Changed().Subscribe(*this, [this](SettingType type) {
    if (type == SettingType::Stamp) OnStampSetting(SettingManager::GetKeyBool(type));
  });
  // The turn's clock runs on behind the palette, and the hand needs the player then.
  director_.userTurnBegan.Subscribe(*this, [this] { GiveWayToTurn(); });
}

// Defined here and not in the header, because the unique_ptr can delete a View only where that
// type is complete.
StampSelectManager::~StampSelectManager() = default;

StampSelectManager::View& StampSelectManager::GetView() {
  if (view_) return *view_;
  view_ = std::make_unique<View>(place_);
  const ui::Screen& screen = view_->screen;
  view_->dialog.CloseOn("close");
  view_->stampOpenButton.OnClick(*this, [this] { Open(); });
  screen.Button("previousPage").OnClick(*this, [this] { PageChenge(-1); });
  screen.Button("nextPage").OnClick(*this, [this] { PageChenge(1); });
  // A rest may have begun while there was no view, so the new screen takes over the present state.
  screen.Set("sleeping", stampSleep_);
  return *view_;
}

const StampScrollContent& StampSelectManager::ScrollContent() { return GetView().scrollContent; }

bool StampSelectManager::Active() {
  return TableMode::OnlineMode() && SettingManager::GetKeyBool(SettingType::Stamp);
}

// Hiding a palette that was never built leaves it unbuilt.
void StampSelectManager::SetEnable(bool able) {
  if (!able && !view_) return;
  GetView().stampOpenButton.SetActive(able);
  if (!able) Close();
}

// A palette that is still opening closes once it stands; one that was never opened is left alone,
// as a close would play its clip and take no tap meanwhile.
void StampSelectManager::GiveWayToTurn() {
  if (!IsOpen()) return;
  // Drops an earlier wait, so that turns in quick succession leave one pending close and not
  // several.
  closeRoutine_.Stop();
  closeRoutine_ = StartRoutine(CloseWhenStill());
}

Routine StampSelectManager::CloseWhenStill() {
  // The view exists whenever this starts, as GiveWayToTurn returns early unless the dialog is
  // open, and nothing resets view_ afterwards.
  co_await Until([this] { return !view_->dialog.IsAnime(); });
  Close();
}

bool StampSelectManager::IsOpen() const { return view_ && view_->dialog.IsOpen(); }

void StampSelectManager::Close() {
  if (view_) view_->dialog.Close();
}

// A computer game has no stamps, so its table shows no button that could not open.
void StampSelectManager::OnStampSetting(bool on) {
  SetEnable(on && TableMode::OnlineMode());
  if (!TableMode::OnlineMode()) return;
  for (PlayerControllerBase* seat : director_.GetPlayerController()) seat->SetStampMuteButton(on);
}

void StampSelectManager::Open() {
  if (!Active() || stampSleep_) return;
  nowPage_ = 0;
  PageChenge(0);
  GetView().dialog.Open();
}

std::vector<int> StampSelectManager::UseableStamps() const {
  const auto& have = StampShopManager::HaveStampIdList();
  if (!have) return {};
  std::vector<int> ids = *have;
  if (IsStampFree()) {
    const std::vector<int>& notHave = *StampShopManager::NotHaveStampIdList();
    ids.insert(ids.end(), notHave.begin(), notHave.end());
  }
  return ids;
}

// Rounds up, so that a part-filled page counts: 17 stamps give (17 + 7) / 8 = 3 pages, 16 give 2,
// and none give 0.
int StampSelectManager::PageMax() const {
  const int count = static_cast<int>(UseableStamps().size());
  return (count + ContentInMax - 1) / ContentInMax;
}

// Wraps round at both ends: with 3 pages, back from page 0 gives -1 and then 2, and on from page 2
// gives 3 and then 0. The count is taken afresh on each call, so a list that has become shorter
// also brings the page back into range, and with no pages it ends at 0. Open passes 0 to refresh
// without moving.
void StampSelectManager::PageChenge(int plus) {
  const int pageMax = PageMax();
  nowPage_ += plus;
  if (nowPage_ < 0) nowPage_ = std::max(0, pageMax - 1);
  if (nowPage_ >= pageMax) nowPage_ = 0;
  SpriteManager::PageDotsSetting(GetView().screen.Child("pagePointImages"), nowPage_, pageMax);
  SetUp();
}

// With nothing owned the palette stays empty, even where the room would lend every stamp.
void StampSelectManager::SetUp() {
  const auto& have = StampShopManager::HaveStampIdList();
  if (!have || have->empty()) return;
  // Sorting comes before cutting, so that the order by log runs across all pages and not just
  // within one.
  const std::vector<int> ordered = StampLog::SortByLog(UseableStamps());
  // Both ends are clamped to the list: with 20 stamps, page 2 starts at min(20, 16) = 16 and takes
  // min(4, 8) = 4 of them.
  const auto first =
      ordered.begin() + std::min<std::ptrdiff_t>(std::ssize(ordered), nowPage_ * ContentInMax);
  const auto last = first + std::min<std::ptrdiff_t>(ordered.end() - first, ContentInMax);
  View& view = GetView();
  view.scrollContent.NodeCreate(*this, {first, last});
  if (PageMax() <= 1) {
    for (const ui::Node& control : view.onePageHideObjes) control.SetActive(false);
  }
}

void StampSelectManager::Stamp(int id) {
  if (!Active() || stampSleep_) return;
  StampLog::Add(id);
  sleepRoutine_.Stop();
  sleepRoutine_ = StartRoutine(Sleep(OnlineGameParameter::Get().StampIntervalTime));
  Close();
  // The target can be replaced from outside and may be empty; the stamp is then still logged and
  // the rest still runs.
  if (send) send(id);
  MissionBingoRecord::UpdateKey(MissionBingoRecordType::UseStampOrEffectOnce, 1);
}

// The flag and the screen's property change together on both sides of the wait. Without a view
// just the flag changes, and GetView copies it when it builds one.
Routine StampSelectManager::Sleep(float seconds) {
  stampSleep_ = true;
  if (view_) view_->screen.Set("sleeping", true);
  co_await Seconds(seconds);
  stampSleep_ = false;
  if (view_) view_->screen.Set("sleeping", false);
}

// Sends nothing for an unregistered player. The setting tells whether stamps are on, so it is
// inverted here: on gives mute 0, off gives mute 1. A failed post is logged and not repeated.
void StampSelectManager::SendStampSettingLog(int round) {
  if (!UserCustom::IsRegistered()) return;
  const bool muted = !SettingManager::GetKeyBool(SettingType::Stamp);
  const Form form =
      Form().GenerateId().Ver().Platform().Add("mute", muted ? 1 : 0).Add("round", round);
  MvcRequestExtensions::Post<MessagePackObjectBase>(
      Owner::App(), Url::Online("InsertMuteStamp"), form,
      [](const std::optional<MessagePackObjectBase>& reply) {
        if (!reply) LogInfo("failure");
      });
}

}  // namespace diraraz
