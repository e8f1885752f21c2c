/*
 * Works out from the save which of the two mission cards the player is on, offers that card, and
 * turns its try buttons into the ways that the scene passed in. The title shows an entry button
 * for the card in progress; the card table has none and opens the card through MissionCardOpen.
 * Cards are built at first use, so SetUp stores their actions here, and a card receives them
 * either when it is built or, if it already exists, from SetUp. The network flag and a try left by
 * the table live in the app state, where the title's manager finds them.
 */
#include "economy/missions/mission_bingo_manager.h"

#include <utility>

#include "base/log.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

constexpr int kBingoLineCount = 8;

// Held in the app state and not in the manager, so that it passes from the table's manager to the
// title's. Max means that no try is waiting.
struct Connection {
  bool isNetworkConnected = false;
  // A try button pressed on the card table, whose way the title takes.
  MissionBingoRecordType tryButtonFromGameScene = MissionBingoRecordType::Max;
};

// Relies on the mission types being numbered from 0 without gaps, in card order. A type inserted
// before `last` becomes a condition for finishing that card.
bool AreShownUpTo(MissionBingoRecordType last) {
  for (int i = 0; i <= static_cast<int>(last); ++i) {
    if (!MissionBingoRecord::IsShown(MissionBingoRecordType{i})) return false;
  }
  return true;
}

// A scene may leave a way empty, and calling an empty std::function would throw.
void Run(const std::function<void()>& way) {
  if (way) way();
}

}  // namespace

MissionBingoManager::MissionBingoManager(const ui::View& view, bool isGameScene, Ways ways)
    : Singleton(this),
      isGameScene_(isGameScene),
      ways_(std::move(ways)),
      view_(view),
      beginnerMissionDialog_(Card(view, "beginnerCard", true)),
      missionBingoDialog_(Card(view, "bingoCard", false)) {
  if (isGameScene_) return;
  // Both stay hidden until SetUp has read the progress.
  ShowEntryButtons(false, false);
  view_.Button("beginnerMissionButton").OnClick(*this, [this] {
    beginnerMissionDialog_->ThisDialogOpenClose(true);
  });
  view_.Button("missionBingoButton").OnClick(*this, [this] {
    missionBingoDialog_->ThisDialogOpenClose(true);
  });
}

ui::Lazy<MissionBingoDialog> MissionBingoManager::Card(const ui::View& view, std::string_view name,
                                                       bool isBeginner) {
  return {view.Template(name), [this, isBeginner](ui::View card) {
            auto dialog = std::make_unique<MissionBingoDialog>(card, isBeginner);
            // Empty if the card is built before SetUp has run; SetUp then initializes the card
            // itself.
            const auto& actions = isBeginner ? beginnerActions_ : bingoActions_;
            if (actions) dialog->Initialize(*actions);
            return dialog;
          }};
}

MissionBingoManager::Progress MissionBingoManager::CardProgress() {
  using enum MissionBingoRecordType;
  // Below 0 until the reward of the beginner card has been received.
  const int rewardedLines = SaveData::MissionRewardLineSave.Get();
  // The furthest state is tested first, because a finished card passes the next test too. Both
  // conditions count: with 8 lines paid but one mission not yet shown, the bingo card stays in
  // progress, so that its last stamp can still be seen. With -1 the beginner card stays, whatever
  // has been shown.
  if (rewardedLines >= kBingoLineCount && AreShownUpTo(Complete8Missions)) return Progress::Done;
  if (rewardedLines >= 0 && AreShownUpTo(Complete3Missions)) return Progress::BingoCard;
  return Progress::BeginnerCard;
}

bool MissionBingoManager::IsNetworkConnected() { return AppState<Connection>().isNetworkConnected; }

void MissionBingoManager::SetNetworkConnected(bool connected) {
  AppState<Connection>().isNetworkConnected = connected;
}

void MissionBingoManager::Start() {
  // Only the table sets itself up here, and only if the connection was already made; the title
  // waits for a call to SetUp.
  if (isGameScene_ && IsNetworkConnected()) SetUp();
}

