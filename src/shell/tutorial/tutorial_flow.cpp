#include "shell/tutorial/tutorial_flow.h"

#include "engine/notation.h"
#include "foundation/sound/sound_manager.h"
#include "shell/tutorial/tutorial_choices.h"
#include "table/diraraz_manager.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

// The points of the result are still counting up when the lesson takes over.
constexpr double kCountUpWait = 1;

// Whether something that the move depends on lies where a prompt usually goes.
bool IsTableCrowded(const GM& gM) {
  return gM.state == GM::State::ChangeCardWait || gM.effect.IsBound() || !gM.effect.NormalOrder();
}

}  // namespace

TutorialFlow::TutorialFlow(const ui::View& scene, const DirarazManager& director,
                           const Lesson& lesson)
    : lesson_(lesson),
      director_(director),
      seat_(director.ControlPlayer()),
      scene_(scene),
      view_("shell/tutorial/TutorialFlow.qml", scene.Child("tutorial")),
      prompt_(view_.Child("prompt")),
      startAnimationReceiver_(view_.Child("opening")),
      arrows_(view_.Child("arrows"), seat_),
      pageDialog_(view_.Child("pages"), scene, seat_),
      ending_(view_.Child("ending")) {
  view_.Set("summary", lesson.summary);
  view_.Set("recap", lesson.recap);
  scene_.Child("modeControls").SetActive(false);
  pageDialog_.pageShown.Subscribe(*this, [this](const TutorialPage& page) {
    arrows_.PointAt(Hand::From(ParseCards(page.arrows)));
  });
}

void TutorialFlow::SetHeading(std::string_view number, std::string_view title) const {
  view_.Set("number", number);
  view_.Set("title", title);
}

void TutorialFlow::SetExits(std::function<void()> exit, std::function<void()> next) {
  view_.Set("hasNext", next != nullptr);
  view_.Button("exit").OnClick(*this, std::move(exit));
  if (next) view_.Button("nextTutorial").OnClick(*this, std::move(next));
}

// Nobody is seated before the round is built.
Routine TutorialFlow::StartEffectStart() {
  const ui::Node seats = scene_.Child("seats");
  seats.SetActive(false);
  startAnimationReceiver_.StartAnimation("Anime");
  co_await Until([this] { return !startAnimationReceiver_.IsAnimation(); });
  startAnimationReceiver_.view.SetActive(false);
  seats.SetActive(true);
}

void TutorialFlow::TurnStart(const TutorialTurnNode& node) {
  wait_ = true;
  StartRoutine(*this, ShowNode(&node));
}

void TutorialFlow::TurnEnd() {
  wait_ = false;
  prompt_.SetActive(false);
  arrows_.Hide();
}

Routine TutorialFlow::ShowNode(const TutorialTurnNode* node) {
  co_await EndOfFrame();  // The first node begins just before the first offer arrives.
  co_await ShowPages(&node->pages);
  if (node->ends) {
    OpenEnding();
  } else if (node->prompt.empty()) {
    wait_ = false;
  } else {
    prompt_.Label("promptText").SetRichText(Highlighted(node->prompt));
    prompt_.Set("raised", IsTableCrowded(director_.Engine()));
    prompt_.SetActive(true);
    arrows_.LeadThrough(TutorialChoices::AskedCards(seat_.CommandCandidate()));
  }
}

// Until the pages are read the table asks for nothing: its own prompt is hidden, and no card of the
// hand is dimmed.
Routine TutorialFlow::ShowPages(const std::vector<TutorialPage>* pages) {
  if (pages->empty()) co_return;
  const ui::Node tablePrompt = scene_.Child("notificationPlace");
  tablePrompt.SetActive(false);
  for (Card* card : seat_.Hand()) card->Cover(false);

  pageDialog_.Open(*pages);
  co_await Until([this] { return !pageDialog_.IsOpen(); });
  arrows_.Hide();
  co_await Until([this] { return !pageDialog_.IsActive(); });

  seat_.HandReset(false);
  tablePrompt.SetActive(true);
}

Routine TutorialFlow::ExplainResult() {
  co_await Seconds(kCountUpWait);
  co_await ShowPages(&lesson_.resultPages);
  OpenEnding();
}

void TutorialFlow::OpenEnding() {
  SoundManager::PlaySe(Sound::Name::result);
  ending_.Open();
}

}  // namespace diraraz
