/*
 * Puts dialogs through opening, closing, queueing, gates, the back key and a yes or no question.
 * TestDialog turns the four events of a dialog into a string of letters, so one comparison checks
 * both which events fired and in what order. The open queue and the gates are shared between
 * dialogs, so a dialog's turn depends on the others that live in the same test. The fixture makes
 * a fresh view for each dialog and lets time pass for the animations.
 */
#include "foundation/dialogs/dialog_open_close.h"

#include <list>

#include <gtest/gtest.h>

#include "foundation/dialogs/question_dialog.h"
#include "support/driver.h"

namespace diraraz {
namespace {

constexpr const char* kView = "tests/foundation/dialogs/TestDialog.qml";
constexpr DialogFlags kWaits{.waitOpen = true};

// Notes its events as letters: a capital for a start, a small one for an end.
struct TestDialog : DialogOpenClose {
  TestDialog(const ui::View& view, DialogFlags flags) : DialogOpenClose(view, flags) {
    openStartEvent.Subscribe(*this, [this] { events += 'O'; });
    openEndEvent.Subscribe(*this, [this] { events += 'o'; });
    closeStartEvent.Subscribe(*this, [this] { events += 'C'; });
    closeEndEvent.Subscribe(*this, [this] { events += 'c'; });
  }

  std::string events;
};

class DialogTest : public testing::Test {
 protected:
  ui::View NewView() { return screens_.emplace_back(kView); }
  // Longer than an opening or a closing takes, so the end event has fired by the time this
  // returns.
  void Settle() { app_.Wait(0.6); }

  void CloseAndSettle(DialogOpenClose& dialog) {
    Settle();
    dialog.Close();
    Settle();
  }