void MissionBingoManager::SetUp() {
  const Progress progress = CardProgress();
  if (progress == Progress::Done) {
    if (!isGameScene_) HideMissionButton();
    return;
  }
  // A waiting try may build a card before its actions are stored. The IfBuilt calls below then
  // supply them.
  TryButtonAutoMoveCheck();

  const auto actions = [this](std::function<void()> finished) {
    return MissionBingoDialog::Actions{.tryMission = [this](Type type) { TryButtonOnClick(type); },
                                       .canTry = [this](Type type) { return Offers(type); },
                                       .finished = std::move(finished)};
  };
  beginnerActions_ = actions([this] { HideBeginnerMissionButton(); });
  bingoActions_ = actions([this] { HideMissionButton(); });
  // IfBuilt leaves a card that nobody has opened unbuilt; it picks up the stored actions when it
  // is built.
  if (MissionBingoDialog* card = beginnerMissionDialog_.IfBuilt())
    card->Initialize(*beginnerActions_);
  if (MissionBingoDialog* card = missionBingoDialog_.IfBuilt()) card->Initialize(*bingoActions_);
  if (isGameScene_) return;

  ShowEntryButtons(progress == Progress::BeginnerCard, progress == Progress::BingoCard);
  // The beginner card opens by itself once per save, while its reward is still outstanding (-1).
  // The saved 1 keeps later calls from opening it again.
  if (SaveData::MissionCardForceOpenSave.Get() == 0 &&
      SaveData::MissionRewardLineSave.Get() == -1 && SaveData::TutorialGuidance.Get()) {
    beginnerMissionDialog_->ThisDialogOpenClose(true);
    SaveData::MissionCardForceOpenSave.Set(1);
  }
}

// Takes the try action that the card table left for the title.
void MissionBingoManager::TryButtonAutoMoveCheck() {
  auto& pending = AppState<Connection>().tryButtonFromGameScene;
  // The exchange clears the waiting try before acting on it, so it is carried out once.
  if (pending != Type::Max) TryButtonOnClick(std::exchange(pending, Type::Max));
}

void MissionBingoManager::HideMissionButton() const { ShowEntryButtons(false, false); }

void MissionBingoManager::HideBeginnerMissionButton() const { ShowEntryButtons(false, true); }

// Builds the card if need be, and gives null once both cards are done, which callers have to
// check.
MissionBingoDialog* MissionBingoManager::CardInProgress() {
  switch (CardProgress()) {
    case Progress::BeginnerCard:
      return &*beginnerMissionDialog_;
    case Progress::BingoCard:
      return &*missionBingoDialog_;
    case Progress::Done:
      return nullptr;
  }
  return nullptr;
}

void MissionBingoManager::MissionCardOpen() {
  if (!IsNetworkConnected()) return;
  if (MissionBingoDialog* card = CardInProgress()) card->ThisDialogOpenClose(true);
}

void MissionBingoManager::MissionNodesRedraw() {
  if (MissionBingoDialog* card = CardInProgress()) card->Redraw();
}

// Asks through IfBuilt, so that the question does not build a card; one not yet built counts as
// closed.
bool MissionBingoManager::IsAnyDialogOpen() const {
  const auto open = [](const MissionBingoDialog* card) { return card && card->IsOpenDialog(); };
  return open(beginnerMissionDialog_.IfBuilt()) || open(missionBingoDialog_.IfBuilt());
}

// Wider than IsAnyDialogOpen: a card waiting for its turn and an active reward dialog count too.
bool MissionBingoManager::AnyActive() const {
  const auto active = [](const MissionBingoDialog* card) { return card && card->AnyActive(); };
  return active(beginnerMissionDialog_.IfBuilt()) || active(missionBingoDialog_.IfBuilt());
}

