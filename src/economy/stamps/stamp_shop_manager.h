// The stamp catalogue: the server's list of stamps and effects with which of them the player owns,
// and what the shop makes of each row. The catalogue lives for the run, so that the lobby, the shop
// and the palette of the table all read the same one.
//
// An instance is the shop itself, a screen of the scene that holds it: the entries on two tabs,
// each in its state, and their purchase from the server.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/missions/mission_bingo_json.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "platform/ui/view.h"
#include "session/stamps/stamp_shop_state.h"

namespace diraraz {

// How the shop offers one row.
enum class StampShopNodeState {
  Have,  // Owned, or everybody's.
  Buy,   // Unlocked, for coins.
  Lock,  // Its condition is not met yet.
  Get,   // Unlocked, and free to take.
};

class StampShopNode;

class StampShopManager : public Component, public Singleton<StampShopManager> {
 public:
  // The ownership words hold 32 stamps each.
  static constexpr int BitNum = 32;

  // Fetches the catalogue. A good reply replaces the held one and its id lists, then reaches
  // `success`; any failure leaves all as it was and runs `failure`. Both are bound to `owner`.
  static void GetStampList(const Owner& owner, std::function<void(const StampJson&)> success,
                           std::function<void()> failure);

  // Tells the server that a card has shown the mission as clear.
  static void MissionClear(const Owner& owner, std::function<void()> success,
                           std::function<void()> failure, int missionType);

  // Claims a card's reward: 1 for the beginner card, lines + 1 for the bingo card. The server pays
  // each reward once. A granted claim sets the balance that the server sends, and fetches the
  // catalogue again, since a reward stamp is owned from then on; both happen also when `owner` is
  // gone.
  static void MissionBingo(const Owner& owner, std::function<void(const MissionBingoJson&)> success,
                           std::function<void()> failure, int missionBingo);

  // Rebuilds the id lists from the held catalogue, if there is one.
  static void UpdateHaveStampIdList();

  static bool IsHave(int mst_id, const std::vector<int>& bitList);

  // A catalogue with rows is held.
  static bool StampActive();

  // Null until the first catalogue arrives, and after a takeover.
  static const std::optional<std::vector<int>>& HaveStampIdList();
  static const std::optional<std::vector<int>>& NotHaveStampIdList();

  // A stamp that the player may want next: one not owned, by chance.
  static int GetNotHaveStampId();

  // What unlocks the stamp, as the shop words it; empty when the catalogue has no such row.
  static std::string GetProgressText(int stampId);
  // The condition of a category, with the count that it needs.
  static std::string GetProgressText(int category, int need);

  static StampShopNodeState State(const MstStampDto& row);
  static bool IsComplete(const MstStampDto& row);

  // Whether the row's condition is unmet. Only then are the two texts set: the condition, and the
  // count so far against the need.
  static bool DispLock(const MstStampDto& row, std::string& lockInfo, std::string& lockProgress);
  static bool LockCheck(int category, int progress, int need, std::string& lockInfo,
                        std::string& lockProgress);

  // The rows that this version of the app lists, by `sort_id` and then by id.
  static std::vector<const MstStampDto*> ListedRows(const StampJson& json);

  // What the scene gives its shop. The shop loads its view into `place` when it first needs it.
  // `openButtons` lead to it and stay hidden until a catalogue has been set up; `badge` shows while
  // an entry is new.
  struct Place {
    ui::Node place;
    std::vector<ui::Node> openButtons;
    ui::Node badge;
  };

  explicit StampShopManager(Place place);
  ~StampShopManager() override;

  // Opens on the tab shown last, or on the effects when `isLogo`; switches tabs while open. Does
  // nothing while no catalogue is held. A shop opened on the last tab looks at the mission of
  // spending coins each time it has closed, and without a catalogue it fetches one first, under
  // the indicator, and opens when it has come or says that the call failed.
  void Open();
  void Open(bool isLogo);
  void Close();
  bool IsOpen() const;
  bool IsLogo() const { return isLogo_; }

  // Fetches the catalogue afresh and sets the shop up with it. While the shop is closed this goes
  // without the indicator and without a word of a failure: the scene fetches as it starts, and a
  // game played offline has no use for the news.
  void GetStampList();

  // The confirmation's buy button.
  void BuyStamp();

  // A tap on an entry.
  void SelectStamp(const StampShopNode& node);

  // The ids of the entries listed, in order.
  std::vector<int> ShownIds() const;

  // How a purchase came back. The coins and the words are settled before any screen hears of it,
  // so that a reply after the scene has gone still counts.
  enum class Outcome { NoReply, Refused, Bought };
  struct Purchase {
    MstStampDto row;  // Copied when sent, since the cell may show another entry by the reply.
    StampShopNodeState state = StampShopNodeState::Buy;
    int coinVersion = 0;  // The balance that the price is taken off (`SaveData::CoinVersion`).
  };
  static Outcome SettlePurchase(const Purchase& purchase, const std::optional<StampJson>& reply);

  // The text of a refused purchase, by its result.
  static std::string_view ResultText(int result);

  // The coins spent have cleared their mission, and the mission card is due.
  Signal<> missionCardDue;

 private:
  struct Screen;

  void Start() override;
  void Update() override;

  Screen& View();
  void SetUp();
  void FillCells(const std::vector<const MstStampDto*>& rows);
  void FillLine(const ui::View& line, int index);
  // The cells of a line of the grid, which the canvas's width decides.
  int Columns() const;
  void LayLines();
  bool MarkNew(const MstStampDto& row, StampShopNodeState state) const;
  void BuyStampRequest(Purchase purchase);
  void ShowPurchase(const Purchase& purchase, Outcome outcome,
                    const std::optional<StampJson>& reply);
  void ShowError(std::string_view text);
  void ShowLoading(bool shown);
  bool AnySubDialogOpen() const;
  void CheckMission();
  Routine RefreshContent();
  Routine PrepareFigures();
  Routine FetchOnceRegistered();

  Place place_;
  std::unique_ptr<Screen> screen_;
  bool initOpen_ = true;
  bool isLogo_ = false;
  bool fetching_ = false;
  bool openWhenFetched_ = false;
  bool purchasing_ = false;
  bool loadingShown_ = false;
  std::optional<Purchase> confirmed_;
  RoutineHandle preparing_;
};

}  // namespace diraraz
