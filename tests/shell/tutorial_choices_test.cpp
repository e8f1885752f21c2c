/*
 * Checks how the tutorial changes the moves a player is offered. The filter compares the offer
 * with the scripted moves by turn, and an overwrite can add a move to it once.
 */
#include "shell/tutorial/tutorial_choices.h"

#include <gtest/gtest.h>

#include "engine/notation.h"
#include "support/frame_test.h"

namespace diraraz {
namespace {

using Moves = std::vector<Command>;
using TutorialChoicesTest = FrameTest;

Command Single(int turn, int id) { return {0, turn, {id}, {CommandType::One}}; }

TEST_F(TutorialChoicesTest, NarrowsAnOfferOnlyToALawfulScriptedMove) {
  const Moves offer = {Single(7, 4), Single(7, 9)};
  const std::deque<Command> script = {Single(6, 4), Single(7, 9)};
  TutorialChoices choices;

  // The script also has a move for turn 6, which is passed over. The next two calls show the
  // fallback: with nothing scripted for turn 7, or a card that is not on offer, the player keeps
  // the whole offer and is never left without a move.
  EXPECT_EQ(choices.CommandFilter(offer, 7, script), Moves{Single(7, 9)});
  EXPECT_EQ(choices.CommandFilter(offer, 7, {Single(8, 9)}), offer);
  EXPECT_EQ(choices.CommandFilter(offer, 7, {Single(7, 12)}), offer);
  choices.CommandFilterActive(false);
  EXPECT_EQ(choices.CommandFilter(offer, 7, script), offer);
}

TEST_F(TutorialChoicesTest, TheLastOverwriteServesOneOffer) {
  const std::vector<int> hand = ParseCards("♠3 ♦8");
  const Moves offer = {Single(19, hand[0])};
  TutorialChoices choices;
  choices.SetDirectOverwrite(OverwriteSpot::FirstPair, {});
  // Replaces the overwrite set just before, and is itself used up by the first offer, so the
  // second call returns the offer unchanged. The eight is added behind the three, with the extra
  // type that an eight carries.
  choices.SetDirectOverwrite(OverwriteSpot::AnySingle, Hand::From(hand));

  const Command eightCut{0, 19, {hand[1]}, {CommandType::One, CommandType::EightCuts}};
  EXPECT_EQ(choices.CommandFilter(offer, 19, {}), (Moves{offer[0], eightCut}));
  EXPECT_EQ(choices.CommandFilter(offer, 19, {}), offer);
}

}  // namespace
}  // namespace diraraz
