/*
 * Runs each piece of work on its own thread and keeps a record of it in a list. The thread touches
 * only its own record; the frame loop removes finished ones and passes on stop requests, which the
 * work must heed by itself.
 */
#include "platform/scene/workers.h"

#include <atomic>
#include <list>
#include <optional>
#include <thread>

#include "platform/scene/app_state.h"
#include "platform/scene/guarded.h"
#include "platform/scene/main_thread.h"

namespace diraraz {
namespace {

struct Worker {
  Lifetime owner;
  std::optional<Busy> busy{std::in_place};
  std::atomic<bool> finished = false;
  std::jthread thread;  // Last, so that it is joined before the rest goes.
};

std::list<Worker>& Workers() { return AppState<std::list<Worker>>(); }

}  // namespace

void RunInBackground(const Owner& owner, std::function<void(std::stop_token)> work) {
  // The thread keeps this reference, so the container must be a list, whose elements never move.
  Worker& worker = Workers().emplace_back();
  worker.owner = owner.GetLifetime();
  worker.thread = std::jthread([&worker, work = std::move(work)](const std::stop_token& stop) {
    Guarded([&] { work(stop); });
    worker.busy.reset();
    // Set last, so `TendWorkers` joins only threads whose work is over.
    worker.finished = true;
  });
}

void TendWorkers() {
  Workers().remove_if([](const Worker& worker) { return worker.finished.load(); });
  for (Worker& worker : Workers()) {
    if (!worker.owner.Alive()) worker.thread.request_stop();
  }
}

void JoinWorkers() {
  // All are asked first and so wind down side by side; `clear` then joins them one by one.
  for (Worker& worker : Workers()) worker.thread.request_stop();
  Workers().clear();
}

}  // namespace diraraz
