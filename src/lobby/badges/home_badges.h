// The small panels of the online home beside its room card, worked out from the lobby record: the
// grade-up campaign, the play-count event and the rewarded video.
#pragma once

#include <optional>
#include <string>

#include "session/records/online_json.h"

namespace diraraz::HomeBadges {

struct CampaignBadge {
  bool reached = false;  // The days are played: the text is the multiplier, else the days.
  std::string text;      // Rich text.
};

// None outside a campaign, or for a grade that it leaves out.
std::optional<CampaignBadge> Campaign(const OnlineJson& json);

// The next reward of the event, among those that pay free coins. None once all are reached.
std::optional<EventReward> NextEventReward(const EventInfo& event);

// The free coins that this lobby load granted for the event.
int GrantedEventCoins(const EventInfo& event);

enum class VideoBadge { Hidden, Watch, Countdown };
VideoBadge Video(const OnlineJson& json);

// The two lines of the question before a free coin is spent.
std::string FreeCoinUseText1(std::string_view roomName);
std::string FreeCoinUseText2(int dailyTicketMax);

}  // namespace diraraz::HomeBadges
