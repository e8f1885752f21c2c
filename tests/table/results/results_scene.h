// The result dialogs over an empty table, fed with records that a test makes up.
#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/gm.h"
#include "foundation/dialogs/common_dialogs.h"
#include "foundation/save/save_data.h"
#include "platform/scene/component.h"
#include "session/table_mode.h"
#include "support/driver.h"
#include "table/results/results.h"

namespace diraraz {

// The scene is the host of its own dialogs: results is built with *this, and the overrides answer
// from public members. A test sets gm or adIsLoading to choose what the dialogs are told, and
// reads taken and interstitials to learn what they asked for.
class ResultsScene : public Component, public Singleton<ResultsScene>, public ResultHost {
 public:
  ResultsScene() : Singleton(this) {}

  const GM& Engine() const override { return gm; }
  std::string RoundTextOnlyNum() const override {
    return "Round " + std::to_string(gm.board.round);
  }
  const ResultActions& GetResultActions() const override { return actions; }
  // Gives players 0 to 3 the grades 2, 5, 8 and 11, all different, so a row that shows another
  // player's grade is noticed.
  int GetOnlineGrade(int playerId) const override { return 3 * (playerId + 1) - 1; }
  void ShowResultInterstitial() override { ++interstitials; }
  bool IsInterstitialLoading() const override { return adIsLoading; }

  GM gm = Deal();
  int interstitials = 0;
  bool adIsLoading = false;
  std::string taken;  // The name of the last action.
  // The entries fill ResultActions by position, so their order has to follow its fields. All have
  // one type: a swapped pair would still compile and record the wrong name.
  ResultActions actions{Note("nextKyoku"),
                        Note("continueTutorial"),
                        Note("leaveMatching"),
                        Note("defectReport"),
                        Note("cpuRetry"),
                        Note("titleOrEndressGame"),
                        Note("cpuOnlineHome"),
                        Note("limitRetry"),
                        Note("limitHome"),
                        Note("returnHome"),
                        Note("returnHomeAndNextAutoMatching"),
                        Note("startCPU")};

  ui::Screen view{"tests/table/results/ResultsScene.qml"};
  // Stays below view, whose child it takes, because members are built in the order of their
  // declaration.
  Results results{view.Child("results"), *this};

 private:
  static GM Deal() {
    // Static, since it runs while the scene's members are still being built. The fixed seed gives
    // every test the same deal.
    KyokuInit record;
    record.ruleSet = RuleSet::CreateDefaultRuleSet();
    for (int id = 0; id < kMaxPlayerCount; ++id) record.player.emplace_back(id, "", id);
    return GM(record, Random(1));
  }

  // The action keeps its own copy of the name but only a pointer to the scene, so it must not
  // outlive the scene.
  ResultActions::Action Note(std::string name) {
    return [this, name] { taken = name; };
  }

  CommonDialogs dialogs_;
};

class ResultsTest : public testing::Test {
 protected:
  // The body runs after the members below are built: the scene already stands, and no test has
  // opened a dialog yet.
  ResultsTest() { SaveData::AppRateFlg.Set(1); }

  // The user, who is player 0, rises from the last rank to the first, and ends second on points.
  static RoundResult Sample() {
    using enum Job;
    RoundResult sample;
    // An id is the number of records added before it, so the calls below make players 0 to 3 in
    // order.
    const auto add = [&](std::string name, Job before, Job after, int from, int to) {
      sample.data.push_back({.playerId = static_cast<int>(sample.data.size()),
                             .name = std::move(name),
                             .beforeJob = before,
                             .afterJob = after,
                             .beforePoint = from,
                             .afterPoint = to});
    };
    add("ゲスト", GreatPoor, GreatMillionaire, 60, 115);
    // The unclosed tag in the name has to appear on the screen as plain text.
    add("<b>きつね", GreatMillionaire, Millionaire, 110, 142);
    add("たぬきのぽんきち", Poor, Poor, 10, 15);
    add("ねこ", Millionaire, GreatPoor, 48, 48);
    sample.data[0].jobRank = 1;
    RoundEndPlayerData::SetDisconnectRate(sample.data, {0, 0, 0, 0});
    return sample;
  }

  // Goes by way of the round result, whose button leads on to the final one. An endless game
  // labels that button differently, hence the parameter.
  void OpenFinalResult(std::string_view button = "最終結果へ") {
    table.gm.gameEnd = true;
    table.results.Open(result);
    app.Tap(button);
    app.Wait(0.2);
  }

  // Rows are named after the player and not the rank, so a row keeps its name while it slides.
  ui::View Row(int playerId) const { return app.Find("row" + std::to_string(playerId)); }

  // The players' ids, from the top row down.
  std::string Order() const {
    std::string ids = "0123";
    // A greater y is higher on the screen, so sorting from the greatest down lists the top row
    // first.
    std::ranges::sort(ids, std::greater(), [&](char id) { return Row(id - '0').Position().y; });
    return ids;
  }

  // The action behind a button.
  std::string Take(std::string_view button) {
    app.Tap(button);
    // Emptied on reading, so that a button without effect gives "" and not the action of an
    // earlier tap.
    return std::exchange(table.taken, {});
  }

  // Has to come before table, because booting the scene creates the instance that table refers to.
  Driver app{{.boot = BootScene<ResultsScene>}};
  ResultsScene& table = *ResultsScene::Instance();
  RoundResult result = Sample();
};

}  // namespace diraraz
