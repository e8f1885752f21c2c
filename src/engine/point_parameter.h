// What going out is worth: a base for the place, a share of the cards still in all hands, and a
// few points for rising or falling. The server does the same sums, in single precision.
#pragma once

#include "engine/job.h"

namespace diraraz::PointParameter {

// The points for going out in place `rank`, 1 to 4.
int GetPoint(int rank, int remainingCardCount, Job beforeJob, Job afterJob);

// The rung of a job, from 1 for the great millionaire to 4 for the great poor. A commoner has 0.
int GetPoint(Job job);

// The points for rising `diff` rungs; negative for a fall.
int GetDiff(int diff);

// The points for a change of job.
int GetDiffPT(Job beforeJob, Job afterJob);

}  // namespace diraraz::PointParameter
