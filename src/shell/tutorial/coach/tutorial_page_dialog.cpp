/*
 * Steps through the pages of a lesson, one click at a time, and tells the view which parts of the
 * table to light up. Open starts at page 0, Next moves on or closes, and Layout fills the view
 * from the current page. Measure runs apart from the page changes, on each update while the dialog
 * is active and on each resize, because the cards and the canvas can move under a page that stays.
 */
#include "shell/tutorial/coach/tutorial_page_dialog.h"

#include "foundation/sound/sound_manager.h"
#include "platform/ui/stage.h"
#include "table/seats/player_controller.h"

namespace diraraz {

TutorialPageDialog::TutorialPageDialog(ui::View view, const ui::View& scene,
                                       const PlayerController& seat)
    : view_(view),
      dialog_(view),
      seat_(seat),
      plates_{scene.Child("seat1").Child("plate"), scene.Child("seat2").Child("plate"),
              scene.Child("seat3").Child("plate")},
      signs_{scene.Child("statusBadge"), scene.Child("stairs"), scene.Child("boundRoot")},
      fieldCenter_(scene.Child("baContent")) {
  view_.On("clicked", *this, [this] { Next(); });
  ui::Stage::CanvasChanged().Subscribe(*this, [this] { Measure(); });
}

void TutorialPageDialog::Open(std::span<const TutorialPage> pages) {
  pages_ = pages;
  page_ = 0;
  // The first page is filled in and measured before the dialog opens, so it never opens on an
  // earlier page.
  Layout();
  Measure();
  dialog_.Open();
}

void TutorialPageDialog::Update() {
  if (dialog_.IsActive()) Measure();
}

void TutorialPageDialog::Next() {
  SoundManager::PlaySe(Sound::Name::button);
  // With three pages the clicks take the index to 1, 2 and 3. As 3 is past the end, the dialog
  // closes and Layout never reads that index.
  if (++page_ < std::ssize(pages_)) {
    Layout();
  } else {
    dialog_.Close();
  }
}

void TutorialPageDialog::Layout() {
  const TutorialPage& page = pages_[page_];
  view_.Set("focusIndex", static_cast<int>(page.focus));
  view_.Set("pageCount", static_cast<int>(pages_.size()));
  view_.Set("page", page_);
  view_.Label("pageTitle").SetText(page.title);
  view_.Label("pageText").SetRichText(Highlighted(page.text));
  view_.Set("plays", page.example.plays);
  view_.Set("note", page.example.note);
  view_.Set("refused", page.example.refused);
  // TutorialFlow sets its arrows by this signal, so it goes out for each page, the first included.
  pageShown.Emit(page);
}

void TutorialPageDialog::Measure() const {
  const auto around = [](const auto& nodes, auto bounds) {
    // The union starts from a real node, so the collection must not be empty. The plates and signs
    // are fixed lists.
    Rect area = bounds(*nodes.begin());
    for (const auto& node : nodes) area = Union(area, bounds(node));
    return area;
  };
  const auto nodeBounds = [](const ui::Node& node) { return node.CanvasBounds(); };
  // The hand can run empty. The area set last then stays in place.
  if (!seat_.Hand().empty()) {
    view_.SetArea("handArea", around(seat_.Hand(),
                                     [](const Card* card) { return card->View().CanvasBounds(); }));
  }
  view_.SetArea("opponentsArea", around(plates_, nodeBounds));
  view_.SetArea("topSeatArea", plates_[1].CanvasBounds());
  view_.SetArea("signsArea", around(signs_, nodeBounds));
  view_.SetArea("fieldArea", fieldCenter_.CanvasBounds());
}

}  // namespace diraraz
