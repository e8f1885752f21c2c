// One player of a round: what the player brings into it, which is stored and sent, and what the
// round makes of it, which is not.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "engine/ban.h"
#include "engine/command.h"
#include "engine/hand.h"
#include "engine/job.h"

namespace diraraz {

// A hand as it was dealt. It travels as one flag for each card of the deck.
struct StartHand {
  Hand cards;
  int deckSize = 0;

  bool operator==(const StartHand&) const = default;
  void WriteTo(RecordWriter& writer) const;
  void ReadFrom(RecordReader& reader);
};

struct Player {
  // A choice that a 7, a 10 or a queen makes its player owe.
  enum class EffectWait : std::uint8_t { SevenSendWait, TenThrowWait, TwelveBomberWait };

  static constexpr int kUnseated = -1;

  Player() = default;
  // A newcomer to a game: a commoner without points.
  Player(int playerId, std::string name, int startOrder);
  Player(int playerId, std::string name, Job job, int point, int startOrder, int afterOrder,
         std::optional<StartHand> startHand);

  // Has no cards, whether or not the job is given yet.
  bool IsFinish() const { return hand.empty(); }
  // Has gone out and holds a job for the next round.
  bool IsFinished() const { return nextJob.has_value(); }
  // Has gone out and owes no choice: a player who goes out on a queen still names its number.
  bool IsEndControl() const { return IsFinished() && effectWaitStack.empty(); }

  std::vector<int> GetHandId() const { return hand.Ids(); }
  std::vector<int> GetJokerId() const { return hand.Jokers().Ids(); }

  // Holds every card of the move. A wild symbol is never held.
  bool CommandHandCheck(const Command& command) const;

  // For the log.
  std::string GetHandString() const;
  std::string ToString() const;

  bool operator==(const Player&) const = default;
  static void Fields(auto& self, auto&& visit) {
    visit(self.name, self.playerId, self.job, self.point, self.startHand, self.startOrder,
          self.afterOrder);
  }

  std::string name;
  // From 0, and the same for the whole game, wherever the player sits.
  int playerId = 0;
  Job job = Job::GreatPoor;
  int point = 0;
  // Absent until the deal.
  std::optional<StartHand> startHand;
  // The seat before and after this round's change of seats.
  int startOrder = 0;
  int afterOrder = kUnseated;

  Hand hand;
  // The choices owed, in the order they are asked for.
  InlineList<EffectWait, 3> effectWaitStack;

  // Set on going out. The place, from 1, follows the job and not the moment.
  std::optional<Job> nextJob;
  std::optional<int> jobRank;
  std::optional<int> nextPoint;
  BanType banType = BanType::None;
  // `banType` is already settled by the cards that a bomber took.
  bool twelveBomberResultBan = false;

  // The place by points, from 1, when the round starts and when it has ended.
  std::optional<int> pointRankBefore;
  std::optional<int> pointRankAfter;
};

}  // namespace diraraz
