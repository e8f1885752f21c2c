// Online, a player who has gone out and waits for the others may look at which cards are still in
// play: a grid of the whole deck, in which those that nobody holds are grey.
#pragma once

#include <vector>

#include "foundation/dialogs/dialog_open_close.h"

namespace diraraz {

class GM;

class CardWatchManager : public Owner {
 public:
  // The template holds a `CardWatchDialog`.
  CardWatchManager(ui::Button openButton, ui::Template dialog);

  // Offers or withdraws the button, and brings the grid up to date. `finishEffectEnd` tells whether
  // the user's seat shows its finishing logo yet.
  void UpdateLayout(const GM& gM, bool finishEffectEnd);

  void Open();
  void Close();

 private:
  struct Grid {
    explicit Grid(ui::View dialogView);

    ui::View view;
    DialogOpenClose dialog;
    std::vector<ui::Image> nodes;  // By card id.
  };

  bool IsOpen() const;
  void CreateAll(const GM& gM);

  ui::Button openButton_;
  ui::Lazy<Grid> grid_;
};

}  // namespace diraraz
