// The shop's screen, and its purchases.
#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "base/log.h"
#include "base/numbers.h"
#include "economy/stamps/stamp_effect.h"
#include "economy/stamps/stamp_log.h"
#include "economy/stamps/stamp_shop_manager.h"
#include "economy/stamps/stamp_shop_node.h"
#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/dialogs/loading.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "foundation/widgets/debug_place.h"
#include "platform/store/prefs.h"
#include "platform/ui/stage.h"
#include "server/mvc_request_extensions.h"
#include "server/user_custom.h"
#include "session/stamps/stamp_record.h"

namespace diraraz {
namespace {

constexpr int kEverybodys = -1;
constexpr int kNoCondition = 0;
constexpr int kMissionReward = 8;  // Given by a mission: its progress is never counted.

// A reply's `result` when the server refused the purchase.
constexpr int kAlreadyOwned = 2;
constexpr int kTooFewCoins = 3;

constexpr std::array<std::string_view, 4> StampResultErrorStrings = {
    "通信に失敗しました。",
    "通信に失敗しました。",
    "既に購入済みです。",
    "コインが足りません。",
};

// The stamps whose pictures are drawn ahead in a frame: a few milliseconds' work.
constexpr int kFiguresAFrame = 2;

constexpr std::string_view kFirstOpenStampShopSave = "FirstOpenStampShopSave";

bool FirstOpenStampShop() { return Prefs::GetInt(kFirstOpenStampShopSave, 1) == 1; }

std::string BalanceText() { return SaveData::IsCoin() ? std::to_string(SaveData::Coin()) : " - "; }

bool IsOwnedByWords(const MstStampDto& row) {
  const auto& json = StampShopState::Get().stampJson;
  return row.category == kEverybodys || (json && StampShopManager::IsHave(row.id, json->bitList));
}

}  // namespace

struct StampShopManager::Screen {
  explicit Screen(const ui::Node& place)
      : view("economy/stamps/StampShop.qml", place),
        dialog(view.Child("shopDialog")),
        confirmationDialog(view.Child("confirmationDialog")),
        lockInfoDialog(view.Child("lockInfoDialog")),
        buySuccessDialog(view.Child("buySuccessDialog")),
        errorDialog(view.Child("errorDialog")),
        helpDialog(view.Child("helpDialog")),
        confirmationNode(view.Child("confirmationNode")),
        lockInfoNode(view.Child("lockInfoNode")),
        buySuccessNode(view.Child("buySuccessNode")) {
    dialog.CloseOn("close");
    confirmationDialog.CloseOn("close");
    confirmationDialog.CloseOn("cancel");
    lockInfoDialog.CloseOn("close");
    lockInfoDialog.CloseOn("lockClose");
    buySuccessDialog.CloseOn("successClose");
    errorDialog.CloseOn("errorClose");
    helpDialog.CloseOn("helpClose");
  }

