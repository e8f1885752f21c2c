// Plays the cut-in that announces a board event: the round's title, the effect of a play, a
// player's finish. Its view is a `CutIns`. One cut-in runs at a time, and the table waits for it.
#pragma once

#include <array>
#include <string_view>

#include "engine/ban.h"
#include "engine/board_event_type.h"
#include "engine/job.h"
#include "lobby/friend/friend_bonus_pop_up.h"
#include "platform/ui/view.h"

namespace diraraz {

class FieldHost;

class BoardEffectAnime : public Owner {
 public:
  // The kinds of cut-in.
  enum class EffectType {
    Round,
    Start,
    Normal,
    Ban,
    Fall,
    ReversalRevolution,
    Revolution,
    OtherRevolution,
    Finish,
  };

  BoardEffectAnime(ui::View view, FieldHost& host);

  // Starts the cut-in of an event; false when it has none. `value` is the id of the player whom it
  // concerns and `text` the rich title of a round. With `isOpenBonusPopUp` the game's mission is
  // named afterwards, which nobody waits for.
  bool SetUp(BoardEventType type, int value, std::string_view text = {},
             bool isOpenBonusPopUp = false);

  bool IsAnime() const { return running_.IsRunning(); }

  // Gives a player's seat the logo of a finishing rank, with no cut-in. False without such a seat.
  bool NextJobLogoSetUp(int playerId, Job job);

  static EffectType ToEffectType(BoardEventType type);
  static std::string_view GetBanString(BanType type);

  ui::Lazy<FriendBonusPopUp> friendBonusPopUp;

 private:
  static constexpr std::size_t kEffectTypeCount = static_cast<std::size_t>(EffectType::Finish) + 1;

  const ui::View& EffectTypeObje(EffectType kind);
  const ui::View& PlayerFinishLogoObje(Job job);
  bool Prepare(BoardEventType type, int playerId, std::string_view text);
  bool PrepareLogo(BoardEventType type);
  bool PrepareFinish(int playerId, Job job);
  Routine Play(float seconds, bool isOpenBonusPopUp);

  FieldHost& host_;
  ui::View view_;
  // Each is built when it is first needed.
  std::array<ui::View, kEffectTypeCount> effectTypeObje_;
  std::array<ui::View, static_cast<std::size_t>(Job::GreatMillionaire) + 1> playerFinishLogoObjes_;
  ui::View shown_;
  RoutineHandle running_;
};

}  // namespace diraraz