void MissionBingoManager::TryButtonOnClick(Type type) {
  using enum MissionBingoRecordType;
  switch (type) {
    case Complete3Missions:
    case Complete8Missions:
      return LogError("ミッションの挑戦ボタンはない");
    case LoginFor3Days:
      return LogError("ログインの挑戦ボタンはない");
    default:
      break;
  }
  // Max is the mark for no mission, so it and anything above it lead nowhere.
  if (static_cast<int>(type) >= static_cast<int>(Max)) return;
  isGameScene_ ? TableTry(type) : TitleTry(type);
}

void MissionBingoManager::TitleTry(Type type) {
  using enum MissionBingoRecordType;
  switch (type) {
    case SetMyRule1:
      // Closes through ThisDialogOpenClose, which a tap block does not stop, and before the rule
      // screen is opened. The shop and the records below close the bingo card after their way has
      // run.
      beginnerMissionDialog_->ThisDialogOpenClose(false);
      return Run(ways_.openRule);
    case PlaySingleOnce:
    case PlaySingle3Times:
      return Run(ways_.startSingle);
    case PlayOnlineOnce:
    case PlayOnline9Times:
    case UseStampOrEffectOnce:
      return Run(ways_.onlineHome);
    case PlayFriendOnce:
      return Run(ways_.friendHome);
    case PlayLimitOnce:
      return Run(ways_.limitHome);
    case Use200Coins:
      Run(ways_.stampShop);
      return missionBingoDialog_->ThisDialogOpenClose(false);
    case CheckYourRecord:
      Run(ways_.records);
      return missionBingoDialog_->ThisDialogOpenClose(false);
    default:
      return;
  }
}

void MissionBingoManager::TableTry(Type type) {
  using enum MissionBingoRecordType;
  switch (type) {
    case PlaySingleOnce:
    case PlaySingle3Times:
      return Run(ways_.startSingle);
    case PlayOnlineOnce:
    case PlayOnline9Times:
    case UseStampOrEffectOnce:
      return Run(ways_.onlineHome);
    default:
      // Stored before leaving, because the title's SetUp looks for it. These missions have no way
      // of their own from the table.
      AppState<Connection>().tryButtonFromGameScene = type;
      return Run(ways_.toTitle);
  }
}

// A try button is offered only where it leads somewhere.
bool MissionBingoManager::Offers(Type type) const {
  using enum MissionBingoRecordType;
  // The cases mirror TableTry and TitleTry. A mission given a way there needs the same way tested
  // here, or its button would be missing or do nothing.
  if (isGameScene_) {
    switch (type) {
      case PlaySingleOnce:
      case PlaySingle3Times:
        return static_cast<bool>(ways_.startSingle);
      case PlayOnlineOnce:
      case PlayOnline9Times:
      case UseStampOrEffectOnce:
        return static_cast<bool>(ways_.onlineHome);
      // Everything else goes by way of the title. That would include the missions without a try
      // action, which RedrawNode rules out before it asks.
      default:
        return static_cast<bool>(ways_.toTitle);
    }
  }
  switch (type) {
    case SetMyRule1:
      return static_cast<bool>(ways_.openRule);
    case PlaySingleOnce:
    case PlaySingle3Times:
      return static_cast<bool>(ways_.startSingle);
    case PlayOnlineOnce:
    case PlayOnline9Times:
    case UseStampOrEffectOnce:
      return static_cast<bool>(ways_.onlineHome);
    case PlayFriendOnce:
      return static_cast<bool>(ways_.friendHome);
    case PlayLimitOnce:
      return static_cast<bool>(ways_.limitHome);
    case Use200Coins:
      return static_cast<bool>(ways_.stampShop);
    case CheckYourRecord:
      return static_cast<bool>(ways_.records);
    default:
      return false;
  }
}

void MissionBingoManager::ShowEntryButtons(bool beginner, bool bingo) const {
  // Lets the finished actions, which are the same in both scenes, run on the table without
  // touching buttons that belong to the title.
  if (isGameScene_) return;
  view_.Child("beginnerMissionButton").SetActive(beginner);
  view_.Child("missionBingoButton").SetActive(bingo);
}

}  // namespace diraraz
