// Re-deal, in single play: before the user's first move of a round, every dealt hand may be passed
// to the next seat. The offer returns each round until it is taken or declined.
#pragma once

#include "table/extras/video_extra.h"

namespace diraraz {

class MoreShuffleDialog final : public VideoExtra {
 public:
  MoreShuffleDialog(ui::Button button, ui::Template dialog, DirarazManager& director);

  // Makes the offer, if it applies to the round that has just been set up.
  void SetUp() { Offer(IsActive()); }

  // Withdraws it for this round.
  void CloseButton() { Offer(false); }
  bool IsClosed() const { return isClosed_; }

 private:
  void BindDialog(const ui::View& view) override;
  bool IsActive() const;
  void Offer(bool open);
  void Decline();
  void Redeal() const;

  bool isClosed_ = true;
};

}  // namespace diraraz