  Driver app_{{.boot = [] {}}};
  // A list does not move its elements when it grows, so views of earlier screens stay good. It is
  // declared after the driver and is therefore destroyed before it.
  std::list<ui::Screen> screens_;
};

TEST_F(DialogTest, OpensAndClosesDeafWhileItMoves) {
  const ui::View view = NewView();
  TestDialog dialog(view, {.animationScrollViewsStop = true});
  dialog.CloseOn("close");

  dialog.Open();
  app_.Step(6);
  EXPECT_TRUE(dialog.IsOpen() && dialog.IsAnime());
  EXPECT_FALSE(app_.CanTap("閉じる"));
  EXPECT_FALSE(view.Child("scroll").GetBool("interactive"));
  // The dialog is still opening, so this close is ignored, and so is the later request to open
  // what is already open. Neither adds a letter to "Oo".
  dialog.Close();
  Settle();
  dialog.Open();
  EXPECT_EQ(dialog.events, "Oo");
  EXPECT_TRUE(view.Child("scroll").GetBool("interactive"));

  app_.Tap("閉じる");
  // IsOpen turns false as soon as the closing starts, while IsActive holds until it has ended.
  EXPECT_TRUE(!dialog.IsOpen() && dialog.IsActive());
  Settle();
  EXPECT_EQ(dialog.events, "OoCc");
  EXPECT_FALSE(dialog.IsActive());
}

// Closing a dialog that was never opened still reports a start and an end. The second close finds
// it closed already and adds nothing.
TEST_F(DialogTest, ClosingAnIdleDialogFiresBothEvents) {
  TestDialog dialog(NewView(), {});
  CloseAndSettle(dialog);
  CloseAndSettle(dialog);
  EXPECT_EQ(dialog.events, "Cc");
}

TEST_F(DialogTest, AClipShorterThanAFrameStillEnds) {
  TestDialog dialog(NewView(), {});
  // One frame now lasts longer than the whole animation. The end event must still fire, and the
  // buttons must work again after two steps.
  app_.SetFrameLength(5);
  dialog.Open();
  app_.Step(2);
  EXPECT_EQ(dialog.events, "Oo");
  EXPECT_TRUE(app_.CanTap("いいえ"));
}

TEST_F(DialogTest, OnlyAForcedRequestReplacesAnAnimation) {
  TestDialog forced(NewView(), {.forceChenge = true});
  forced.Open();
  forced.Close();
  Settle();
  // The close cuts the opening short, so there is a capital O without its small o.
  EXPECT_EQ(forced.events, "OCc");

  TestDialog plain(NewView(), {});
  for (TestDialog* dialog : {&forced, &plain}) {
    // The close action asks to open again while the closing still counts as an animation. The
    // forced dialog obeys and ends up open, whereas the plain one ignores the request and stays
    // closed.
    dialog->SetCloseAction([dialog] { dialog->Open(); });
    dialog->Open();
    CloseAndSettle(*dialog);
  }
  EXPECT_TRUE(forced.IsOpen() && forced.IsActive() && !forced.IsAnime());
  EXPECT_EQ(plain.events, "OoCc");
}

TEST_F(DialogTest, WaitingDialogsTakeTurnsAndAnInterruptGoesFirst) {
  TestDialog first(NewView(), kWaits);
  TestDialog queued(NewView(), kWaits);
  TestDialog urgent(NewView(), {.waitOpen = true, .interrupt = true});
  TestDialog free(NewView(), {});
  // The first dialog finds the queue empty and opens. The next two wait behind it, and the last
  // does not take part in the queue, so it opens at once and its closing lets nobody through.
  for (TestDialog* dialog : {&first, &queued, &urgent, &free}) dialog->Open();
  EXPECT_TRUE(first.IsOpen() && free.IsOpen());

  CloseAndSettle(free);
  EXPECT_FALSE(urgent.IsOpen() || queued.IsOpen());
  CloseAndSettle(first);
  // The urgent dialog asked after the queued one but is served before it.
  EXPECT_TRUE(urgent.IsOpen() && !queued.IsOpen());
  CloseAndSettle(urgent);
  EXPECT_TRUE(queued.IsOpen());
  CloseAndSettle(queued);
  EXPECT_FALSE(DialogOpenClose::AnyOpen());
}

TEST_F(DialogTest, ACancelledOrDestroyedDialogLeavesTheQueue) {
  TestDialog first(NewView(), kWaits);
  TestDialog cancelled(NewView(), kWaits);
  auto destroyed = std::make_unique<TestDialog>(NewView(), kWaits);
  TestDialog last(NewView(), kWaits);
  for (TestDialog* dialog : {&first, &cancelled, destroyed.get(), &last}) dialog->Open();

  // Going back to Idle withdraws a waiting request, and destroying a dialog must do the same, or
  // the queue would reach an object that is gone. The turn then passes straight to the last one.
  cancelled.ChengeState(DialogState::Idle);
  destroyed.reset();
  CloseAndSettle(first);
  EXPECT_TRUE(last.IsOpen());
  EXPECT_EQ(cancelled.events, "");

  // The last dialog is still open here, so without the reset the next request would wait behind
  // it.
  DialogOpenClose::ResetOpenWait();
  first.Open();
  EXPECT_TRUE(first.IsOpen());
}

TEST_F(DialogTest, GatesHoldBackUntilReleasedOrDestroyed) {
  TestDialog released(NewView(), {.allWait = true});
  auto destroyed = std::make_unique<TestDialog>(NewView(), DialogFlags{.allWait = true});
  TestDialog first(NewView(), kWaits);
  TestDialog second(NewView(), kWaits);
  first.Open();
  second.Open();

  // Each gate holds back the queue by itself, so releasing one of two changes nothing. When both
  // are gone, only the first dialog opens and the second waits its turn as usual.
  released.ReleaseGate();
  Settle();
  EXPECT_FALSE(first.IsOpen());
  destroyed.reset();
  Settle();
  EXPECT_TRUE(first.IsOpen() && !second.IsOpen());
}

TEST_F(DialogTest, TheBackKeyClosesOnlyTheDialogInFrontAndOnlyIfItMay) {
  TestDialog back(NewView(), {});
  TestDialog mandatory(NewView(), {});
  TestDialog front(NewView(), {});
  back.CloseOn("close");
  front.CloseOn("close");
  // They open in the reverse order of their making, which shows that the one in front is told by
  // its place on the stage and not by who opened last.
  for (TestDialog* dialog : {&front, &mandatory, &back}) dialog->Open();
  Settle();

  for (int press = 0; press < 2; ++press) {
    // The first press closes the front dialog. The second meets the mandatory one, which has no
    // close button set: the key is used up, yet nothing closes, not even the dialog behind.
    EXPECT_TRUE(DialogOpenClose::CloseFrontmost());
    Settle();
    EXPECT_TRUE(back.IsOpen() && mandatory.IsOpen() && !front.IsOpen());
  }

  CloseAndSettle(mandatory);
  EXPECT_TRUE(DialogOpenClose::CloseFrontmost());
  EXPECT_TRUE(DialogOpenClose::CloseFrontmost()) << "The key is spent while the dialog closes";
  Settle();
  EXPECT_FALSE(DialogOpenClose::CloseFrontmost());
}

TEST_F(DialogTest, AQuestionIsAnsweredOnceOrNotAtAll) {
  QuestionDialog question(NewView());
  std::string answers;
  // The three buttons stand for yes, neither and no, which gives "yn".
  for (const char* button : {"初期化する", "閉じる", "いいえ"}) {
    question.Ask([&] { answers += 'y'; }, [&] { answers += 'n'; });
    Settle();
    app_.Screenshot("dialog_question");
    app_.Tap(button);
    // A second tap on the same spot, while the dialog closes, must not answer again.
    app_.TapAt(ui::Pointer::Position());
    Settle();
    EXPECT_FALSE(question.dialog.IsActive());
  }
  EXPECT_EQ(answers, "yn");
}

}  // namespace
}  // namespace diraraz
