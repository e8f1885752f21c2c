/*
 * Gathers the table's on-screen parts in one struct, so that a single constructor binds them all
 * to the scene. The director is passed by reference and must outlive the parts that keep it.
 */
#pragma once

#include "foundation/dialogs/notification_dialog.h"
#include "foundation/dialogs/question_dialog.h"
#include "services/ads/ad_interstitial_load_manager.h"
#include "table/card_watch/card_watch_manager.h"
#include "table/director/fast_cpu_button.h"
#include "table/director/table_results.h"
#include "table/effects/board_effect_anime.h"
#include "table/effects/board_effect_display.h"
#include "table/effects/board_effect_status.h"
#include "table/extras/more_shuffle_dialog.h"
#include "table/extras/roll_back_dialog.h"
#include "table/field/ba_controller.h"
#include "table/seats/seats.h"
#include "table/seats/twelve_bomber/twelve_bomber_result_dialog.h"

namespace diraraz {

class DirarazManager;

// What the director has on screen, bound to the items of a `TableScene`.
struct TableParts {
  // Members are built in the order of their declaration below, whatever the order of the
  // initializer list, and destroyed in reverse.
  TableParts(const ui::View& scene, DirarazManager& director);

  ui::Node deck;  // Where the cards lie before the deal.
  ui::Template cardTemplate;
  Seats seats;
  BaController baController;
  BoardEffectDisplay effectDisplay;
  BoardEffectStatus effectStatus;
  BoardEffectAnime effectAnime;

  ui::Label roundText;
  FastCPUButton fastCPUButton;
  ui::Button cpuSpeedUpSkipButton;
  CardWatchManager cardWatchManager;
  RollBackDialog rollBackDialog;
  MoreShuffleDialog moreShuffleDialog;
  AdInterstitialLoadManager adInterstitialLoadManager;
  TableResults results;

  // These three receive only a template, whereas parts such as `results` are bound to an item
  // already in the scene.
  ui::Lazy<NotificationDialog> notificationDialog;
  ui::Lazy<TwelveBomberResultDialog> twelveBomberResultDialog;
  ui::Lazy<QuestionDialog> endlessResultLeaveDialog;
};

}  // namespace diraraz