  ui::Screen view;
  DialogOpenClose dialog;
  DialogOpenClose confirmationDialog;
  DialogOpenClose lockInfoDialog;
  DialogOpenClose buySuccessDialog;
  DialogOpenClose errorDialog;
  DialogOpenClose helpDialog;
  StampShopNode confirmationNode;
  StampShopNode lockInfoNode;
  StampShopNode buySuccessNode;
  // What the tab lists, worked out as it is set up. The grid makes cells only for the lines in
  // sight, and fills them from here as they come into sight.
  struct Entry {
    MstStampDto row;
    StampShopNodeState state;
    bool isNew;
  };
  std::vector<Entry> entries;
  // The cells of a line as the entries were last laid out.
  int columns = 0;
  // The cells that answer a tap; the grid uses them again as it scrolls.
  std::vector<std::unique_ptr<StampShopNode>> objectPool;
  std::string shownBalance;
  std::unique_ptr<DebugControls> debugControls;
};

StampShopManager::StampShopManager(Place place) : Singleton(this), place_(std::move(place)) {}

StampShopManager::~StampShopManager() = default;

StampShopManager::Screen& StampShopManager::View() {
  if (screen_) return *screen_;
  screen_ = std::make_unique<Screen>(place_.place);
  Screen& screen = *screen_;
  screen.dialog.closeStartEvent.Subscribe(*this, [this] {
    initOpen_ = true;
    if (place_.badge) place_.badge.SetActive(false);
  });
  screen.view.Dropdown("tabs").OnChosen(*this, [this](int tab) { Open(tab == 1); });
  screen.view.Button("buy").OnClick(*this, [this] { BuyStamp(); });
  screen.view.List("scroll").OnRowShown(
      *this, [this](ui::View line, int index) { FillLine(line, index); });
  // The grid's lines hold as many cells as the canvas has room for.
  ui::Stage::CanvasChanged().Subscribe(*this, [this] {
    if (IsOpen() && Columns() != screen_->columns) LayLines();
  });
  screen.debugControls = DebugPlace<StampShopManager>::Fill(screen.view.Child("debugPlace"), *this);
  return screen;
}

void StampShopManager::Start() {
  for (const ui::Node& button : place_.openButtons) button.SetActive(false);
  if (StampActive()) return SetUp();
  StartRoutine(FetchOnceRegistered());
}

// The first visit to the title may come before the server has given the player an id.
Routine StampShopManager::FetchOnceRegistered() {
  co_await Until(UserCustom::IsRegistered);
  GetStampList();
}

void StampShopManager::Update() {
  if (!screen_ || !screen_->dialog.IsActive()) return;
  std::string balance = BalanceText();
  if (balance == screen_->shownBalance) return;
  screen_->view.Label("coinText").SetText(balance);
  screen_->shownBalance = std::move(balance);
}

bool StampShopManager::IsOpen() const { return screen_ && screen_->dialog.IsOpen(); }

void StampShopManager::GetStampList() {
  if (fetching_) return;
  fetching_ = true;
  const bool quiet = !IsOpen();
  if (!quiet) ShowLoading(true);
  // An opening asked for meanwhile waits for this fetch, even a quiet one.
  StampShopManager::GetStampList(
      *this,
      [this](const StampJson&) {
        fetching_ = false;
        ShowLoading(false);
        SetUp();
        if (std::exchange(openWhenFetched_, false) && StampActive()) Open();
      },
      [this, quiet] {
        fetching_ = false;
        ShowLoading(false);
        if (std::exchange(openWhenFetched_, false) || !quiet) ShowError(StampResultErrorStrings[0]);
      });
}

void StampShopManager::Open() {
  if (!StampActive()) {
    openWhenFetched_ = true;
    ShowLoading(true);
    return GetStampList();
  }
  View().dialog.SetCloseAction([this] { CheckMission(); });
  Open(isLogo_);
}

void StampShopManager::CheckMission() {
  if (!MissionBingoRecord::IsNotShowBingoCard(MissionBingoRecordType::Use200Coins)) return;
  LogInfo("Use200Coinsクリア！");
  missionCardDue.Emit();
}

void StampShopManager::Open(bool isLogo) {
  if (!StampActive()) return;
  if (!initOpen_ && isLogo == isLogo_) return;
  isLogo_ = isLogo;
  initOpen_ = false;
  Screen& screen = View();
  screen.dialog.Open();
  screen.view.ScrollView("scroll").ScrollToTop();
  SetUp();
  StartRoutine(RefreshContent());
  if (FirstOpenStampShop()) {
    Prefs::SetInt(kFirstOpenStampShopSave, 0);
    Prefs::Flush();
    screen.helpDialog.Open();
  }
}

void StampShopManager::Close() {
  if (screen_) screen_->dialog.Close();
  if (place_.badge) place_.badge.SetActive(false);
  initOpen_ = true;
}

// Lays the cells out again once the dialog has its size.
Routine StampShopManager::RefreshContent() {
  co_await NextFrame();
  const ui::Node cells = screen_->view.Child("scroll");
  cells.SetActive(false);
  co_await NextFrame();
  cells.SetActive(true);
}

// The marks are worked out, and stored, whether or not the cells are drawn, so that the badge of
// the open button tells the truth while the shop is closed.
void StampShopManager::SetUp() {
  if (!StampActive()) return;
  for (const ui::Node& button : place_.openButtons) button.SetActive(true);
  const int type = isLogo_ ? 1 : 0;
  std::vector<const MstStampDto*> rows = ListedRows(*StampShopState::Get().stampJson);
  std::erase_if(rows, [type](const MstStampDto* row) { return row->_type != type; });

  if (screen_) screen_->view.Dropdown("tabs").SetValue(type);
  if (IsOpen()) {
    FillCells(rows);
    return;
  }
  bool anyNew = false;
  for (const MstStampDto* row : rows) anyNew = MarkNew(*row, State(*row)) || anyNew;
  if (place_.badge) place_.badge.SetActive(anyNew);
}

void StampShopManager::FillCells(const std::vector<const MstStampDto*>& rows) {
  Screen& screen = *screen_;
  screen.entries.clear();
  bool anyNew = false;
  for (const MstStampDto* row : rows) {
    const StampShopNodeState state = State(*row);
    const bool isNew = MarkNew(*row, state);
    if (!StampEffect::Exists(row->id)) continue;
    anyNew = anyNew || isNew;
    screen.entries.push_back({*row, state, isNew});
  }
  LayLines();
  if (place_.badge) place_.badge.SetActive(anyNew);
  preparing_.Stop();
  preparing_ = StartRoutine(PrepareFigures());
}

int StampShopManager::Columns() const {
  return std::max(1, screen_->view.List("scroll").GetInt("columns"));
}

void StampShopManager::LayLines() {
  const int columns = screen_->columns = Columns();
  const int lines = (static_cast<int>(screen_->entries.size()) + columns - 1) / columns;
  screen_->view.List("scroll").SetCount(lines);
}

// While the player looks at the first lines, the pictures of the stamps further down are drawn a
// few a frame, so that the grid need not stop to draw them as it scrolls.
Routine StampShopManager::PrepareFigures() {
  std::vector<int> ids;
  for (const Screen::Entry& entry : screen_->entries) {
    if (std::ranges::find(ids, entry.row.id) == ids.end()) ids.push_back(entry.row.id);
  }
  const auto made = [this] {
    return std::ranges::find_if(screen_->objectPool,
                                [](const auto& node) { return !!node->View(); });
  };
  co_await Until([&] { return made() != screen_->objectPool.end(); });
  const Vec2 size = (*made())->View().Child("stampParent").Size();
  int drawn = 0;
  for (const int id : ids) {
    if (!StampEffect::Prepare(id, size) || ++drawn < kFiguresAFrame) continue;
    drawn = 0;
    co_await NextFrame();
  }
}

void StampShopManager::FillLine(const ui::View& line, int index) {
  Screen& screen = *screen_;
  const int columns = Columns();
  for (int column = 0; column < columns; ++column) {
    const ui::View cell = line.Child(fmt::format("place{}", column)).Child("stampShopCell");
    const auto at = static_cast<std::size_t>(index) * columns + column;
    if (index < 0 || at >= screen.entries.size()) {
      cell.SetActive(false);
      continue;
    }
    auto node = std::ranges::find(screen.objectPool, cell, [](const auto& n) { return n->View(); });
    if (node == screen.objectPool.end()) {
      std::erase_if(screen.objectPool, [](const auto& n) { return !n->View(); });
      screen.objectPool.push_back(std::make_unique<StampShopNode>(cell));
      node = std::prev(screen.objectPool.end());
      StampShopNode* made = node->get();
      ui::Button(cell).OnClick(*this, [this, made] { SelectStamp(*made); });
    }
    const Screen::Entry& entry = screen.entries[at];
    (*node)->SetInfo(entry.row, entry.state, entry.isNew);
  }
}

// A row is new until the shop has been open with it once, and again the first time it is free.
bool StampShopManager::MarkNew(const MstStampDto& row, StampShopNodeState state) const {
  using enum StampLog::StampShopFragType;
  const bool open = IsOpen();
  const StampLog::StampShopFragType mark = StampLog::GetFragType(row.id);
  if (mark == Release && state == StampShopNodeState::Get) {
    if (open) StampLog::SetFragType(row.id, End);
    return true;
  }
  if (mark == First) {
    if (open) StampLog::SetFragType(row.id, Release);
    return true;
  }
  return false;
}

std::vector<int> StampShopManager::ShownIds() const {
  std::vector<int> ids;
  if (!screen_) return ids;
  for (const Screen::Entry& entry : screen_->entries) ids.push_back(entry.row.id);
  return ids;
}

bool StampShopManager::AnySubDialogOpen() const {
  const Screen& s = *screen_;
  return s.confirmationDialog.IsActive() || s.lockInfoDialog.IsActive() ||
         s.buySuccessDialog.IsActive() || s.errorDialog.IsActive();
}

void StampShopManager::SelectStamp(const StampShopNode& node) {
  if (!screen_ || purchasing_ || AnySubDialogOpen()) return;
  Screen& screen = *screen_;
  const MstStampDto& row = node.Row();
  switch (node.State()) {
    case StampShopNodeState::Get:
      return BuyStampRequest({row, node.State()});
    case StampShopNodeState::Lock: {
      std::string lockInfo;
      std::string lockProgress;
      if (!DispLock(row, lockInfo, lockProgress)) return;
      if (row.category == kMissionReward) lockProgress.clear();
      screen.lockInfoNode.SetInfo(row, node.State(), false);
      screen.view.Label("lockInfoText").SetText(lockInfo);
      screen.view.Label("lockProgressText").SetText(lockProgress);
      return screen.lockInfoDialog.Open();
    }
    case StampShopNodeState::Buy: {
      if (row.buy <= 0) return;
      confirmed_ = Purchase{row, node.State()};
      const bool enough = SaveData::IsCoin() && SaveData::Coin() >= row.buy;
      screen.confirmationNode.SetInfo(row, node.State(), false);
      screen.view.Label("confirmationText")
          .SetText(fmt::format("{}コインで購入しますか？{}", row.buy,
                               enough ? "" : "\nコインが足りません。"));
      screen.view.Label("confirmationCoin").SetText("所持 " + BalanceText());
      screen.view.Button("buy").Set("enabled", enough);
      return screen.confirmationDialog.Open();
    }
    case StampShopNodeState::Have:
      return;
  }
}

void StampShopManager::BuyStamp() {
  if (!screen_ || !confirmed_ || purchasing_) return;
  // A claimed mission reward forgets the catalogue; what was confirmed may be owned by now.
  if (!StampActive()) {
    screen_->confirmationDialog.Close();
    return GetStampList();
  }
  const Purchase purchase = *confirmed_;
  if (!SaveData::IsCoin() || SaveData::Coin() < purchase.row.buy) return;
  if (IsOwnedByWords(purchase.row)) return ShowError(StampResultErrorStrings[kAlreadyOwned]);
  screen_->confirmationDialog.Close();
  BuyStampRequest(purchase);
}

void StampShopManager::BuyStampRequest(Purchase purchase) {
  purchasing_ = true;
  purchase.coinVersion = SaveData::CoinVersion();
  ShowLoading(true);
  const Weak<StampShopManager> shop = this;
  MvcRequestExtensions::PostKeepingRefusal<StampJson>(
      Owner::App(), Url::Stamp("BuyStamp"),
      Form().GenerateId().Ver().Add("mst_id", purchase.row.id),
      [shop, purchase](std::optional<StampJson> reply) {
        const Outcome outcome = SettlePurchase(purchase, reply);
        if (shop) shop->ShowPurchase(purchase, outcome, reply);
      });
}

StampShopManager::Outcome StampShopManager::SettlePurchase(const Purchase& purchase,
                                                           const std::optional<StampJson>& reply) {
  if (!reply) return Outcome::NoReply;
  if (!reply->error.empty() || reply->result == kAlreadyOwned || reply->result == kTooFewCoins) {
    return Outcome::Refused;
  }
  StampShopState& held = StampShopState::Get();
  if (held.stampJson) {
    held.stampJson->bitList = reply->bitList;
    UpdateHaveStampIdList();
  }
  const int price = std::max(purchase.row.buy, 0);
  // The balance stays unknown rather than become a guess. One that the server has told while the
  // purchase was under way may have the price taken off already.
  if (SaveData::CoinVersion() != purchase.coinVersion) {
    SaveData::ClearIsCoin();
  } else if (SaveData::IsCoin()) {
    SaveData::SetCoin(SaturatingAdd(SaveData::Coin(), -price));
  }
  if (price >= 1) MissionBingoRecord::UpdateKey(MissionBingoRecordType::Use200Coins, price);
  return Outcome::Bought;
}

std::string_view StampShopManager::ResultText(int result) {
  const bool known = result >= 0 && result < std::ssize(StampResultErrorStrings);
  return StampResultErrorStrings[known ? result : 0];
}

void StampShopManager::ShowPurchase(const Purchase& purchase, Outcome outcome,
                                    const std::optional<StampJson>& reply) {
  purchasing_ = false;
  ShowLoading(false);
  if (outcome == Outcome::NoReply) return;
  if (outcome == Outcome::Refused) return ShowError(ResultText(reply->result));

  Screen& screen = View();
  screen.buySuccessNode.SetInfo(purchase.row, purchase.state, false);
  const int category = purchase.row.category;
  const ui::Label text = screen.view.Label("buySuccessText");
  text.SetActive(category != kEverybodys && category != kNoCondition);
  text.SetText("解放条件：" + GetProgressText(category, purchase.row.need));
  screen.buySuccessDialog.Open();
  if (StampActive()) return SetUp();
  GetStampList();
}

void StampShopManager::ShowError(std::string_view text) {
  Screen& screen = View();
  screen.view.Label("errorText").SetText(text);
  screen.errorDialog.Open();
}

// The indicator is the scene's: the shop lends it out once at most, and takes it back at its end.
void StampShopManager::ShowLoading(bool shown) {
  if (shown == loadingShown_) return;
  loadingShown_ = shown;
  shown ? Loading::Open() : Loading::Close();
}

}  // namespace diraraz
