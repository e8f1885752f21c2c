/*
 * Runs routines, timers, signals, scenes and workers frame by frame, and checks when and in what
 * order their effects show. The fixture's small routines and the Witness component write into one
 * list of notes, which is compared with the expected order. Work is bound to an Owner, or to a
 * component acting as one, and must end with it.
 */
#include <chrono>
#include <memory>
#include <thread>

#include <gmock/gmock.h>

#include "base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/main_thread.h"
#include "platform/scene/scenes.h"
#include "platform/scene/timers.h"
#include "platform/scene/workers.h"
#include "support/frame_test.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneRuntime : public FrameTest {
 protected:
  // The co_return makes this a routine although it has nothing to wait for.
  Routine Note(std::string text) {
    notes.push_back(text);
    co_return;
  }

  // The text is taken by value: the routine's frame keeps its own copy, where a reference could be
  // left dangling during the wait.
  Routine NoteAfter(Until wait, std::string text) {
    co_await wait;
    co_await Note(text);
  }

  // Waits a frame first, so that the throw comes when the routine is resumed and not while it is
  // being started.
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }

  // A failure passes from the awaited routine into this one, so the note after it must not appear.
  Routine NoteAfterFailure() {
    co_await Fail();
    notes.push_back("unreachable");
  }

  Routine NoteReply(Pending<std::string> reply) {
    const std::string text = co_await reply;
    notes.push_back("reply " + text);
  }

  std::vector<std::string> notes;
  Owner owner;
};

// Notes its waking, start and end. It writes to the test's list even from its destructor, so it
// must be gone before that list is.
struct Witness : Component {
  Witness(std::vector<std::string>& notes, std::string name) : notes(notes), name(name) {}
  ~Witness() override { notes.push_back("end " + name); }
  void Awake() override { notes.push_back("wake " + name); }
  void Start() override { notes.push_back("start " + name); }

  std::vector<std::string>& notes;
  std::string name;
};

