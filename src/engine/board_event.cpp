/*
 * Turns a move into the events to show for it, and puts events into showing order.
 * UpdateCommandEvent takes the move's types one by one, finds the event through EventOf and drops
 * what is not worth showing. FinishIgnore and SortSeveral change the list they are given in place,
 * the latter by the stages of StageOf. No state is kept between calls.
 */
#include "engine/board_event.h"

#include <algorithm>
#include <optional>

#include "engine/command.h"
#include "engine/effect.h"
#include "engine/player.h"

namespace diraraz {
namespace {

using enum BoardEventType;

// The event of a type of move, before asking whether it is worth showing.
std::optional<BoardEventType> EventOf(CommandType type) {
  // clang-format off
  switch (type) {
    case CommandType::Stairs:                 return Stairs;
    case CommandType::Revolution:             return Revolution;
    case CommandType::Coupdetat:              return Coupdetat;
    case CommandType::Omen:                   return Omen;
    case CommandType::RevolutionThreeSeven:   return RevolutionThreeSeven;
    case CommandType::Emperor:                return Emperor;
    case CommandType::EightCuts:              return EightCuts;
    case CommandType::EightCutsFourCunter:    return EightcutsFourCunter;
    case CommandType::Sandstorm:              return SandStorm;
    case CommandType::Ambulance:              return Ambulance;
    case CommandType::RolloverNeck:           return Rolloverneck;
    case CommandType::ElevenBack:             return Elevenback;
    case CommandType::ElevenBackPowerful:     return ElevenBackPowerful;
    case CommandType::JokerCounterSpadeThree: return JokercounterSpadethree;
    case CommandType::ReverseNine:            return NineReverse;
    case CommandType::ReverseTwelve:          return TwelveReverse;
    case CommandType::SkipFive:               return FiveSkip;
    case CommandType::SkipThirteen:           return ThirteenSkip;
    case CommandType::DownNumber:             return DownNumber;
    default:                                  return std::nullopt;
  }
  // clang-format on
}

// Effects are shown stage by stage, from the lowest.
int StageOf(BoardEventType type) {
  // clang-format off
  switch (type) {
    case DownNumber:                                                         return -7;
    case Revolution: case Reversalrevolution: case RevolutionThreeSeven:
    case Coupdetat: case Omen: case Emperor:                                 return -6;
    case NineReverse: case TwelveReverse:                                    return -5;
    case Stairs:                                                             return -4;
    case FiveSkip: case ThirteenSkip:                                        return -3;
    case EightCuts: case Ambulance: case Rolloverneck: case SandStorm:       return -2;
    case Elevenback: case ElevenBackPowerful:                                return -1;
    case BoundSult: case BoundNumber: case BoundSultAndNumber:
    case BoundTight: case BoundSoft:                                         return 1;
    case Ban: case Fall: case Rise:                                          return 2;
    case FinishGreatPoor: case FinishPoor: case FinishCommoner:
    case FinishMillionaire: case FinishGreatMillionaire:                     return 3;
    case SevenSend: case TenThrow: case TwelveBomber:                        return 4;
    // Events not named above fall in stage 0, after the effects of a move and before binds, bans
    // and finishes.
    default:                                                                 return 0;
  }
  // clang-format on
}

}  // namespace

BoardEvent BoardEvent::Finish(int playerId, Job job) {
  // The sum relies on the Finish events standing in the same order as the values of Job, without
  // gaps, with FinishGreatPoor at value 0. It is used only for a known job; any other gives Cut.
  const int type = static_cast<int>(FinishGreatPoor) + static_cast<int>(job);
  return {playerId, {IsKnown(job) ? static_cast<BoardEventType>(type) : Cut}};
}

BoardEventTypes BoardEvent::UpdateCommandEvent(const Effect& before, const Command& move,
                                               bool isCut) {
  // Most plays are a plain single or group, which has nothing to show.
  static constexpr CommandTypes kWithoutEvents = {CommandType::Pass, CommandType::One,
                                                  CommandType::Pair};
  // This holds only if every type of the move is among the three, so a Pair that is also EightCuts
  // goes on to the loop.
  if (kWithoutEvents.ContainsAll(move.type)) return {};

  BoardEventTypes shown;
  const auto isWorthShowing = [&](BoardEventType event) {
    // clang-format off
    switch (event) {
      // A run is announced only when it opens the field and is not cut.
      case Stairs:        return !isCut && before.FieldIsEmpty();
      case Elevenback:    return !isCut && !move.Has(CommandType::ElevenBackPowerful);
      // `shown` holds only what was added so far, so NineReverse hides TwelveReverse, and FiveSkip
      // hides ThirteenSkip, only when its type comes earlier in move.type.
      case TwelveReverse: return !shown.Contains(NineReverse);
      case FiveSkip:      return !isCut;
      case ThirteenSkip:  return !isCut && !shown.Contains(FiveSkip);
      default:            return true;
    }
    // clang-format on
  };

  for (const CommandType type : move.type) {
    const std::optional<BoardEventType> event = EventOf(type);
    if (!event || !isWorthShowing(*event)) continue;
    // `before` must be the effect as it was ahead of this move: a Revolution made while
    // thisTurnRevolution is already set is shown as Reversalrevolution instead.
    shown.push_back(event == Revolution && before.thisTurnRevolution ? Reversalrevolution : *event);
  }
  return shown;
}

void BoardEvent::FinishIgnore(const Player& mover, BoardEventTypes& types) {
  // The skips are dropped only for a mover who has finished; the other events stay.
  if (!mover.IsFinish()) return;
  types.RemoveAll(FiveSkip);
  types.RemoveAll(ThirteenSkip);
}

int BoardEvent::GetSortNumber(BoardEventType type, int defaultValue) {
  constexpr int kStageWidth = 1000;
  // The place in the list decides within a stage and must stay below 1000 to keep stages apart.
  // Revolution at place 2 gives -6 * 1000 + 2 = -5998, ahead of EightCuts at place 0 with -2000.
  return StageOf(type) * kStageWidth + defaultValue;
}

void BoardEvent::SortSeveral(BoardEventTypes& types) {
  // Places are read from a copy because the sort moves the elements while it compares them. They
  // also keep different events of one stage in their first order, which std::sort alone does not
  // promise.
  const BoardEventTypes unsorted = types;
  std::sort(types.begin(), types.end(), [&](BoardEventType a, BoardEventType b) {
    return GetSortNumber(a, unsorted.IndexOf(a)) < GetSortNumber(b, unsorted.IndexOf(b));
  });
}

}  // namespace diraraz
