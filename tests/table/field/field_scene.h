// The field, the effects and the card watch on a table of their own, which a test directs by hand.
#pragma once

#include <algorithm>
#include <deque>

#include <gtest/gtest.h>

#include "engine/gm.h"
#include "platform/scene/component.h"
#include "support/driver.h"
#include "table/card_watch/card_watch_manager.h"
#include "table/effects/board_effect_anime.h"
#include "table/effects/board_effect_display.h"
#include "table/effects/board_effect_status.h"
#include "table/field/ba_controller.h"
#include "table/field/field_host.h"

namespace diraraz {

// Stands in for the real table: it owns the view and the parts under test, and is the host that
// two of them call back. Sounds are recorded instead of played, and the other answers are fixed or
// set by the test.
class FieldScene : public Component, public Singleton<FieldScene>, public FieldHost {
 public:
  FieldScene() : Singleton(this) {}

  // New cards, face up in the hand.
  CardList Take(const std::vector<int>& ids) {
    CardList taken;
    for (const int id : ids) {
      // The list holds pointers to the cards in cards_. A deque leaves its elements in place when
      // it grows at the end, so lists taken earlier stay valid.
      taken.push_back(&cards_.emplace_back(view.Template("card").Instantiate(view.Child("hand"))));
      taken.back()->SetInfo(id, nullptr);
    }
    return taken;
  }

  auto TimesPlayed(Sound::Name name) const { return std::ranges::count(sounds_, name); }

  bool CpuSkipMode() const override { return skipping; }
  void PlaySeGame(Sound::Name name) override { sounds_.push_back(name); }
  BanType GetBanType(int) const override { return BanType::BanTwelveBomber; }
  // An id beyond the last player is refused and the logo left untouched; otherwise the logo moves
  // to logoPlace.
  bool SetNextJobLogoObje(int playerId, const ui::Node& logo) override {
    if (playerId >= kMaxPlayerCount) return false;
    logo.SetParent(view.Child("logoPlace"));
    logo.SetPosition({});
    logo.SetActive(true);
    return true;
  }

  bool skipping = false;
  // Must stay above the parts below, since members are built in this order and those are made from
  // its children.
  ui::Screen view{"tests/table/field/FieldScene.qml"};
  BaController ba{view.Child("field"), *this};
  BoardEffectDisplay display{view.Child("indicators"), view.Child("background")};
  BoardEffectStatus status{view.Child("indicators")};
  BoardEffectAnime anime{view.Child("cutIns"), *this};
  CardWatchManager watch{view.Button("watch"), view.Template("watchDialog")};

 private:
  std::deque<Card> cards_;
  std::vector<Sound::Name> sounds_;
};

class FieldSceneTest : public testing::Test {
 protected:
  explicit FieldSceneTest(WindowSize window = kPortraitWindow)
      : app({.boot = BootScene<FieldScene>, .window = window}) {}

  // A dealt round of four, whose state a test may set as it likes.
  static GM Deal(int jokers = kMaxJokerCount) {
    KyokuInit record;
    record.ruleSet = RuleSet::CreateDefaultRuleSet();
    record.ruleSet->Set(RuleType::JokerCount, jokers);
    for (int id = 0; id < kMaxPlayerCount; ++id) record.player.emplace_back(id, "", id);
    return GM(record, Random(1));
  }

  Driver app;
  // Must follow app, whose boot creates the scene that Instance finds.
  FieldScene& table = *FieldScene::Instance();
  GM gm = Deal();
};

}  // namespace diraraz