TEST_F(SceneRuntime, NothingRunsForAnOwnerThatIsGone) {
  Signal<> signal;
  {
    // The owner goes at the end of this block, before a frame has run, so all five pieces of work
    // are still waiting then.
    const Owner brief;
    const auto note = [this] { notes.push_back("late"); };
    StartRoutine(brief, NoteAfter(NextFrame(), "late"));
    After(brief, 0.1, note);
    Every(brief, 0.1, note);
    signal.Subscribe(brief, note);
    // Post is given no owner, so the note is bound to one by hand.
    MainThread::Post(brief.Bind(note));
  }
  signal.Emit();
  RunFor(1);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(SceneRuntime, EachWaitFollowsItsOwnClock) {
  // At double speed a scaled second is over after 0.5 real ones, so Seconds(1) comes before
  // RealSeconds(0.7). The routines start in the reverse of the expected order, so the order of
  // starting cannot explain the result.
  Time::SetScale(2);
  StartRoutine(owner, NoteAfter(RealSeconds(0.7), "real"));
  StartRoutine(owner, NoteAfter(Seconds(1), "scaled"));
  StartRoutine(owner, NoteAfter(EndOfFrame(), "end of frame"));
  StartRoutine(owner, NoteAfter(NextFrame(), "next frame"));
  StartRoutine(owner, NoteAfter(Until([] { return true; }), "at once"));
  // A condition that already holds costs no frame: its routine has run on within StartRoutine.
  EXPECT_THAT(notes, ElementsAre("at once"));
  RunFor(0.8);
  EXPECT_THAT(notes, ElementsAre("at once", "next frame", "end of frame", "scaled", "real"));
}

// Replies and broadcasts reach the main thread through one queue; each takes effect before the next
// one in the queue is looked at. Elsewhere a resolved reply is taken in the routines' pass.
TEST_F(SceneRuntime, AReplyHandedOverInTheQueueTakesEffectBeforeWhatFollowsIt) {
  Pending<std::string> reply;
  Pending<std::string> orphan;
  auto brief = std::make_unique<Owner>();
  StartRoutine(owner, NoteReply(reply));
  StartRoutine(*brief, NoteReply(orphan));
  RunFrame();
  // Takes the routine that waits for the orphan with it; the answer that comes later must wake
  // nothing.
  brief.reset();
  // The copy in the lambda shares its state with the reply that the routine waits for.
  MainThread::Post([reply] { reply.Resolve("a"); });
  MainThread::Post([orphan] { orphan.Resolve("lost"); });
  MainThread::Post([this] { notes.push_back("broadcast"); });
  RunFrame();
  EXPECT_THAT(notes, ElementsAre("reply a", "broadcast"));

  Pending<std::string> later;
  StartRoutine(owner, NoteReply(later));
  RunFrame();
  later.Resolve("b");
  notes.push_back("after");
  RunFrame();
  EXPECT_THAT(notes, ElementsAre("reply a", "broadcast", "after", "reply b"));
}

TEST_F(SceneRuntime, HeldTimeStandsStill) {
  // Time is held while this handle lives. The second run under it counts for nothing, so the wait
  // of 0.5 passes only in the 0.6 after the reset.
  auto hold = Time::Hold();
  StartRoutine(owner, NoteAfter(Seconds(0.5), "due"));
  RunFor(1);
  EXPECT_THAT(notes, IsEmpty());
  hold.reset();
  RunFor(0.6);
  EXPECT_THAT(notes, ElementsAre("due"));
}

TEST_F(SceneRuntime, AFailureEndsOnlyItsOwnRoutine) {
  // Log lines go into the notes too, so that one comparison covers the failure and the routine
  // that outlives it.
  const LogListener listener([this](LogLevel, std::string_view line) { notes.emplace_back(line); });
  StartRoutine(owner, NoteAfterFailure());
  StartRoutine(owner, NoteAfter(NextFrame(), "other"));
  RunFor(0.1);
  EXPECT_THAT(notes, ElementsAre(testing::HasSubstr("broken"), "other"));
}

// A flood of folded lines that stops is told by the frames that follow, not by a line to come.
TEST_F(SceneRuntime, TheFramesTellTheCountOfAFoldedFloodOnceItsMinuteIsOver) {
  auto now = std::chrono::steady_clock::now();
  // The log reads the local time point instead of the real clock, so its window passes by a mere
  // addition.
  SetLogClockForTesting([&now] { return now; });
  const LogListener listener([this](LogLevel, std::string_view line) { notes.emplace_back(line); });
  // Two lines more than are shown, which gives the "2 more" expected below.
  for (int i = 0; i < kFoldedLinesShown + 2; ++i) LogFolded(LogLevel::Info, "peer", "peer {}", i);
  now += kFoldWindow;
  RunFor(0.1);
  // Takes the clock away before the local that it refers to goes.
  SetLogClockForTesting({});
  EXPECT_THAT(notes, testing::Contains("… 2 more like it in the last minute"));
}

TEST_F(SceneRuntime, ThrottleKeepsTheLastOfABurst) {
  Throttle throttle(0.5);
  for (const char* text : {"first", "last"}) {
    // The second request comes 0.3 seconds after the first, within the throttle's 0.5, and takes
    // its place.
    throttle.Request([this, text] { notes.push_back(text); });
    RunFor(0.3);
  }
  RunFor(1);
  EXPECT_THAT(notes, ElementsAre("last"));
}

TEST_F(SceneRuntime, ALoadFromInsideAHandlerWaitsForTheNextFrame) {
  Signal<> leave;
  Scenes::Register("A", [&] {
    auto& a = Scenes::Add<Witness>(notes, "a");
    leave.Subscribe(a, [&a] {
      // Load must leave the old scene standing until the handler has returned, or the next line
      // would use a destroyed component.
      Scenes::Load("B");
      a.notes.push_back("still " + a.name);
    });
  });
  Scenes::Register("B", [this] {
    Scenes::Add<Witness>(notes, "b");
    Scenes::Add<Witness>(notes, "c");
  });
  Scenes::Load("A");
  RunFrame();
  Scenes::Changed().Subscribe(owner, [this] { notes.push_back("changed"); });
  leave.Emit();
  RunFrame();
  // The old scene ends before the new one wakes. Both components of B wake before either starts,
  // and the change is told in between.
  EXPECT_THAT(notes, ElementsAre("wake a", "start a", "still a", "end a", "wake b", "wake c",
                                 "changed", "start b", "start c"));
  // Ends B's witnesses while the notes that they write to still exist.
  Scenes::UnloadAll();
}

TEST_F(SceneRuntime, AWorkerIsStoppedWhenItsOwnerGoes) {
  RunInBackground(owner, [](const std::stop_token& stop) {
    while (!stop.stop_requested()) std::this_thread::yield();
  });
  RunFrame();
  EXPECT_TRUE(Busy::Any());
  // The worker spins until it is asked to stop; without that request the loop below would never
  // end.
  owner.DropBound();
  while (Busy::Any()) RunFrame();
}

}  // namespace
}  // namespace diraraz
