/*
 * Rebuilds the balance text at every update, but sets the label only when the text changes.
 */
#include "economy/coins/have_coin.h"

#include "foundation/save/save_data.h"

namespace diraraz {

void HaveCoin::Update() {
  std::string text = SaveData::IsCoin() ? std::to_string(SaveData::Coin()) : "-";
  if (text == shown_) return;
  haveCoinText_.SetText(text);
  shown_ = std::move(text);
}

}  // namespace diraraz
