/*
 * Shows two tabs, the pages on how to play and the tiles of the rule categories, and opens the
 * matching viewer for a chosen entry. The entries of both lists are built once, in the
 * constructor, and their click handlers carry the tab and index they stand for. Pages go through
 * PageSet, which keeps the viewer, title, page number and chapter marks in step. Rule tiles go to
 * a separate help object instead.
 */
#include "shell/support/how_to_play/how_to_play.h"

#include <fmt/core.h>

#include "foundation/rules/rule_catalogue.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/sprites/sprite_manager.h"
#include "shell/support/contact/contact_manager.h"

namespace diraraz {
namespace {

struct Page {
  std::string_view title;
  std::string_view glyph;
  std::string_view file;  // In pages/.
};

// The order here is the page order: an entry's position is its index in the list, in the chapters
// and in pageNum_.
constexpr Page kPageList[] = {
    {"大富豪とは", "icons/crown", "Introduction.qml"},
    {"カードの強さ", "icons/star", "Strength.qml"},
    {"カードの出し方", "icons/cards", "Playing.qml"},
    {"Jokerについて", "icons/sparkle", "Joker.qml"},
    {"パスについて", "icons/skip", "Passing.qml"},
    {"場が流れる条件", "icons/reset", "Clearing.qml"},
    {"カードの効果について", "icons/rules", "Effects.qml"},
    {"カード交換について", "icons/transfer", "Exchange.qml"},
    {"階級と順位の決定方法", "icons/trophy", "Ranking.qml"},
    {"スタンプ機能について", "icons/chat", "Stamps.qml"},
};
constexpr int kPageCount = std::ssize(kPageList);

constexpr int kHowToPlayTab = 0;
constexpr int kRuleHelpTab = 1;

void OpinionDialogOpen() { ContactManager::OpenInstance(MailKind::Opinion); }

}  // namespace

HowToPlay::HowToPlay(const ui::Node& place, std::function<void()> openTutorials)
    : openTutorials_(std::move(openTutorials)),
      view_("shell/support/how_to_play/HowToPlay.qml", place) {
  Create();
  dialog_.CloseOn("close");
  tabs_.OnChosen(*this, [this](int tab) { TabChange(tab == kHowToPlayTab); });
  opinionButton_.OnClick(*this, OpinionDialogOpen);
  tutorialButton_.OnClick(*this, [this] { openTutorials_(); });

  helpDialog_.CloseOn("close");
  viewer_.Button("previous").OnClick(*this, [this] { PageChange(-1); });
  viewer_.Button("next").OnClick(*this, [this] { PageChange(+1); });
}

void HowToPlay::Open(bool isHowToPlay) {
  TabChange(isHowToPlay);
  view_.BringToFront();
  dialog_.Open();
}

void HowToPlay::Create() {
  // Adds one entry to either tab. The handler copies the tab and index, because it runs long after
  // this call has returned.
  const auto add = [this](bool isHowToPlay, int index, std::string_view text,
                          std::string_view glyph) {
    const ui::Template base = index_.Template(isHowToPlay ? "howToPlayBase" : "howToPlayHelpBase");
    const ui::Button button(base.Instantiate(index_.Child(isHowToPlay ? "pages" : "ruleTiles")));
    button.SetText(text);
    button.Set("glyph", glyph);
    button.OnClick(*this, [this, isHowToPlay, index] { Select(isHowToPlay, index); });
  };
  for (int page = 0; page < kPageCount; ++page) {
    add(true, page, kPageList[page].title, kPageList[page].glyph);
    // Each page also gets a button inside the viewer, which changes the page without opening the
    // dialog again.
    const ui::Button chapter(
        viewer_.Template("chapterBase").Instantiate(viewer_.Child("chapters")));
    chapter.SetText(kPageList[page].title);
    chapter.Set("glyph", kPageList[page].glyph);
    chapter.OnClick(*this, [this, page] { PageSet(page); });
    // Added in page order, so that chapters_[page] is the button of that page; PageSet relies on
    // this.
    chapters_.push_back(chapter);
  }
  for (int category = 0; category < kRuleCategoryCount; ++category) {
    add(false, category, GetRuleCategoryName(category), SpriteManager::GetRuleIconSprite(category));
  }
}

// The view takes its title and its list from the tab.
void HowToPlay::TabChange(bool isHowToPlay) {
  tabs_.SetValue(isHowToPlay ? kHowToPlayTab : kRuleHelpTab);
  // openTutorials_ may be empty, and calling an empty std::function throws. The button is
  // therefore shown only when there is something to call.
  tutorialButton_.SetActive(isHowToPlay && openTutorials_);
  OpinionButtonCheck(isHowToPlay);
}

// A player who is expected at a table is not invited to write a mail.
void HowToPlay::OpinionButtonCheck(bool isHowToPlay) const {
  opinionButton_.SetActive(!isHowToPlay && SceneChange::IsCurrent(SceneName::Title) &&
                           SaveData::RoomIdSave.Get().empty());
}

void HowToPlay::Select(bool isHowToPlay, int index) {
  if (isHowToPlay) {
    // The page is set before the dialog opens, so the viewer does not appear with the page of an
    // earlier visit.
    PageSet(index);
    helpDialog_.Open();
  } else {
    ruleHelpB_.PageSet(index);
    ruleHelpB_.Open();
  }
}

void HowToPlay::PageSet(int num) {
  // Wraps at both ends. With 10 pages, -1 gives 9 % 10 = 9, the last page, and 10 gives 20 % 10 =
  // 0, the first. The added count is needed because % keeps the sign of a negative number in C++;
  // it covers values down to -10.
  pageNum_ = (num + kPageCount) % kPageCount;
  viewer_.Set("pageFile", kPageList[pageNum_].file);
  helpTitleText_.SetText(kPageList[pageNum_].title);
  // Indexes start at 0 but the player counts from 1, so index 0 reads "1/10".
  pageNumText_.SetText(fmt::format("{0}/{1}", pageNum_ + 1, kPageCount));
  for (int page = 0; page < kPageCount; ++page) chapters_[page].Set("current", page == pageNum_);
  // The pages share one scroll area, so without this a new page could start part of the way down.
  helpScroll_.ScrollToTop();
}

}  // namespace diraraz
