#include "foundation/scenes/scene_change.h"

#include <optional>

#include "platform/scene/scenes.h"
#include "platform/scene/timers.h"
#include "platform/ui/view.h"

namespace diraraz {
namespace {

constexpr float kFadeSeconds = 0.25F;

void Load(SceneName scene) { Scenes::Load(std::string(ToString(scene))); }

// Runs one faded change at a time, and outlives the scenes.
class SceneLoader : public Owner {
 public:
  void ChangeScene(SceneName scene) { Begin(0, CoverThenLoad(scene)); }
  void FirstScene(SceneName scene) { Begin(1, LoadThenUncover(scene)); }
  bool IsActive() const { return change_.IsRunning(); }

  void End() {
    change_.Stop();
    if (cover_) cover_->SetActive(false);
  }

 private:
  void Begin(float alpha, Routine change) {
    change_.Stop();
    if (!cover_) cover_.emplace("foundation/scenes/FadeInOut.qml", ui::Layer::Fade);
    cover_->SetAlpha(alpha);
    cover_->SetActive(true);
    change_ = StartRoutine(*this, std::move(change));
  }

  Routine CoverThenLoad(SceneName scene) {
    co_await Fade(0, 1);
    co_await LoadThenUncover(scene);
  }

  Routine LoadThenUncover(SceneName scene) {
    Load(scene);
    // The next frame builds the scene, and the one after it is told how long that took. Sitting
    // both out keeps that time from being cut out of the fade.
    co_await NextFrame();
    co_await NextFrame();
    co_await Fade(1, 0);
    cover_->SetActive(false);
  }

  Routine Fade(float from, float to) {
    return Tween(
        kFadeSeconds, [this, from, to](float share) { cover_->SetAlpha(Lerp(from, to, share)); },
        Clock::Unscaled);
  }

  std::optional<ui::Screen> cover_;
  RoutineHandle change_;
};

}  // namespace

void SceneChange::FadeInOut(SceneName scene) { AppState<SceneLoader>().ChangeScene(scene); }

void SceneChange::FadeIn(SceneName scene) { AppState<SceneLoader>().FirstScene(scene); }

void SceneChange::LoadAtOnce(SceneName scene) {
  AppState<SceneLoader>().End();
  Load(scene);
}

bool SceneChange::IsActive() { return AppState<SceneLoader>().IsActive(); }

bool SceneChange::IsCurrent(SceneName scene) { return Scenes::Current() == ToString(scene); }

}  // namespace diraraz
