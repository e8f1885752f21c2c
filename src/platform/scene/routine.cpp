/*
 * Runs coroutines as tasks on the main thread. Starting one runs it to its first wait; after that,
 * two passes in each frame resume the tasks whose wait is due, and posted work may wake one
 * sooner. Awaiting a routine pushes its frame on the task's chain, and awaiting an Until parks the
 * task. A task ends when its chain is empty, it is stopped or its owner is gone.
 */
#include "platform/scene/routine.h"

#include <vector>

#include "platform/scene/app_state.h"
#include "platform/scene/clock.h"
#include "platform/scene/guarded.h"
#include "platform/scene/main_thread.h"

namespace diraraz {

// A started routine with the chain of routines that it is awaiting.
class RoutineTask : public std::enable_shared_from_this<RoutineTask> {
 public:
  RoutineTask(Lifetime owner, Routine routine)
      : owner_(std::move(owner)), routine_(std::move(routine)) {
    Enter(routine_.frame_);
  }

  bool IsRunning() const { return !stopped_ && !chain_.empty() && owner_.Alive(); }
  void Stop() { stopped_ = true; }

  void Enter(Routine::Frame frame) {
    // Lets an await inside this frame find the task that it must push on or park.
    frame.promise().task = this;
    chain_.push_back(frame);
  }

  void Park(const Until& wait) {
    wait_ = wait;
    parkedIn_ = Time::FrameCount();
    // Numbers the waits, so that a wake meant for an earlier one can be told apart. A waiter
    // listed with 3 does nothing once the task has parked again and the count is 4.
    ++parks_;
  }

  std::uint64_t Parks() const { return parks_; }

  // Goes on now, whatever frame it is, while it still waits where it waited for `park`.
  void Wake(std::uint64_t park) {
    if (IsRunning() && wait_ && parks_ == park) Run();
  }

  // Runs until the routine waits or ends. Awaited routines are resumed from this loop, not from
  // one another, so the stack stays flat however many finish in a row.
  void Run() {
    wait_.reset();
    while (IsRunning() && !wait_) {
      // A copy, as the resumed routine may await another and so grow the chain.
      const Routine::Frame frame = chain_.back();
      frame.resume();
      // The caller is then on top, and the next turn resumes it.
      if (frame.done()) chain_.pop_back();
    }
    // Rethrows what the outermost routine failed with, to have it logged. A failure in an awaited
    // routine comes up in its caller instead.
    if (chain_.empty()) Guarded([this] { routine_.await_resume(); });
  }

  void RunIfDue(bool endOfFrame) {
    if (!IsRunning() || !wait_) return;
    try {
      if (!IsDue(endOfFrame)) return;
    } catch (...) {
      // A condition that throws ends its own routine, and the pass goes on with the others.
      LogCurrentException();
      return Stop();
    }
    Run();
  }

 private:
  bool IsDue(bool endOfFrame) const {
    // Due even in the frame in which it parked, unlike the other waits: a routine that parks in
    // frame 7 for a later frame goes on in frame 8 at the earliest.
    if (wait_->kind_ == Until::Kind::EndOfFrame) return endOfFrame;
    if (endOfFrame || Time::FrameCount() == parkedIn_) return false;
    return !wait_->condition_ || wait_->condition_();
  }

  Lifetime owner_;
  Routine routine_;
  std::vector<Routine::Frame> chain_;
  std::optional<Until> wait_;
  std::int64_t parkedIn_ = 0;
  std::uint64_t parks_ = 0;
  bool stopped_ = false;
};

namespace {

struct Scheduler {
  std::vector<std::shared_ptr<RoutineTask>> tasks;  // In the order in which they started.
};

void ResumeDue(bool endOfFrame) {
  auto& tasks = AppState<Scheduler>().tasks;
  // The copy also puts off destroying ended routines until the list is in order again.
  const auto present = tasks;
  // A routine started during the pass is not in the copy; it has already run to its first wait.
  for (const auto& task : present) task->RunIfDue(endOfFrame);
  std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

void Routine::await_suspend(Frame caller) const { caller.promise().task->Enter(frame_); }

void Routine::await_resume() const {
  if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Until::await_suspend(Routine::Frame waiter) const { waiter.promise().task->Park(*this); }

Until NextFrame() { return {Until::Kind::LaterFrame, nullptr}; }

Until EndOfFrame() { return {Until::Kind::EndOfFrame, nullptr}; }

Until Seconds(double seconds) {
  // The end is fixed when the wait is made: half a second asked for at 10.0 is due in the first
  // later frame at 10.5 or beyond. Held time puts it off.
  return {Until::Kind::LaterFrame,
          [end = Time::Scaled() + seconds] { return Time::Scaled() >= end; }};
}

Until RealSeconds(double seconds) {
  return {Until::Kind::LaterFrame,
          [end = Time::Unscaled() + seconds] { return Time::Unscaled() >= end; }};
}

void PendingWaiters::Add(Routine::Frame waiter) {
  RoutineTask* task = waiter.promise().task;
  // Drops waiters whose task is gone, so they do not pile up between wakes.
  std::erase_if(waiters_, [](const Waiter& w) { return w.task.expired(); });
  waiters_.push_back({task->weak_from_this(), task->Parks()});
}

void PendingWaiters::Wake() {
  // Outside posted work nobody is woken, and the waiters stay listed.
  if (!MainThread::RunningPosted()) return;
  // The list is emptied first, because a woken routine may wait here again and add itself.
  for (const Waiter& waiter : std::exchange(waiters_, {})) {
    if (const auto task = waiter.task.lock()) task->Wake(waiter.park);
  }
}

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && task->IsRunning();
}

void RoutineHandle::Stop() {
  if (const auto task = task_.lock()) task->Stop();
}

Until RoutineHandle::operator co_await() const {
  // True also when the routine was stopped or lost its owner.
  return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartRoutine(const Owner& owner, Routine routine) {
  const auto task = std::make_shared<RoutineTask>(owner.GetLifetime(), std::move(routine));
  AppState<Scheduler>().tasks.push_back(task);
  // Only now, not in the constructor: a wait may ask the task for a weak pointer to itself, which
  // needs the shared one to exist.
  task->Run();
  return RoutineHandle(task);
}

void ResumeRoutines() { ResumeDue(false); }

void ResumeEndOfFrameRoutines() { ResumeDue(true); }

// The list is already empty when the tasks are destroyed, so a destructor that starts a routine
// does not touch the one being torn down.
void StopAllRoutines() { std::exchange(AppState<Scheduler>().tasks, {}); }

}  // namespace diraraz
