// Spreads the packs on the field along a diagonal, from upper left to lower right, so that the user
// can read all of them.
#pragma once

#include <vector>

#include "platform/scene/routine.h"

namespace diraraz {

class CardPack;

class BaCardAlignmenter : public Owner {
 public:
  // Takes the place of an alignment that still runs.
  void SetUp(const std::vector<CardPack*>& packs);

  void Stop() { DropBound(); }
};

}  // namespace diraraz
