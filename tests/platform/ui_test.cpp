/*
 * Drives the UI layer through a window: the driver resizes it, sends taps, drags, keys and
 * compositions and steps frames, while listeners write what they hear into a shared list of notes.
 * Most checks compare that list, in order, with what should have been heard; the others read
 * canvas figures, shown texts or a grabbed picture. Tests that subscribe do so before they send
 * input, since a note is made only when a listener runs.
 */
#include <QImage>
#include <gmock/gmock.h>

#include "platform/scene/app.h"
#include "platform/scene/scenes.h"
#include "platform/ui/quick/item_ref.h"
#include "platform/ui/quick/window.h"
#include "support/driver.h"

namespace diraraz {
namespace {

using testing::ElementsAre;

class Views : public testing::Test, public Owner {
 protected:
  std::function<void()> Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }

  // Declared before the screen, so the driver is running when the screen is built and outlives it
  // at the end. Its boot function builds nothing.
  Driver app{{.boot = [] {}}};
  ui::Screen view{"tests/platform/Playground.qml"};
  std::vector<std::string> notes;
};

TEST_F(Views, ATurnedNodeKeepsItsPoseWhenReparentedAndIsHitWhereItIsDrawn) {
  app.Resize(1200, 900);
  ASSERT_TRUE(ui::Stage::Landscape());
  const ui::PointerArea card(view.Template("card").Instantiate(view.Child("left")));
  card.OnPress(*this, [this](const ui::PointerEvent&) { notes.push_back("hit"); });
  card.SetPosition({0, 50});
  card.SetRotation(60);
  card.SetParent(view.Child("right"));

  // The figures fit a left parent at (-125, 100), turned by 30 degrees and scaled by 2: there (0,
  // 50) becomes (-50, 86.6), which gives (-175, 186.6), and 60 + 30 gives 90. The local rotation
  // becomes 135 so that the canvas rotation can stay 90.
  EXPECT_NEAR(card.CanvasPosition().x, -175, 0.01);
  EXPECT_NEAR(card.CanvasPosition().y, 186.6, 0.01);
  EXPECT_NEAR(card.CanvasRotation(), 90, 0.01);
  EXPECT_NEAR(card.Rotation(), 135, 0.01);
  EXPECT_NEAR(card.Scale(), 2, 0.001);

  // It lies on its side now, 160 wide and 40 high.
  app.TapAt(card.CanvasPosition() + Vec2{0, 30});
  // That tap lies 30 units off, beyond half the height of 20; the next lies 70 off, within half
  // the width of 80. A hit test that ignored the turn would give both the wrong way round.
  EXPECT_TRUE(notes.empty());
  app.TapAt(card.CanvasPosition() + Vec2{70, 0});
  EXPECT_THAT(notes, ElementsAre("hit"));
}

// The canvas is 800 units tall; a wide window gets a canvas as wide as itself, in which a portrait
// view stands in the middle and is hit where it is drawn.
TEST_F(Views, TheCanvasFillsAWideWindowAndKeepsAPortraitViewInItsMiddle) {
  struct Case {
    int width, height;
    bool landscape;
    float canvasWidth;
  };
  view.Button("button").OnClick(*this, Note("click"));
  // In landscape the canvas width is 800 * width / height, so 1920 by 1080 gives 1422.2. A square
  // window still counts as portrait, whose canvas stays 450 wide.
  for (const Case& c :
       {Case{1920, 1080, true, 1422}, Case{1280, 720, true, 1422}, Case{3840, 1080, true, 2844},
        Case{1000, 1000, false, 450}, Case{900, 1600, false, 450}, Case{1200, 900, true, 1067}}) {
    SCOPED_TRACE(fmt::format("{}x{}", c.width, c.height));
    app.Resize(c.width, c.height);
    EXPECT_EQ(ui::Stage::Landscape(), c.landscape);
    EXPECT_NEAR(ui::Stage::CanvasSize().x, c.canvasWidth, 0.5);
    EXPECT_EQ(ui::Stage::CanvasSize().y, kCanvasSize.y);
    EXPECT_EQ(view.Label("shape").Text(),
              fmt::format("{} {}", c.landscape, static_cast<int>(std::round(c.canvasWidth))));

    // The view's middle is the canvas's, and that is the window's.
    const QPointF middle = ui::ItemOf(view).mapToScene({kCanvasSize.x / 2, kCanvasSize.y / 2});
    EXPECT_NEAR(middle.x(), c.width / 2.0, 0.5);
    EXPECT_NEAR(middle.y(), c.height / 2.0, 0.5);
    // The canvas has its origin in its middle, not in a corner.
    EXPECT_EQ(ui::Window::Current().ToWindow({}), middle);
    app.Tap("押す");
    EXPECT_THAT(notes, ElementsAre("click"));
    notes.clear();
  }
}

// A maximised 4K window shows a cloth of 1920 units at more pixels than a raster may have: it is
// drawn smaller in its own shape, and still reaches the top and the bottom of its box.
TEST_F(Views, APictureBeyondTheLargestRasterStillFillsItsBox) {
  app.Resize(3840, 2130);
  view.Child("wide").SetActive(true);
  app.Step(3);
  const QImage shot = ui::Window::Current().Grab();
  // Rows close to both edges tell a filled box from a shrunken picture left in its middle. At 2130
  // pixels for 800 units, 1920 units come to 5112 pixels.
  for (const int y : {2, shot.height() / 2, shot.height() - 3}) {
    EXPECT_GT(shot.pixelColor(shot.width() / 2, y).green(), 30) << "nothing drawn at y " << y;
  }
}

// Only a canvas that differs is reported: 3200 by 1600 gives the same 1600 units as 1600 by 800,
// so four resizes leave two notes.
TEST_F(Views, TheCanvasTellsOfEachChangeOfItsSizeOnce) {
  ui::Stage::CanvasChanged().Subscribe(*this, [this] {
    notes.push_back(fmt::format("{} {}", ui::Stage::Landscape(), ui::Stage::CanvasSize().x));
  });
  app.Resize(450 * 2, 800 * 2);  // portrait still, at another scale
  app.Resize(1600, 800);
  app.Resize(3200, 1600);  // the same canvas, larger
  app.Resize(800, 1000);
  EXPECT_THAT(notes, ElementsAre("true 1600", "false 450"));
}

// The press itself reports no enter, and the release goes to the pressed area although the pointer
// ends over the other.
TEST_F(Views, ASlideEntersOtherAreasAndEndsOnThePressedOne) {
  for (const std::string side : {"left", "right"}) {
    const ui::PointerArea card(view.Template("card").Instantiate(view.Child(side)));
    card.SetPosition({});
    card.OnEnter(*this, [=, this](const auto&) { notes.push_back("enter " + side); });
    card.OnRelease(*this, [=, this](const auto&) { notes.push_back("release " + side); });
  }
  app.Drag({-125, 100}, {125, 100});
  EXPECT_THAT(notes, ElementsAre("enter right", "release left"));
}

TEST_F(Views, TheEnterThatConfirmsACompositionSubmitsNothing) {
  const ui::TextField field = view.TextField("field");
  field.OnSubmit(*this, Note("submit"));
  App::BackPressed().Subscribe(*this, Note("back"));
  app.Tap(field);
  app.Compose("だいふごう");
  EXPECT_EQ(field.GetText("preeditText"), "だいふごう");
  // Neither key leaves a note here, and none of the composed reading stays in the text. The same
  // two keys after plain typing give a submit and a back.
  app.PressEnter();
  app.PressEscape();
  app.Type("大富豪");
  EXPECT_EQ(field.Text(), "大富豪");
  EXPECT_TRUE(notes.empty());
  app.PressEnter();
  app.PressEscape();
  EXPECT_THAT(notes, ElementsAre("submit", "back"));
}

// The color and b tags are consumed; img and a closing size without its opening are shown as
// written, and the entity is not decoded. SetText interprets no tags.
TEST_F(Views, RichTextShowsUnknownTagsLiterally) {
  view.Label("label").SetRichText("<color=#FFBE39>金</color><img src=\"x\"><b>&amp;</b></size>");
  EXPECT_TRUE(app.Sees("金<img src=\"x\">&amp;</size>"));
  view.Label("label").SetText("<b>名前</b>");
  EXPECT_TRUE(app.Sees("<b>名前</b>"));
}

TEST_F(Views, AClipFiresItsEventsInOrderAndEndsInALaterFrame) {
  const ui::Animator animator = view.Animator();
  animator.OnEvent(*this, "Early", Note("early"));
  animator.OnEvent(*this, "Late", Note("late"));
  animator.OnEnd(*this, [this](const std::string& clip) { notes.push_back(clip); });
  animator.Play("Instant");
  // The end is not reported from within Play: the clip counts as playing until a frame is stepped.
  EXPECT_TRUE(animator.IsPlaying());
  app.Step();
  animator.Play("Play");
  app.Wait(0.6);
  EXPECT_THAT(notes, ElementsAre("Instant", "early", "late", "Play"));
  EXPECT_EQ(animator.Progress(), 1);
}

TEST_F(Views, AClickReachesOnlyLivingListeners) {
  Owner gone;
  view.Button("button").OnClick(gone, Note("gone"));
  view.Button("button").OnClick(*this, Note("click"));
  // This signal is heard before the button's own listeners, although it is subscribed last.
  ui::Stage::ButtonClicked().Subscribe(*this, Note("sound"));
  gone.DropBound();
  app.Tap("押す");
  EXPECT_THAT(notes, ElementsAre("sound", "click"));
}

TEST_F(Views, ALongListFillsOnlyTheRowsInSight) {
  const ui::RecyclingList list = view.List("list");
  list.OnRowShown(*this,
                  [](ui::View row, int i) { ui::Label(row).SetText(fmt::format("{}位", i)); });
  list.SetCount(1000);
  EXPECT_TRUE(app.Sees("3位"));
  EXPECT_FALSE(app.Sees("501位"));
  // At 30 units a row this scrolls past 500 rows, which brings 501 into sight.
  list.SetOffset(500 * 30);
  EXPECT_TRUE(app.Sees("501位"));
}

// Two tables side by side at every new round would take the heap's place of two.
TEST_F(Views, AGoneScenesItemsAreDeletedBeforeTheNextSceneIsBuilt) {
  struct Page : Component {
    ui::Screen page{"tests/platform/Playground.qml"};
  };
  // A QPointer turns null when its item is deleted, so the second builder can tell whether the
  // first screen is still alive while it runs.
  QPointer<QQuickItem> before;
  Scenes::Register("Before", [&] { before = &ui::ItemOf(Scenes::Add<Page>().page); });
  Scenes::Register("After", [&] {
    notes.push_back(before ? "beside the one before" : "alone");
    Scenes::Add<Page>();
  });
  Scenes::Load("Before");
  app.Step();
  ASSERT_TRUE(before);
  Scenes::Load("After");
  app.Step();
  EXPECT_THAT(notes, ElementsAre("alone"));
}

TEST_F(Views, AMissingNameNamesTheFile) {
  EXPECT_THAT([&] { view.Child("absent"); },
              testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Playground.qml")));
}

}  // namespace
}  // namespace diraraz
