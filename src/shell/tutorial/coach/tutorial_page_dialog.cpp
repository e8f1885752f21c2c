#include "shell/tutorial/coach/tutorial_page_dialog.h"

#include "foundation/sound/sound_manager.h"

namespace diraraz {

TutorialPageDialog::TutorialPageDialog(ui::View view) : view_(view), dialog_(view) {
  view_.On("clicked", *this, [this] { Next(); });
}

void TutorialPageDialog::Open(std::span<const TutorialPage> pages) {
  pages_ = pages;
  page_ = 0;
  Layout();
  dialog_.Open();
}

void TutorialPageDialog::Next() {
  SoundManager::PlaySe(Sound::Name::button);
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
  pageShown.Emit(page);
}

}  // namespace diraraz
