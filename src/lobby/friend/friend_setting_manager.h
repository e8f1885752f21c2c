// The friend room that the player has found, made or joined. Its statics are those of `FriendRoom`,
// where the folders below the lobby read them.
//
// An instance is the friend home's pair of tabs, one to make a room and one to look one up, each
// with a room name and a passphrase under the word filter, and the requests that they send.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/rules/friend_room.h"
#include "lobby/friend/friend_first_play_dialog.h"
#include "online/records/friend_game_setting_data.h"
#include "platform/scene/component.h"
#include "platform/ui/view.h"

namespace diraraz {

class FriendHomeManager;
class RuleManager;

// What a search found: who made the room, and the way in.
class FriendRoomCheckDialog : public Owner {
 public:
  FriendRoomCheckDialog(ui::View view, RuleManager& rules, std::function<void()> join);

  void SetUp(std::string_view hostName, std::string_view roomName, std::string_view passward);
  void OpenRule();
  void Join();

  DialogOpenClose dialogOpenClose;

 private:
  RuleManager& ruleManager_;
  std::function<void()> join_;
  ui::Label hostName_;
  ui::Label roomName_;
  ui::Label passward_;
};

class FriendSettingManager : public Component, public FriendRoom {
 public:
  enum class TabType { Create, Join };

  // The most characters of a room name and of a passphrase.
  static constexpr int kTextLimit = 12;

  static constexpr std::string_view kBannedText = "×使用できない文字が含まれています。";

  // A field's warning: two blanks when it is empty (which blocks without showing a text), the
  // filter's message when the word filter refuses it, else nothing.
  static std::string WarningCheck(std::string_view text);

  // The text that the share button copies.
  static std::string ShareText(std::string_view roomName, std::string_view passWord);

  FriendSettingManager(ui::View view, FriendHomeManager& home, RuleManager& rules);

  void SetUp();
  void SetUpAndError(std::string_view error);
  void Error(std::string_view error);
  void TabUpdate(int value);
  void Create();
  void Search();
  void Join();
  void SearchResponse(std::string_view hostName);
  void SnsTouch();
  void FriendFirstPlayDialogOpen();
  void TapStampShopButton();
  void OpenRule();
  void SetFriendFirstPlay(bool act);
  void ExitAction();
  static void FriendRoomInfoSave(std::string_view roomName, std::string_view password);

  bool IsCheckDialogOpen() const { return friendRoomCheckDialog_.dialogOpenClose.IsOpen(); }

 private:
  // One tab's controls; the create tab alone has the last three.
  struct FriendLayout {
    FriendLayout(const ui::View& view, bool withExtras);

    // True when the tab may not send.
    bool UpdateWarning() const;

    ui::Node root;
    ui::TextField roomName;
    ui::Label roomNameWarning;
    ui::TextField passWord;
    ui::Label passWordWarning;
    ui::Button button;
    std::optional<ui::Button> sns;
    std::optional<ui::Button> friendFirstPlay;
    std::optional<ui::Button> stampSaleButton;
  };

  const FriendLayout& NowLayout() const { return friendLayout_[static_cast<int>(tab_)]; }
  void SetSaveInputField() const;
  void Send(FriendGameSettingData::RequestType type, std::string rule, int cpuCount, int timeRule);

  FriendHomeManager& friendHomeManager_;
  RuleManager& ruleManager_;
  ui::Dropdown tabButtons_;
  std::array<FriendLayout, 2> friendLayout_;
  DialogOpenClose errorWarningDialog_;
  ui::Label errorWarningText_;
  DialogOpenClose copiedDialog_;
  FriendFirstPlayDialog friendFirstPlayDialog_;
  FriendRoomCheckDialog friendRoomCheckDialog_;
  TabType tab_ = TabType::Create;
};

}  // namespace diraraz
