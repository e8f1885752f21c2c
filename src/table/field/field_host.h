// What the field and the cut-ins need of the table that they are part of.
#pragma once

#include "engine/ban.h"
#include "foundation/sound/sound.h"
#include "platform/ui/node.h"

namespace diraraz {

class FieldHost {
 public:
  // The user skips the rest of the computers' play, and most effects are left out.
  virtual bool CpuSkipMode() const = 0;

  virtual void PlaySeGame(Sound::Name name) = 0;

  // Why that player's finish was forbidden.
  virtual BanType GetBanType(int playerId) const = 0;

  // Hands the logo of a finishing rank to that player's seat. False when there is no such seat.
  virtual bool SetNextJobLogoObje(int playerId, const ui::Node& logo) = 0;

 protected:
  ~FieldHost() = default;
};

}  // namespace diraraz
