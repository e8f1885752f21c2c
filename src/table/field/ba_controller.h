// The field (ba): the middle of the table, where each play is laid as one pack on top of the
// earlier ones. Cards that leave it flow off to the side (nagare) and fade. Its view is a `Field`.
//
// It only shows what it is told, and decides nothing about the game.
#pragma once

#include "foundation/widgets/object_pool.h"
#include "table/field/ba_card_alignmenter.h"
#include "table/field/card_pack.h"
#include "table/field/pack_scatter.h"

namespace diraraz {

class BaController : public Owner {
 public:
  BaController(ui::View view, FieldHost& host);

  // Lays a pack. Another player's cards turn face up on their way; with a negative `playerId` none
  // do. With `cover` the pack lands askew and darkens those below, without it flat in the middle.
  CardPack& AddBa(CardList cards, int playerId, bool cover);

  // Shows cards that are thrown away in the middle for a moment, and then flows them.
  RoutineHandle Throw(CardList cards, int userId);

  void AddNagare(const CardList& cards) const;

  // Clearing the field takes two steps: `Cut` flows the cards, and `Refresh` takes the empty packs
  // away once they are gone.
  void Cut();
  void Refresh();

  // Lights up the pack laid last. False when it is no longer on the field.
  bool LastPackEffect();

  // Spreads the packs so that all can be read.
  void Alignment() { cardAlignmenter_.SetUp(objectPool_.ActiveObjeList()); }

 private:
  Routine ShowThrown(CardPack* pack);

  ui::Node nagareContent_;
  ObjectPool<CardPack> objectPool_;
  BaCardAlignmenter cardAlignmenter_;
  PackScatter scatter_;
  CardPack* lastCardPack_ = nullptr;
};

}  // namespace diraraz
