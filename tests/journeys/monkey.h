// A player without a plan, on a fresh profile and a server of its own that fails now and then.
//
// All that it does follows from its seed. The clock holds still while a request or a room call is
// under way, but the room hub keeps real time for its matching, its computers' moves and its
// liveness calls, and with every fourth seed the server also falls silent for spells, during which
// real time decides when answers come: once a run has joined an online room, or in such a spell, a
// busy machine may lead it elsewhere.
#pragma once

#include <map>
#include <string>

#include "base/date_time.h"
#include "base/random.h"
#include "support/driver.h"
#include "support/test_server.h"

namespace diraraz {

class Monkey {
 public:
  // How often each thing has happened, which shows how deep a run has gone.
  using Tally = std::map<std::string, int>;

  Monkey(std::uint64_t seed, Tally& tally);

  // Makes one input, wait or mishap, and lets at least a frame pass.
  void Act();
  int Actions() const { return actions_; }

  // The one state that is meant to have no way out.
  bool HasLostAccount() const;

  // With the server mended and without a restart, plays the round on the table to its end and then
  // makes for the title. Throws if either does not come.
  void GoHome();

 private:
  enum class Aim { Roam, Play, FinishRound, Title };

  struct Habit {
    void (Monkey::*action)();
    int weight;
  };

  void Boot();
  void AllowSampleNames();
  void MixRules();
  void Do(void (Monkey::*action)());
  void Pursue(Aim aim, bool (*reached)(), std::string_view failure);
  void Observe();

  void ChangeMind();
  void TapControl();
  void TapAnywhere();
  void Drag();
  void Type();
  void Erase();
  void Escape();
  void Wait();
  void LookAway();
  void Resize();
  void UpsetServer();
  void MendServer();
  void ChangeContent();
  void UpsetAds();
  void Restart();

  std::optional<Vec2> PickControl();
  std::optional<Vec2> PickFittingCard();
  bool IsPlaying() const { return aim_ == Aim::Play || aim_ == Aim::FinishRound; }
  int Appeal(std::string_view name) const;
  Vec2 AnyPoint();
  bool OneIn(int count) { return random_.Below(count) == 0; }

  Random random_;
  const bool mayLag_;
  Tally& tally_;
  Aim aim_ = Aim::Roam;
  int actions_ = 0;
  bool roundWasOver_ = false;
  std::string lastControl_;
  DateTime now_{2026, 12, 1, 12};
  TestServer server_;
  Driver app_;
};

}  // namespace diraraz
