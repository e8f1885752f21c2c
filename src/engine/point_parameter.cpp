#include "engine/point_parameter.h"

#include <cmath>

namespace diraraz::PointParameter {
namespace {

constexpr float kRankPoint[kMaxPlayerCount] = {100, 85, 70, 55};
constexpr float kRankRemainRate[kMaxPlayerCount] = {1.3f, 1.2f, 1.1f, 0.8f};

constexpr JobList kLadder = {Job::GreatMillionaire, Job::Millionaire, Job::Poor, Job::GreatPoor};
constexpr int kPointsForRising[kLadder.size()] = {0, 5, 7, 10};

}  // namespace

int GetPoint(int rank, int remainingCardCount, Job beforeJob, Job afterJob) {
  assert(rank >= 1 && rank <= kMaxPlayerCount);
  const float share = kRankRemainRate[rank - 1] * static_cast<float>(remainingCardCount);
  // Unlike std::round, this takes a half to the even neighbour.
  const float rounded = std::nearbyint(kRankPoint[rank - 1] + share);
  return static_cast<int>(rounded) + GetDiffPT(beforeJob, afterJob);
}

int GetPoint(Job job) { return kLadder.IndexOf(job) + 1; }

int GetDiff(int diff) {
  if (diff <= -kLadder.size() || diff >= kLadder.size()) return 0;
  return diff < 0 ? -kPointsForRising[-diff] : kPointsForRising[diff];
}

int GetDiffPT(Job beforeJob, Job afterJob) {
  if (beforeJob == Job::Commoner) return 0;
  // At a table of three the commoner is one rung from either end.
  if (afterJob == Job::Commoner) return GetDiff(IsRich(beforeJob) ? -1 : 1);
  return GetDiff(GetPoint(beforeJob) - GetPoint(afterJob));
}

}  // namespace diraraz::PointParameter
