/*
 * Drives the two tabs that make or look up a room and turns their fields into requests for
 * `FriendHomeManager::FriendPlay`. Each tab has its own layout, but both share one name and
 * passphrase through `SaveData`: `ExitAction` stores the fields of the current tab and
 * `SetSaveInputField` copies the stored texts into both layouts. Creating sends one request, while
 * joining takes two: a search, whose answer opens the room check dialog, and then the join sent
 * from that dialog. `UpdateWarning` decides whether creating, searching and sharing may go ahead.
 */
#include "lobby/friend/friend_setting_manager.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/outside_text.h"
#include "base/string_format.h"
#include "foundation/rules/rule_manager.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/scenes/title_requests.h"
#include "foundation/sprites/sprite_manager.h"
#include "lobby/friend/friend_home_manager.h"
#include "platform/os/clipboard.h"
#include "records/name/ng_word.h"
#include "server/config/remote_settings.h"
#include "session/lobby_state.h"

namespace diraraz {

// An empty result means that the text may be used. Any other result is the warning to show and
// blocks the tab's button.
std::string FriendSettingManager::WarningCheck(std::string_view text) {
  // Two spaces rather than an empty string: the result still counts as a warning and blocks the
  // button, yet the label shows no words.
  if (text.empty()) return "  ";
  if (!NGWord::BanNameCheck(text)) return std::string(kBannedText);
  return "";
}

std::string FriendSettingManager::ShareText(std::string_view roomName, std::string_view passWord) {
  const RemoteSettings& settings = RemoteSettings::Get();
  return fmt::format(
      "オンライン対戦も楽しめる大富豪アプリ\n#ポルタリオ\nルーム名「{}」、あいことば「{}"
      "」でルームを"
      "作成しました。\n#大富豪 #オンライン\n【Android】\n{}\n【iOS】\n{}",
      roomName, passWord, settings.AndroidStoreUrl, settings.IosStoreUrl);
}

FriendRoomCheckDialog::FriendRoomCheckDialog(ui::View view, RuleManager& rules,
                                             std::function<void()> join)
    : dialogOpenClose(view),
      ruleManager_(rules),
      join_(std::move(join)),
      hostName_(view.Label("hostName")),
      roomName_(view.Label("roomName")),
      passward_(view.Label("passward")) {
  dialogOpenClose.CloseOn("close");
  view.Button("rules").OnClick(*this, [this] { OpenRule(); });
  view.Button("join").OnClick(*this, [this] { Join(); });
}

void FriendRoomCheckDialog::SetUp(std::string_view hostName, std::string_view roomName,
                                  std::string_view passward) {
  // Typed on other devices: shown as they stand, never as markup.
  hostName_.SetText(ShownName(hostName));
  roomName_.SetText(ShownText(roomName, FriendSettingManager::kTextLimit));
  passward_.SetText(BoundedText(passward, FriendSettingManager::kTextLimit));
  dialogOpenClose.Open();
}

void FriendRoomCheckDialog::OpenRule() { ruleManager_.OpenInGame(true); }

void FriendRoomCheckDialog::Join() {
  // A press during the dialog's animation is ignored, so a quick second press while it closes does
  // not send the join again.
  if (dialogOpenClose.IsAnime()) return;
  join_();
  dialogOpenClose.Close();
}

FriendSettingManager::FriendLayout::FriendLayout(const ui::View& view, bool withExtras)
    : root(view),
      roomName(view.TextField("roomName")),
      roomNameWarning(view.Label("roomNameWarning")),
      passWord(view.TextField("passWord")),
      passWordWarning(view.Label("passWordWarning")),
      button(view.Button("button")) {
  roomName.SetMaximumLength(kTextLimit);
  passWord.SetMaximumLength(kTextLimit);
  // The join layout stops here and leaves the extra buttons empty, so code that handles both
  // layouts must test them before use.
  if (!withExtras) return;
  sns = view.Button("sns");
  friendFirstPlay = view.Button("friendFirstPlay");
  stampSaleButton = view.Button("stampSaleButton");
}

// Returns true when the layout is blocked, which callers take as the sign to stop. Both fields are
// checked before the result is formed, so both labels are up to date even if the first field
// already fails.
bool FriendSettingManager::FriendLayout::UpdateWarning() const {
  const std::string nameWarning = WarningCheck(roomName.Text());
  const std::string passWarning = WarningCheck(passWord.Text());
  roomNameWarning.SetText(nameWarning);
  roomNameWarning.SetActive(!nameWarning.empty());
  passWordWarning.SetText(passWarning);
  passWordWarning.SetActive(!passWarning.empty());
  const bool blocked = !nameWarning.empty() || !passWarning.empty();
  SpriteManager::ButtonSettingRed(button, !blocked);
  button.SetInteractable(!blocked);
  // Only the create layout has this button. It is hidden while the texts are not usable, so an
  // unusable name cannot be shared.
  if (sns) sns->SetActive(!blocked);
  return blocked;
}

FriendSettingManager::FriendSettingManager(ui::View view, FriendHomeManager& home,
                                           RuleManager& rules)
    : friendHomeManager_(home),
      ruleManager_(rules),
      tabButtons_(view.Dropdown("tabButtons")),
      friendLayout_{FriendLayout(view.Child("createLayout"), true),
                    FriendLayout(view.Child("joinLayout"), false)},
      errorWarningDialog_(view.Child("errorWarningDialog")),
      errorWarningText_(view.Label("errorWarningText")),
      copiedDialog_(view.Child("copiedDialog")),
      friendFirstPlayDialog_(view.Child("friendFirstPlayDialog")),
      friendRoomCheckDialog_(view.Child("friendRoomCheckDialog"), rules, [this] { Join(); }) {
  errorWarningDialog_.CloseOn("close");
  copiedDialog_.CloseOn("close");
  tabButtons_.OnChosen(*this, [this](int tab) { TabUpdate(tab); });
  for (const FriendLayout& layout : friendLayout_) {
    // A change in either layout checks the layout of the current tab, not the one that changed.
    // The hidden one gets its check when `TabUpdate` brings it up.
    layout.roomName.OnChanged(*this, [this](const std::string&) { NowLayout().UpdateWarning(); });
    layout.passWord.OnChanged(*this, [this](const std::string&) { NowLayout().UpdateWarning(); });
  }
  // Built with its extras above, so the optional buttons can be used here without a test.
  const FriendLayout& create = friendLayout_[static_cast<int>(TabType::Create)];
  create.button.OnClick(*this, [this] { Create(); });
  create.sns->OnClick(*this, [this] { SnsTouch(); });
  create.friendFirstPlay->OnClick(*this, [this] { FriendFirstPlayDialogOpen(); });
  create.stampSaleButton->OnClick(*this, [this] { TapStampShopButton(); });
  view.Child("createLayout").Button("rules").OnClick(*this, [this] { OpenRule(); });
  friendLayout_[static_cast<int>(TabType::Join)].button.OnClick(*this, [this] { Search(); });
}

void FriendSettingManager::SetUp() {
  // The fields must be filled before `TabUpdate`, which begins by saving what they hold. In the
  // other order, the blank fields of a new screen would overwrite the stored name and passphrase.
  SetSaveInputField();
  TabUpdate(static_cast<int>(tab_));
}

void FriendSettingManager::SetUpAndError(std::string_view error) {
  Error(error);
  // Refills the fields before `TabUpdate` saves them, as in `SetUp`, so the player can correct the
  // refused texts instead of typing them again.
  SetSaveInputField();
  TabUpdate(static_cast<int>(tab_));
}

void FriendSettingManager::Error(std::string_view error) {
  errorWarningText_.SetText(error);
  errorWarningDialog_.Open();
}

void FriendSettingManager::SetSaveInputField() const {
  const std::string name = SaveData::FriendRoomNameSave.Get();
  const std::string password = SaveData::FriendPasswordSave.Get();
  // Both layouts get the same texts, so a name typed under one tab is there under the other.
  for (const FriendLayout& layout : friendLayout_) {
    layout.roomName.SetText(name);
    layout.passWord.SetText(password);
  }
}

void FriendSettingManager::TabUpdate(int value) {
  // Must run while `tab_` still names the old tab. Switching from create to join with "abc" typed
  // saves "abc" from the create layout, and the refill below carries it to the join layout. After
  // the change of `tab_`, the join layout's old text would be saved instead.
  ExitAction();
  // A value other than the join tab's selects the create tab, so `tab_` stays a valid index into
  // `friendLayout_`.
  tab_ = value == static_cast<int>(TabType::Join) ? TabType::Join : TabType::Create;
  // A room found by an earlier search is dropped.
  ResetCustamRule();
  tabButtons_.SetValue(static_cast<int>(tab_));
  for (std::size_t i = 0; i < friendLayout_.size(); ++i) {
    friendLayout_[i].root.SetActive(i == static_cast<std::size_t>(tab_));
  }
  SetSaveInputField();
  NowLayout().UpdateWarning();
}

// Builds the request from the current tab's fields. The bonus option goes with each type of
// request, while the rules, computers and time rule carry real values only when a room is created.
void FriendSettingManager::Send(FriendGameSettingData::RequestType type, std::string rule,
                                int cpuCount, int timeRule) {
  const FriendLayout& layout = NowLayout();
  friendHomeManager_.FriendPlay(FriendGameSettingData{
      .requestType = type,
      .roomName = layout.roomName.Text(),
      .passWord = layout.passWord.Text(),
      .rule = std::move(rule),
      .cpuCount = cpuCount,
      .timeRule = timeRule,
      .isBonus = FriendHomeManager::BonusSetting() == 1,
  });
  // Stores the texts just sent. `SearchResponse` reads them back from the store to name the room
  // that was found.
  ExitAction();
}

void FriendSettingManager::Create() {
  // Checked again at the press, which also refreshes the warnings. The request goes out only if
  // both texts pass.
  if (NowLayout().UpdateWarning()) return;
  std::string rule;
  try {
    // Writing the rules out can throw. The error is logged and no request is sent, so the tab
    // stays as it was.
    rule = StringFormat::Serialize(RuleSettingManager::GetRuleSet(false));
  } catch (const std::exception& error) {
    LogError("The rules of the new room cannot be written: {}", error.what());
    return;
  }
  if (rule.empty()) return;
  Send(FriendGameSettingData::RequestType::Create, std::move(rule),
       FriendHomeManager::GetSettingCPUCount(), FriendHomeManager::TimeRuleSetting());
}

void FriendSettingManager::Search() {
  if (NowLayout().UpdateWarning()) return;
  // A search brings no rules of its own; the answer carries those of the room, which
  // `FriendHomeManager::OnJoined` stores before the check dialog opens.
  Send(FriendGameSettingData::RequestType::Search, "", 0, 0);
}

// Called by the room check dialog after a search. It reads the text fields again rather than the
// texts which that dialog shows.
void FriendSettingManager::Join() { Send(FriendGameSettingData::RequestType::Join, "", 0, 0); }

void FriendSettingManager::SearchResponse(std::string_view hostName) {
  friendRoomCheckDialog_.SetUp(hostName, SaveData::FriendRoomNameSave.Get(),
                               SaveData::FriendPasswordSave.Get());
}

void FriendSettingManager::SnsTouch() {
  const FriendLayout& layout = NowLayout();
  if (layout.UpdateWarning()) return;
  Clipboard::SetText(ShareText(layout.roomName.Text(), layout.passWord.Text()));
  copiedDialog_.Open();
}

void FriendSettingManager::FriendFirstPlayDialogOpen() {
  // Without lobby data the count of free games is unknown, so the press does nothing.
  if (const auto& json = LobbyState::Get().OnlineJsonData) {
    friendFirstPlayDialog_.Open(json->free_friend_stamp, nullptr);
  }
}

void FriendSettingManager::TapStampShopButton() {
  // The request is noted before the scene change, so that the title finds it when it comes up.
  TitleRequests::Get().IsForceStampShopOpen = true;
  SceneChange::FadeInOut(SceneName::Title);
}

void FriendSettingManager::OpenRule() {
  // Drops a held room's rules before the pages open for the room to be made. The room check dialog
  // opens them with true instead and keeps the rules held.
  ResetCustamRule();
  ruleManager_.OpenInGame(false);
}

// True shows the free-play button and leaves the sale button as it is. False hides the first and
// shows the second. The join layout has neither, so it passes through unchanged.
void FriendSettingManager::SetFriendFirstPlay(bool act) {
  for (const FriendLayout& layout : friendLayout_) {
    if (layout.friendFirstPlay) layout.friendFirstPlay->SetActive(act);
    if (!act && layout.stampSaleButton) layout.stampSaleButton->SetActive(true);
  }
}

void FriendSettingManager::ExitAction() {
  // Reads the layout that `tab_` names at this moment, so a caller that changes the tab has to
  // call this first.
  FriendRoomInfoSave(NowLayout().roomName.Text(), NowLayout().passWord.Text());
}

void FriendSettingManager::FriendRoomInfoSave(std::string_view roomName,
                                              std::string_view password) {
  SaveData::FriendRoomNameSave.Set(std::string(roomName));
  SaveData::FriendPasswordSave.Set(std::string(password));
}

}  // namespace diraraz
