// Forbidden finishes. Under these house rules a player who goes out in certain ways, on the
// strongest card or on a card that clears the field for instance, takes the worst job that is left
// instead of the best.
#pragma once

namespace diraraz {

class GM;
struct Command;
struct Player;

enum class BanType {
  None,
  BanStrongCard,
  BanEightCut,
  BanJoker,
  BanSpadeThree,
  BanTwelveBomber,
  BanElevenBack,
  BanSevenSend,
  BanTenThrow,
};

namespace GameUtil {

using diraraz::BanType;

// Why `finishPlayer` may not go out through `command`, which need not be that player's own.
BanType BanCheck(const GM& gm, const Command& command, const Player& finishPlayer);

}  // namespace GameUtil
}  // namespace diraraz
