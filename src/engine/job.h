// The rank that a player earns by the order of going out, and holds during the next round.
#pragma once

#include <string_view>

#include "engine/inline_list.h"

namespace diraraz {

inline constexpr int kMinPlayerCount = 2;
inline constexpr int kMaxPlayerCount = 4;

enum class Job { GreatPoor, Poor, Commoner, Millionaire, GreatMillionaire };

using JobList = InlineList<Job, kMaxPlayerCount>;

// A job read from a record may be any integer.
constexpr bool IsKnown(Job job) { return job >= Job::GreatPoor && job <= Job::GreatMillionaire; }
constexpr bool IsRich(Job job) { return job == Job::Millionaire || job == Job::GreatMillionaire; }
constexpr bool IsPoor(Job job) { return job == Job::Poor || job == Job::GreatPoor; }

namespace GameUtil {

// The title that the player sees. Empty for a job that is not known.
constexpr std::string_view GetJobStrings(Job job) {
  constexpr std::string_view kJobStrings[] = {"大貧民", "貧民", "平民", "富豪", "大富豪"};
  return IsKnown(job) ? kJobStrings[static_cast<int>(job)] : "";
}

// The job at the other end of the ladder, with which this one exchanges cards.
constexpr Job ReverseJob(Job job) {
  if (!IsKnown(job)) return Job::Commoner;
  return static_cast<Job>(static_cast<int>(Job::GreatMillionaire) - static_cast<int>(job));
}

}  // namespace GameUtil
}  // namespace diraraz
