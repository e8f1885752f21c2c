/*
 * Passes actions from any thread to the main one through a list under a mutex, and counts the work
 * in progress.
 */
#include "platform/scene/main_thread.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/scene/guarded.h"

namespace diraraz {
namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;
std::atomic<int> busyCount = 0;
// Read and written on the main thread only.
bool runningPosted = false;

std::vector<std::function<void()>> TakePosted() {
  const std::scoped_lock lock(postedMutex);
  return std::exchange(posted, {});
}

}  // namespace

void MainThread::Post(std::function<void()> action) {
  const std::scoped_lock lock(postedMutex);
  posted.push_back(std::move(action));
}

bool MainThread::RunningPosted() { return runningPosted; }

void MainThread::RunPosted() {
  const bool outer = std::exchange(runningPosted, true);
  // The list is taken whole and the mutex released before any action runs, so an action may post;
  // what it posts waits for the next call.
  for (const auto& action : TakePosted()) Guarded(action);
  runningPosted = outer;
}

// The actions are destroyed after the mutex is released, so their destructors may post too.
void MainThread::DropPosted() { TakePosted(); }

Busy::Busy() { ++busyCount; }

Busy::~Busy() { --busyCount; }

bool Busy::Any() { return busyCount > 0; }

}  // namespace diraraz
