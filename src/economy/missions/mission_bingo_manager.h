// The mission cards of a scene: the title and the card table each hold one controller, with both
// cards. It offers the card in progress, opens it when a mission has newly been cleared, and turns
// a mission's try button into the way to where that mission is done.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "economy/missions/mission_bingo_dialog.h"
#include "platform/scene/component.h"

namespace diraraz {

class MissionBingoManager : public Component, public Singleton<MissionBingoManager> {
 public:
  using Type = MissionBingoRecordType;
  enum class Progress { BeginnerCard, BingoCard, Done };

  // The ways out of the cards. Those that a scene leaves empty are not offered there.
  struct Ways {
    std::function<void()> openRule;
    std::function<void()> startSingle;
    std::function<void()> onlineHome;
    std::function<void()> friendHome;
    std::function<void()> limitHome;
    std::function<void()> stampShop;
    std::function<void()> records;
    // The card table leaves for the title, where the try button's way is taken.
    std::function<void()> toTitle;
  };

  // `view` holds the templates of the cards "beginnerCard" and "bingoCard", each built when it is
  // first needed; on the title also the entry buttons "beginnerMissionButton" and
  // "missionBingoButton".
  MissionBingoManager(const ui::View& view, bool isGameScene, Ways ways);

  // A card stays in progress until all of it has been shown and its last reward has been received.
  static Progress CardProgress();

  // Whether the server answered at the last visit to the title. The cards open only then.
  static bool IsNetworkConnected();
  static void SetNetworkConnected(bool connected);

  void SetUp();
  // Opens the card in progress, when the title has reached the server.
  void MissionCardOpen();
  void MissionNodesRedraw();
  void TryButtonOnClick(Type type);

  bool IsAnyDialogOpen() const;
  bool AnyActive() const;

 private:
  void Start() override;

  void TryButtonAutoMoveCheck();
  void HideMissionButton() const;
  void HideBeginnerMissionButton() const;
  MissionBingoDialog* CardInProgress();
  ui::Lazy<MissionBingoDialog> Card(const ui::View& view, std::string_view name, bool isBeginner);
  void TitleTry(Type type);
  void TableTry(Type type);
  bool Offers(Type type) const;
  void ShowEntryButtons(bool beginner, bool bingo) const;

  bool isGameScene_;
  Ways ways_;
  ui::View view_;
  // What `SetUp` gives each card, kept for a card that is built later.
  std::optional<MissionBingoDialog::Actions> beginnerActions_;
  std::optional<MissionBingoDialog::Actions> bingoActions_;
  ui::Lazy<MissionBingoDialog> beginnerMissionDialog_;
  ui::Lazy<MissionBingoDialog> missionBingoDialog_;
};

}  // namespace diraraz
