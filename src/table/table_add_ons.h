// What the app puts into the card table from the screens above it: the lesson that a tutorial table
// plays, the help and the defect report that the table's menu opens, and the rating prompt after a
// final result. The table knows them only through this.
//
// The app registers them as it starts (`InstallShell`), and so does the test driver for a screen
// that a test boots by itself. A table built without them has none of these parts.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/scene/app_state.h"
#include "platform/scene/owner.h"
#include "platform/scene/routine.h"
#include "platform/ui/view.h"

namespace diraraz {

class DirarazManager;
class ReserveCommandManager;
class ResumeSave;
class SettingDialog;

class TableAddOns {
 public:
  // Teaches a stored round on the table, for as long as the table lives.
  class Tutorial : public Owner {
   public:
    virtual ~Tutorial() = default;
    // Shows the opening, and leaves the round where the director's `Init` looks for it.
    virtual Routine SetUp() = 0;
  };

  // What the menu of one table opens besides its own entries.
  class Help {
   public:
    virtual ~Help() = default;
    virtual void OpenHowToPlay() = 0;
    virtual void OpenDefectReport() = 0;
  };

  // Asks for a rating, at most once for each final result.
  class Rating {
   public:
    virtual ~Rating() = default;
    // `rank` is 1 for the winner.
    virtual void AppRateOpenCheck(int rank) = 0;
  };

  struct Hooks {
    // The lesson's view goes into the table's `scene`; its moves go through `reserve`.
    std::function<std::unique_ptr<Tutorial>(const ui::View& scene, DirarazManager& director,
                                            ReserveCommandManager& reserve)>
        tutorial;
    // Gives `settings` its support entries; `round` is what a defect report carries.
    std::function<std::unique_ptr<Help>(const ui::View& scene, SettingDialog& settings,
                                        const ResumeSave& round)>
        help;
    // Its view is loaded into `place` only if the prompt opens.
    std::function<std::unique_ptr<Rating>(ui::Node place)> rating;
  };

  static void Register(Hooks hooks) { AppState<Hooks>() = std::move(hooks); }

  // Each is null while nothing is registered.
  static std::unique_ptr<Tutorial> MakeTutorial(const ui::View& scene, DirarazManager& director,
                                                ReserveCommandManager& reserve) {
    const Hooks& hooks = AppState<Hooks>();
    return hooks.tutorial ? hooks.tutorial(scene, director, reserve) : nullptr;
  }
  static std::unique_ptr<Help> MakeHelp(const ui::View& scene, SettingDialog& settings,
                                        const ResumeSave& round) {
    const Hooks& hooks = AppState<Hooks>();
    return hooks.help ? hooks.help(scene, settings, round) : nullptr;
  }
  static std::unique_ptr<Rating> MakeRating(ui::Node place) {
    const Hooks& hooks = AppState<Hooks>();
    return hooks.rating ? hooks.rating(std::move(place)) : nullptr;
  }
};

}  // namespace diraraz
