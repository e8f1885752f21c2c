#pragma once

#include <functional>
#include <stop_token>

#include "platform/scene/owner.h"

namespace diraraz {

// Runs `work` on a thread of its own, counted as `Busy`. The work owns copies of its inputs and
// answers through `MainThread::Post` or a shared slot. It is asked to stop when the owner is gone
// and at quit; no frame ever waits for it.
void RunInBackground(const Owner& owner, std::function<void(std::stop_token)> work);

// For the frame loop only.
void TendWorkers();
void JoinWorkers();

}  // namespace diraraz
