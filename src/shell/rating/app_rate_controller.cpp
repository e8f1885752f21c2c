/*
 * Counts final results in the save and opens the prompt when both the count and the place meet the
 * server's terms, as long as the saved flag is still 0.
 */
#include "shell/rating/app_rate_controller.h"

#include "base/numbers.h"
#include "foundation/save/save_data.h"
#include "server/config/remote_settings.h"
#include "shell/rating/app_rate_prompt.h"

namespace diraraz {

AppRateController::AppRateController(ui::Node place) : place_(std::move(place)) {}

AppRateController::~AppRateController() = default;

void AppRateController::AppRateOpenCheck(int rank) {
  const RatingTerms& terms = RemoteSettings::Get().rating;
  if (SaveData::AppRateFlg.Get() != 0) return;
  if (std::ssize(terms.AppRateTypes) != AppRatePrompt::kStarCount) return;

  // Saved before the terms are tested, so a game with a poor place counts too. With 4 saved and 5
  // needed, this game is enough if its rank passes.
  const int games = SaturatingAdd(SaveData::AppRateResultCount.Get(), 1);
  SaveData::AppRateResultCount.Set(games);
  if (games < terms.AppRateNeedPlayCount || rank > terms.AppRateNeedRank) return;

  if (!prompt_) prompt_ = std::make_unique<AppRatePrompt>(place_);
  prompt_->OpenAppRate();
}

bool AppRateController::IsAppRateOpen() const { return prompt_ && prompt_->IsShown(); }

}  // namespace diraraz
