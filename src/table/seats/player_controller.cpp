#include "table/seats/player_controller.h"

#include <fmt/core.h>

#include "base/log.h"
#include "engine/choices.h"
#include "engine/gm.h"
#include "foundation/dialogs/notification_dialog.h"
#include "foundation/settings/setting_manager.h"
#include "platform/scene/chance.h"
#include "platform/scene/clock.h"
#include "session/table_mode.h"
#include "table/seats/prompts.h"
#include "table/table_tools.h"

namespace diraraz {
namespace {

constexpr float kAutoPassDelay = 0.3f;
// Online the delay varies, so that it does not betray a hand without a move.
constexpr float kAutoPassDelayMax = 0.6f;
constexpr double kForcedExchangeDelay = 2;
constexpr double kSelectionSettles = 0.7;

// These dialogs open and close as fast as the game goes, so none may drop a request.
template <class Dialog>
ui::Lazy<Dialog> Responsive(ui::Template source) {
  return {std::move(source), [](ui::View view) {
            return std::make_unique<Dialog>(view, DialogFlags{.forceChenge = true});
          }};
}

}  // namespace

PlayerController::PlayerController(ui::View view, const ui::View& dialogs, SeatHost& host)
    : PlayerControllerBase(view, host),
      resetButton_(view.Button("resetButton")),
      passButton_(view.Button("passButton")),
      pushButton_(view.Button("pushButton")),
      cardContainer_(view.Child("liftedCards")),
      revolutionSelectDialog_(Responsive<QuestionDialog>(dialogs.Template("revolutionSelect"))),
      twelveBomberSelectDialog_(dialogs.Template("twelveBomberSelect")),
      cardChangeWaitDialog_(Responsive<DialogOpenClose>(dialogs.Template("cardChangeWait"))),
      subCommand_(kSelectionSettles) {
  resetButton_.OnClick(*this, [this] {
    if (TakesInput()) HandReset(true);
  });
  passButton_.OnClick(*this, [this] { Pass(); });
  pushButton_.OnClick(*this, [this] { Push(); });
  cardContainer_.dropped.Subscribe(*this, [this] { OnDrop(); });
  cardContainer_.dragEnded.Subscribe(*this, [this] { OnEndDrag(); });
  ui::Keys::Pressed().Subscribe(*this, [this](ui::Key key) { OnKey(key); });
}

bool PlayerController::TakesInput() const {
  return activeHandControl_ && !Host().IsSpeedUp() && Host().TakesMoves();
}

Job PlayerController::CurrentJob() const { return Host().Engine().GetPlayer(Id())->job; }

void PlayerController::HandReset(bool playSe) {
  PlayerControllerBase::HandReset(playSe);
  handState_ = HandState::Idle;
}

void PlayerController::SetTurnEffect(bool act) {
  PlayerControllerBase::SetTurnEffect(act);
  if (act) {
    if (!Host().Engine().reproductionMode && !Host().IsSpeedUp()) SettingManager::Vibrate();
    if (!TableMode::OnlineMode()) Host().TurnChange(true);
    Host().UserTurnBegins();
  } else {
    scheduled_.Stop();
    TurnEndLayout();
  }
  HandReset(false);
}

void PlayerController::SetPassEffect(bool act) {
  PlayerControllerBase::SetPassEffect(act);
  if (act && PassRestriction()) {
    SetPassInfo("パスの制限の機能により、このターン中はカードを出せません。", false);
  }
}

void PlayerController::SetSkipEffect(bool act) {
  PlayerControllerBase::SetSkipEffect(act);
  if (act && PassRestriction()) {
    SetPassInfo("スキップされた場合もパスの制限の機能が有効になります。", true);
  }
}

bool PlayerController::PassRestriction() const {
  constexpr int kRestricted = 0;
  const GM& gm = Host().Engine();
  return gm.effect.passed.at(Id()) && gm.Rules().Get(RuleType::Pass) == kRestricted;
}

void PlayerController::SetPassInfo(std::string_view text, bool overWrite) const {
  if (overWrite || View().GetText("passInfo").empty()) View().Set("passInfo", text);
}

// A turn that passes by itself neither raises the hand nor slows the table down.
void PlayerController::SetTurnPositionChange(bool normal) {
  const GM& gm = Host().Engine();
  const bool chooses = normal && !(IsCurrentPlayer() && CheckAutoPass(gm.receiver));
  PlayerControllerBase::SetTurnPositionChange(chooses);
  if (!chooses || gm.state != GM::State::Game) return;
  // An online table that catches up stays fast until it has.
  if (TableMode::OnlineMode() && Host().IsSpeedUp()) return;
  Time::SetScale(1);
  LogInfo("Player turn Set TiemScale : {0}", Time::Scale());
}

void PlayerController::SetNextJobLogoObje(const ui::Node& logo) {
  PlayerControllerBase::SetNextJobLogoObje(logo);
  Host().UpdateUndoButton();
}

void PlayerController::SetCommand(std::vector<Command> commands) {
  scheduled_.Stop();
  subCommand_.Cancel();
  activeHandControl_ = true;
  if (TableMode::TutorialMode() && commandFilter_ && !commands.empty()) {
    const int turn = commands.front().turn;
    commands = commandFilter_(std::move(commands), turn);
  }
  PlayerControllerBase::SetCommand(std::move(commands));
  const Offer offer = CommandCandidate();
  if (offer.empty()) return;
  if (offer.front().turn != keyFocusTurn_) {
    keyFocusTurn_ = offer.front().turn;
    StartKeyFocus();
  }

  const GM::State state = Host().Engine().state;
  if (state == GM::State::Game) BeginTurnChoice();
  if (state == GM::State::ChangeCardWait) BeginExchange();
  if (!scheduled_.IsRunning() && TableTools::UserRandomPlay()) PlayAtRandom();

  const bool bombs = Selection::FindCounts(offer, CommandType::TwelveBomberResult).has_value();
  UpdateLifeTimeObjes(ChoicePrompt(offer, 0) ? LifeTimeType::Notification
                      : bombs                ? LifeTimeType::TwelveBomber
                                             : LifeTimeType::Normal);
}

void PlayerController::BeginTurnChoice() {
  const Command& first = CommandCandidate().front();
  if (CheckAutoPass(CommandCandidate())) {
    Schedule(first, TableMode::OnlineMode()
                        ? Lerp(kAutoPassDelay, kAutoPassDelayMax, Chance().Fraction())
                        : kAutoPassDelay);
  } else if (first.Has(CommandType::TwelveBomberResult)) {
    twelveBomberSelectDialog_->SetUp(*this, Host());
  }
}

// The poor have only one way to give: their cards are raised at once and go by themselves, unless
// a new deal is still on offer, when the user answers with 交換 or takes the new deal.
void PlayerController::BeginExchange() {
  if (IsForcedExchange(CommandCandidate(), CurrentJob())) {
    const Command& giveAway = CommandCandidate().front();
    for (const int id : giveAway.data) {
      if (const Card* card = FindCard(id)) SelectCheck(*card);
    }
    if (MovesByItself()) Schedule(giveAway, kForcedExchangeDelay);
  } else if (CurrentJob() == Job::Commoner && TableMode::OnlineMode()) {
    cardChangeWaitDialog_->Open();
  }
}

// The poor's only exchange is raised by the seat and can be neither changed nor cleared: the user
// answers it with 交換 or with the new deal, and a cleared hand would only come back the same.
bool PlayerController::SelectionIsFixed() const {
  return Host().Engine().state == GM::State::ChangeCardWait &&
         IsForcedExchange(CommandCandidate(), CurrentJob());
}

// The move is dropped when its offer is withdrawn or replaced.
void PlayerController::Schedule(const Command& command, double seconds) {
  activeHandControl_ = false;
  HideButtons();
  scheduled_ = After(*this, seconds, [this, command] { AddCommand(command, false); });
}

// For a developer who lets the seat play by itself: any of the offered moves, at once.
void PlayerController::PlayAtRandom() {
  std::vector<Command> own = CommandCandidate();
  std::erase_if(own, [this](const Command& move) { return move.playerId != Id(); });
  if (own.empty()) return;
  // Naming the wild symbols draws on the engine's chance, which is not the seat's to change.
  GM gm = Host().Engine();
  gm.random = Chance().Fork();
  Schedule(GameUtil::WildSymbolCheck(gm, Chance().Pick(own)), 0);
}

// While a new deal is on offer, the user must have the time to take it.
bool PlayerController::MovesByItself() const {
  return !TableMode::SingleMode() || Host().IsMoreShuffleClosed();
}

bool PlayerController::CheckAutoPass(Offer offer) const {
  if (TableMode::TutorialMode()) return false;  // A lesson has the learner pass by hand.
  if (TableTools::PicksMoves()) return false;   // The developer may be feeding moves.
  return MovesByItself() && SettingManager::GetKeyBool(SettingType::AutoPass) &&
         offer.size() == 1 && offer.front().playerId == Id() && offer.front().IsPass();
}

void PlayerController::Push() {
  if (!IsMyTurn() || !TakesInput()) return;
  const std::optional<Command> move = GetPushCommand();
  if (!move) return;
  Host().CloseMoreShuffleButton();

  if (move->IsRevolution() && Host().Engine().Rules().Get(RuleType::RevolutionSelect) == 1) {
    if (const auto plain = Selection::FindPlainAlternative(CommandCandidate(), *move)) {
      return AskRevolution(*move, *plain);
    }
  }
  AddCommand(*move, false);
}

void PlayerController::AskRevolution(const Command& revolution, const Command& plain) {
  // Without an answer the cards that were dropped on the field return to the hand.
  revolutionSelectDialog_->dialog.SetCloseAction([this] {
    if (activeHandControl_) UpdateHand();
  });
  revolutionSelectDialog_->Ask([this, revolution] { AddCommand(revolution, false); },
                               [this, plain] { AddCommand(plain, false); });
}

void PlayerController::Pass() {
  if (!IsMyTurn() || !TakesInput()) return;
  Host().CloseMoreShuffleButton();
  PlayerControllerBase::Pass();
}

bool PlayerController::AddCommand(const Command& command, bool sub) {
  if (TableMode::OnlineMode()) {
    actionSend.Emit(command, sub);
  } else if (PlayerControllerBase::AddCommand(command, sub)) {
    Host().TurnChange(false);
  } else {
    activeHandControl_ = true;
    HandReset(false);
    return false;
  }
  if (sub) return true;

  activeHandControl_ = false;
  TurnEndLayout();
  if (TableMode::OnlineMode() && command.Has(CommandType::CardChenge)) {
    cardChangeWaitDialog_->Open();
  }
  return true;
}

void PlayerController::CardChangeFinishAction() {
  if (auto* dialog = cardChangeWaitDialog_.IfBuilt()) dialog->Close();
}

void PlayerController::OnlineReconnectAction() {
  if (!TableMode::OnlineMode() || !IsMyTurn()) return;
  activeHandControl_ = true;
  HandReset(false);

  // The dialog has closed with the answer that was lost, and there is no other way to give one.
  if (Selection::FindCounts(CommandCandidate(), CommandType::TwelveBomberResult)) BeginTurnChoice();
}

void PlayerController::CardDragActive(bool act) {
  if (TableMode::TutorialMode()) cardDragActive_ = act;
}

void PlayerController::UpdateCover() {
  PlayerControllerBase::UpdateCover();
  if (IsMyTurn() && activeHandControl_) {
    UpdateButtons();
    UpdateNotfication(SelectedIds().size());
  } else {
    HideButtons();
  }
  UpdateHand();
  Host().UpdateUndoButton();
}

void PlayerController::UpdateButtons() {
  const bool hasSelection = !SelectedIds().empty();
  const std::optional<Command> move = GetPushCommand();
  resetButton_.SetActive(hasSelection && !SelectionIsFixed());
  passButton_.SetActive(!hasSelection && Selection::FindPass(CommandCandidate()));
  pushButton_.SetActive(move.has_value());
  pushButton_.SetText(move ? PushCaption(*move) : "");

  subCommand_.Cancel();
  if (move && TableMode::OnlineMode()) {
    subCommand_.Request([this, provisional = *move] { AddCommand(provisional, true); });
  }
}

void PlayerController::HideButtons() const {
  for (const ui::Button& button : {resetButton_, passButton_, pushButton_}) button.SetActive(false);
}

void PlayerController::UpdateNotfication(int selectCardCount) {
  const Offer offer = CommandCandidate();
  const GM::State state = Host().Engine().state;
  if (!offer.empty() && state == GM::State::Game) {
    if (const auto prompt = ChoicePrompt(offer, selectCardCount)) SetNotification(*prompt);
  } else if (!offer.empty() && state == GM::State::ChangeCardWait) {
    SetNotification(ExchangePrompt(offer, CurrentJob(), selectCardCount));
  } else {
    ResetNotification();
  }
}

void PlayerController::SetNotification(const Prompt& prompt) {
  prompts_ = true;
  Host().Notification().Open(prompt.title, prompt.text,
                             fmt::format("{0}/{1}", prompt.now, prompt.max), false);
}

void PlayerController::ResetNotification() {
  if (std::exchange(prompts_, false)) Host().Notification().Close();
}

void PlayerController::UpdateLifeTimeObjes(LifeTimeType type) const {
  View().Set("lifeTimeType", static_cast<int>(type));
}

void PlayerController::TurnEndLayout() {
  subCommand_.Cancel();
  HideButtons();
  ResetNotification();
  UpdateLifeTimeObjes(LifeTimeType::Normal);
  if (auto* question = revolutionSelectDialog_.IfBuilt()) question->dialog.Close();
  if (auto* dialog = twelveBomberSelectDialog_.IfBuilt()) dialog->Close();
}

}  // namespace diraraz
