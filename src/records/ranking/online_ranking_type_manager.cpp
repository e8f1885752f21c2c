/*
 * Runs the chooser of online rankings for one room at a time. `Open` stores the room, reads its
 * figures from the lobby's data and sets the labels and buttons from them; the arrows call it
 * again with the neighbouring room. The stored room is what the buttons pass to
 * `OnlineRankingManager`, so one set of type buttons serves whichever room is shown. Between
 * openings, `Update` does nothing but drive the blink of the pick-up's name.
 */
#include "records/ranking/online_ranking_type_manager.h"

#include <cmath>

#include <fmt/format.h>

#include "base/outside_text.h"
#include "platform/scene/clock.h"
#include "records/ranking/online_ranking_node.h"
#include "session/lobby_state.h"

namespace diraraz {
namespace {

using enum OnlineRankingNode::RankingType;

// The blink swings the alpha between `kAlphaMin` and 1, about every 2.1 seconds.
constexpr float kAlphaMin = 0.6F;
// Radians of the sine for each second, so a full turn takes 2π / 3, about 2.09 seconds.
constexpr float kAlphaSpeed = 3.0F;
constexpr float kDimmed = 0.5F;

constexpr int kEarlierRooms = 3;

// Returns a reference, so the fallback is static to outlive the call. While the lobby has no data,
// the chooser is filled from this default record.
const OnlineJson::OnlineInfo& InfoOf(RoomType roomType) {
  static const OnlineJson::OnlineInfo kNone;
  const auto& json = LobbyState::Get().OnlineJsonData;
  return json ? json->Get(roomType) : kNone;
}

// The comparison relies on the numbers of a, b and c lying next to each other.
bool IsEarlierRoom(RoomType roomType) { return roomType >= RoomType::a && roomType <= RoomType::c; }

}  // namespace

OnlineRankingTypeNode::OnlineRankingTypeNode(const Owner& owner, ui::View view)
    : view_(std::move(view)) {
  // The handler holds `this`, so a node must stay at its address. The manager keeps nodes by
  // pointer for that reason: growth of its vector moves the pointers, not the nodes.
  ui::Button(view_).OnClick(owner, [this] { Select(); });
}

void OnlineRankingTypeNode::SetUp(OnlineRankingTypeManager* manager, std::string_view name,
                                  int index) {
  onlineRankingTypeManager_ = manager;
  ui::Button(view_).SetText(name);
  index_ = index;
}

void OnlineRankingTypeNode::Select() const {
  if (onlineRankingTypeManager_) onlineRankingTypeManager_->Select(*this);
}

OnlineRankingTypeManager::OnlineRankingTypeManager(ui::View view,
                                                   OnlineRankingManager& onlineRankingManager,
                                                   bool isOldRanking)
    : view_(std::move(view)),
      dialog_(view_),
      nodeTemplate_(view_.Template("typeButton")),
      content_(view_.Child("typeContent")),
      onlineRankingManager_(onlineRankingManager),
      pickUpTypeText_(view_.Label("pickUpTypeText")),
      titleText_(view_.Label("titleText")),
      playCountNumText_(view_.Label("playCountNumText")),
      playCountTextObject_(view_.Child("playCountTextObject")),
      joinTextObject_(view_.Child("joinTextObject")),
      pickUpRankingParent_(view_.Child("pickUpRankingParent")),
      oldPickUpMessageFrame_(view_.Child("oldPickUpMessageFrame")),
      picupButton_(view_.Button("picupButton")),
      roomType_(isOldRanking ? RoomType::a : RoomType::d),
      isOldRanking_(isOldRanking) {
  dialog_.CloseOn("close");
  // In the chooser for earlier rooms this node stays empty, and `ShowOldRankingOpenButton` returns
  // at once.
  if (!isOldRanking_) oldRankingOpenButton_ = view_.Child("oldRankingOpenButton");
  picupButton_.OnClick(*this, [this] { OpenPickUp(); });
  view_.Button("ptButton").OnClick(*this, [this] { OpenPT(); });
  if (isOldRanking_) {
    view_.Button("left").OnClick(*this, [this] { OpenLeft(); });
    view_.Button("right").OnClick(*this, [this] { OpenRight(); });
  }
}

OnlineRankingTypeManager::~OnlineRankingTypeManager() = default;

RoomType OnlineRankingTypeManager::StepOldRoom(RoomType roomType, int step) {
  const int index = static_cast<int>(roomType) - static_cast<int>(RoomType::a);
  // `%` keeps the sign of its left side, so the count is added before the second `%`. From index
  // 0, a step of -1 gives (-1 + 3) % 3 = 2; from index 2, a step of +1 gives 0.
  return static_cast<RoomType>(((index + step) % kEarlierRooms + kEarlierRooms) % kEarlierRooms);
}

int OnlineRankingTypeManager::PickUpType(const OnlineJson::OnlineInfo& info, bool isOldRanking) {
  return isOldRanking ? info.lpt : info.pt;
}

float OnlineRankingTypeManager::BlinkAlpha(float alphaTime) {
  // The sine is first brought to 0 to 1, then to the alpha's range: time 0 gives 0.6 + 0.4 * 0.5 =
  // 0.8, and the peak gives 1.
  return kAlphaMin + (1 - kAlphaMin) * (0.5F + 0.5F * std::sin(alphaTime));
}

// The chooser for earlier rooms reopens at the room last shown, and falls back to a when the
// stored room is not an earlier one.
void OnlineRankingTypeManager::Open() {
  if (!isOldRanking_) {
    roomType_ = RoomType::d;
  } else if (!IsEarlierRoom(roomType_)) {
    roomType_ = RoomType::a;
  }
  Open(roomType_);
}

void OnlineRankingTypeManager::ShowOldRankingOpenButton() const {
  if (!oldRankingOpenButton_) return;
  bool anyActive = false;
  for (const RoomType room : {RoomType::a, RoomType::b, RoomType::c}) {
    const auto row = LobbyState::Get().GetNowRoom(room);
    // A room without a row in the lobby counts as not open.
    if (row && row->active == 1) {
      anyActive = true;
      break;
    }
  }
  oldRankingOpenButton_.SetActive(anyActive);
}

void OnlineRankingTypeManager::Open(RoomType roomType) {
  roomType_ = roomType;
  // Also when the pick-up ranking of the entry opens the chooser.
  ShowOldRankingOpenButton();
  const OnlineJson::OnlineInfo& info = InfoOf(roomType);
  const int pickUpType = PickUpType(info, isOldRanking_);
  // 0 is a valid kind, so only a negative number means that there is no pick-up.
  pickUpActive_ = pickUpType >= 0;
  picupButton_.SetInteractable(pickUpActive_);
  picupButton_.SetAlpha(pickUpActive_ ? 1 : kDimmed);
  pickUpTypeText_.SetText(pickUpActive_ ? OnlineRankingNode::GetRankingTypeName(pickUpType)
                                        : kNotReady);
  pickUpTypeText_.SetAlpha(1);
  if (titleText_) {
    const auto row = LobbyState::Get().GetNowRoom(roomType);
    titleText_.SetText(row ? ShownText(row->name, kRoomNameLimit) : "");
  }
  if (isOldRanking_) {
    pickUpRankingParent_.SetActive(pickUpActive_);
    oldPickUpMessageFrame_.SetActive(!pickUpActive_);
  }
  if (playCountNumText_) {
    playCountNumText_.SetText(fmt::format("{}/{}", info.playCount, info.kyokuMin));
  }
  // The two conditions are opposites, so exactly one of these nodes shows: at 4 games of 5 the
  // first, at 5 of 5 the second.
  playCountTextObject_.SetActive(info.playCount < info.kyokuMin);
  joinTextObject_.SetActive(info.playCount >= info.kyokuMin);
  alphaTime_ = 0;
  // The type buttons do not depend on the room, so they are made at the first opening and kept.
  if (!nodeCreated_) CreateNodes();
  dialog_.Open();
}

void OnlineRankingTypeManager::CreateNodes() {
  // Starts at 1, so kind 0 gets no button from the template, and stops before `Max`: ten buttons
  // in all.
  for (int type = static_cast<int>(_プレイ数); type <= static_cast<int>(_最高ＰＴ); ++type) {
    auto node = std::make_unique<OnlineRankingTypeNode>(*this, nodeTemplate_.Instantiate(content_));
    node->SetUp(this, OnlineRankingNode::GetRankingTypeName(type), type);
    nodes_.push_back(std::move(node));
  }
  nodeTemplate_.SetActive(false);
  nodeCreated_ = true;
}

void OnlineRankingTypeManager::OpenLeft() {
  Open(isOldRanking_ ? StepOldRoom(roomType_, -1) : roomType_);
}

void OnlineRankingTypeManager::OpenRight() {
  Open(isOldRanking_ ? StepOldRoom(roomType_, +1) : roomType_);
}

void OnlineRankingTypeManager::Select(const OnlineRankingTypeNode& node) {
  // The node knows only its kind; the room is the one shown at the time of the click.
  onlineRankingManager_.Open(node.Index(), roomType_);
}

void OnlineRankingTypeManager::OpenPT() { onlineRankingManager_.OpenPT(roomType_); }

void OnlineRankingTypeManager::OpenPickUp() {
  onlineRankingManager_.OpenPickUp(roomType_, nullptr, nullptr);
}

void OnlineRankingTypeManager::OpenPickUp(RoomType roomType, std::function<void()> finishResult) {
  // The chooser opens from the callback, not here, and `roomType_` keeps its old value until then.
  // The room is captured by value, so the callback does not depend on this call's arguments.
  onlineRankingManager_.OpenPickUp(roomType, Bind([this, roomType] { Open(roomType); }),
                                   std::move(finishResult));
}

// The pick-up blinks while the chooser is in sight. Each change would draw the window anew, so
// while the chooser is closed or covered by a ranking's page, the blink waits.
void OnlineRankingTypeManager::Update() {
  if (!dialog_.IsActive() || pickUpTypeText_.IsCovered()) return;
  // Without a pick-up the label holds the "not ready" text, which stays steady at full alpha.
  if (!pickUpActive_) return pickUpTypeText_.SetAlpha(1);
  alphaTime_ += Time::Delta() * kAlphaSpeed;
  pickUpTypeText_.SetAlpha(BlinkAlpha(alphaTime_));
}

}  // namespace diraraz
