// Routines: sequences that last for several frames, written as coroutines.
//
//   Routine RoundNotice::Show(std::string text) {
//     label_.SetText(text);
//     co_await animator_.Play("In");
//     co_await Seconds(kShownFor);
//   }
//
// A routine does nothing until it is started or awaited by another. Take parameters by value, and
// never make a capturing lambda a coroutine. g++ 12 destroys some temporaries of a `co_await`
// expression twice: name a braced aggregate, or a lambda that captures more than references and
// plain numbers, in a statement of its own first.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/scene/owner.h"

namespace diraraz {

class RoutineTask;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RoutineTask* task = nullptr;
    std::exception_ptr failure;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine();

  // An awaited routine runs as a step of its caller: no frame passes on the way in or out.
  bool await_ready() const { return false; }
  void await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend class RoutineTask;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// What a routine waits for. A routine that has to wait goes on in a later frame at the earliest,
// unless posted work resolves the `Pending` that it awaits (see `PendingWaiters`).
class [[nodiscard]] Until {
 public:
  // Does not wait at all when the condition holds already.
  explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}

  bool await_ready() const { return kind_ == Kind::Condition && condition_(); }
  void await_suspend(Routine::Frame waiter) const;
  void await_resume() const {}

 private:
  enum class Kind { Condition, LaterFrame, EndOfFrame };

  Until(Kind kind, std::function<bool()> condition)
      : kind_(kind), condition_(std::move(condition)) {}

  friend class RoutineTask;
  friend Until NextFrame();
  friend Until EndOfFrame();
  friend Until Seconds(double);
  friend Until RealSeconds(double);

  Kind kind_ = Kind::Condition;
  std::function<bool()> condition_;
};

Until NextFrame();
Until EndOfFrame();                 // After this frame's updates and routines.
Until Seconds(double seconds);      // Of scaled time.
Until RealSeconds(double seconds);  // Of unscaled time.

// Refers to a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;

  // A routine that stops itself runs on to its next `co_await`.
  void Stop();

  // Waits until the routine has ended or been stopped.
  Until operator co_await() const;

 private:
  std::weak_ptr<RoutineTask> task_;
};

// Runs the routine's first step at once, and the rest for as long as the owner lives.
RoutineHandle StartRoutine(const Owner& owner, Routine routine);

// The routines that wait for one `Pending`. Work that the main thread takes from its queue resumes
// them at once, before the next piece of that work runs: what arrives in one order then takes
// effect in that order, a reply before the broadcast behind it. Elsewhere they go on in their next
// pass.
class PendingWaiters {
 public:
  void Add(Routine::Frame waiter);
  void Wake();

 private:
  struct Waiter {
    std::weak_ptr<RoutineTask> task;
    std::uint64_t park = 0;  // Which of the task's waits it was.
  };
  std::vector<Waiter> waiters_;
};

// A value that arrives later, such as a reply. Copies share it; a routine gets it by `co_await`.
template <class T>
class Pending {
 public:
  void Resolve(T value) const {
    state_->value = std::move(value);
    state_->waiters.Wake();
  }
  bool IsReady() const { return state_->value.has_value(); }
  T& Value() const { return state_->value.value(); }

  bool await_ready() const { return IsReady(); }
  void await_suspend(Routine::Frame waiter) const {
    Until([state = state_] { return state->value.has_value(); }).await_suspend(waiter);
    state_->waiters.Add(waiter);
  }
  T await_resume() const { return Value(); }

 private:
  struct State {
    std::optional<T> value;
    PendingWaiters waiters;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// For the frame loop only.
void ResumeRoutines();
void ResumeEndOfFrameRoutines();
void StopAllRoutines();

}  // namespace diraraz
