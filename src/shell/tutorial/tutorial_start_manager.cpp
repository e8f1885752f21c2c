/*
 * Records a lesson's first start, reports the number of lessons read, and opens the game scene in
 * tutorial mode.
 */
#include "shell/tutorial/tutorial_start_manager.h"

#include "base/log.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "server/mvc_request_extensions.h"
#include "session/table_mode.h"
#include "shell/tutorial/tutorial_manager.h"

namespace diraraz {
namespace {

int CountRead() {
  int count = 0;
  for (int number = 0; number <= TutorialManager::TutorialMax(); ++number) {
    if (SaveData::GetTutorialRead(number)) ++count;
  }
  return count;
}

}  // namespace

void TutorialStartManager::TutorialStart(int number) {
  if (!SaveData::GetTutorialRead(number)) {
    // Marked before counting, so that the total includes this lesson: with two read before, 3 is
    // sent.
    SaveData::SetTutorialRead(number, true);
    UpdateTutorialProgress(CountRead());
  }
  // Number and mode are set before the scene changes, since TutorialManager's constructor reads
  // the number.
  TutorialManager::SetTutorialNumber(number);
  TableMode::SetMode(GameMode::Tutorial);
  SceneChange::FadeInOut(SceneName::Game);
}

void TutorialStartManager::UpdateTutorialProgress(int progress) {
  MvcRequestExtensions::Post<MessagePackObjectBase>(
      Owner::App(), Url::User("UpdateTutorialProgress"),
      Form().GenerateId("generateId").Add("progress", progress),
      [](const std::optional<MessagePackObjectBase>& reply) {
        // A lost report is not repeated for this lesson, but the next new one sends the whole
        // total again.
        if (!reply) LogInfo("failure");
      });
}

}  // namespace diraraz
