/*
 * Binds each part to its named item in the scene and passes the director to those that need it.
 * The director's full type is included because it is handed over as a `SeatHost&`, a conversion
 * that a forward declaration does not allow.
 */
#include "table/table_parts.h"

#include "table/diraraz_manager.h"

namespace diraraz {

// `adInterstitialLoadManager` is the only member left out, as it takes nothing from the scene.
TableParts::TableParts(const ui::View& scene, DirarazManager& director)
    : deck(scene.Child("deck")),
      cardTemplate(scene.Template("cardTemplate")),
      seats(scene, director),
      baController(scene.Child("field"), director),
      effectDisplay(scene.Child("indicators"), scene.Child("background")),
      effectStatus(scene.Child("indicators")),
      effectAnime(scene.Child("cutIns"), director),
      roundText(scene.Label("roundText")),
      fastCPUButton(scene.Button("speed")),
      cpuSpeedUpSkipButton(scene.Button("skip")),
      cardWatchManager(scene.Button("cardWatch"), scene.Template("cardWatchDialog")),
      rollBackDialog(scene.Button("rollBack"), scene.Template("rollBackDialog"), director),
      moreShuffleDialog(scene.Button("moreShuffle"), scene.Template("moreShuffleDialog"), director),
      results(scene.Child("results"), director),
      notificationDialog(scene.Template("notificationDialog")),
      twelveBomberResultDialog(scene.Template("twelveBomberResultDialog")),
      endlessResultLeaveDialog(scene.Template("endlessResultLeaveDialog")) {}

}  // namespace diraraz
