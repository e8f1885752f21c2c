// Score attack: single games under an event's fixed rules, of which the server ranks each player's
// best. These are the mode's calls and its current event.
//
// A player without an id gets the failure of a call at once, and nothing is sent.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "lobby/limit/limit_json.h"
#include "lobby/limit/limit_ranking_json.h"
#include "lobby/limit/limit_result_json.h"
#include "platform/scene/owner.h"
#include "server/reply_handler.h"

namespace diraraz {

class LimitUtil {
 public:
  // Stands for the player in `GetLimitRankingRule`.
  static constexpr int kOwnUserId = -1;

  // The event of the last load that succeeded.
  static std::optional<LimitJson>& LimitJsonData();

  // Its id, or 0 before any has been loaded.
  static int EventId() { return LimitJsonData() ? LimitJsonData()->eventId : 0; }

  // Whether an event runs. It then has a `fixRule`.
  static bool LimitActive();

  // Writes the fixed rules of a running event over those of the score-attack rule slot.
  static void OverwriteFixRule();

  // Loads `LimitJsonData`, whether or not the owner is still there to hear of it.
  static void GetLimit(const Owner& owner, std::function<void(bool loaded)> result);

  static void GetLimitRanking(const Owner& owner, int eventId,
                              ReplyHandler<LimitRankingJson> result);
  static void GetLimitRankingRule(const Owner& owner, int userId, int eventId,
                                  ReplyHandler<LimitRankingOneJson> result);

  // Reports the final points of a game, and its `RuleSet` in text form.
  static void LimitResult(const Owner& owner, int eventId, int tensu, std::string_view rule,
                          ReplyHandler<LimitResultJson> result);
};

}  // namespace diraraz
