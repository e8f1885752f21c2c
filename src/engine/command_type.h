// What a move is and does: its shape, or the kind of choice that it answers, and then each effect
// that it triggers. The numbers are stored and sent.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/inline_list.h"

namespace diraraz {

enum class CommandType : std::int8_t {
  Pass,
  One,
  Pair,  // any group of one number
  Stairs,
  Revolution,
  Coupdetat,
  CoupdetatCounter,
  Omen,
  RevolutionThreeSeven,
  Emperor,
  EightCuts,
  EightCutsFourCunter,
  Sandstorm,
  Ambulance,
  RolloverNeck,
  ElevenBack,
  ElevenBackPowerful,
  JokerCounterSpadeThree,
  ReverseNine,
  ReverseTwelve,
  SkipFive,
  SkipThirteen,
  SevenSend,        // the play that makes the player owe a choice...
  SevenSendResult,  // ...and the choice: the cards given to the next player
  TenThrow,
  TenThrowResult,  // the cards thrown away
  TwelveBomber,
  TwelveBomberResult,  // the faces named, in place of card ids
  DownNumber,
  CardChenge,               // the cards handed over before the round
  TwelveBomberResultThrow,  // what a hand loses to a bomber; never offered or recorded
};

// The enumerator's name, or the number of an unknown value.
std::string ToString(CommandType type);

// The types of one move. Their order is kept, since it is sent and decides the order of what the
// table shows; a bit mask beside the list makes each test a single instruction.
class CommandTypes {
 public:
  using value_type = CommandType;
  using const_iterator = const CommandType*;

  constexpr CommandTypes() = default;
  constexpr CommandTypes(std::initializer_list<CommandType> types) {
    for (const CommandType type : types) push_back(type);
  }

  static constexpr int max_size() { return List::kCapacity; }
  constexpr int size() const { return list_.size(); }
  constexpr bool empty() const { return list_.empty(); }
  constexpr const CommandType* begin() const { return list_.begin(); }
  constexpr const CommandType* end() const { return list_.end(); }
  constexpr CommandType front() const { return list_.front(); }
  constexpr CommandType operator[](int index) const { return list_[index]; }

  constexpr bool Contains(CommandType type) const { return (mask_ & Bit(type)) != 0; }
  constexpr bool ContainsAny(const CommandTypes& types) const { return (mask_ & types.mask_) != 0; }
  constexpr bool ContainsAll(const CommandTypes& types) const {
    return (types.mask_ & ~mask_) == 0;
  }

  constexpr void clear() { *this = {}; }
  constexpr void push_back(CommandType type) {
    list_.push_back(type);
    mask_ |= Bit(type);
  }

  constexpr CommandTypes Without(const CommandTypes& unwanted) const {
    CommandTypes kept;
    for (const CommandType type : list_) {
      if (!unwanted.Contains(type)) kept.push_back(type);
    }
    return kept;
  }

  constexpr bool operator==(const CommandTypes&) const = default;

 private:
  // The longest is a run through every number with every effect on.
  using List = InlineList<CommandType, 11>;

  // Values from outside that name no type share the one spare bit.
  static constexpr std::uint32_t Bit(CommandType type) {
    constexpr unsigned kUnknown = 31;
    const auto index = static_cast<unsigned>(type);
    return std::uint32_t{1} << (index < kUnknown ? index : kUnknown);
  }

  List list_;
  std::uint32_t mask_ = 0;
};

// The shapes of the moves that lay cards on the field.
inline constexpr CommandTypes kPushTypeArray = {CommandType::One, CommandType::Pair,
                                                CommandType::Stairs};

// The plays that turn the order of strength over.
inline constexpr CommandTypes kRevolutionTypes = {CommandType::Revolution, CommandType::Coupdetat,
                                                  CommandType::Omen,
                                                  CommandType::RevolutionThreeSeven};

}  // namespace diraraz
