// What a lesson teaches, as plain data. Each is laid over the stored round of the same number: its
// nodes stop the round at chosen turns to explain something, or to leave a move to the learner.
//
// In all texts a *starred* passage is highlighted. Lines are broken by hand, and hold at most 23
// full-width characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace diraraz {

// What a page lights up on the table. The page keeps clear of it.
enum class TutorialFocus {
  None,
  Hand,
  Field,
  FieldAndHand,
  FieldAndSigns,  // With the signs of the effects in force.
  Opponents,
  Result,
};

// Plays that follow one another, written as `CardExample.qml` takes them.
struct TutorialExample {
  std::vector<std::string> plays = {};
  std::string_view note = {};
  bool refused = false;
};

struct TutorialPage {
  TutorialFocus focus;
  std::string_view title;
  std::string_view text;
  TutorialExample example = {};
  std::string_view arrows = {};  // Cards of the hand to point at, such as "♦A ♦2".
};

// The places at which a lesson offers the learner something other than the script's one move.
enum class OverwriteSpot { AnySingle, FirstPair, FirstStairs, Exchange };

// What a lesson changes at the table. An offer reaches the learner before the node that goes with
// it begins, so whatever concerns an offer belongs to an earlier node.
struct TutorialEvent {
  std::optional<OverwriteSpot> directOverwrite = {};
  std::optional<bool> commandFilterActive = {};
  std::optional<bool> dragActive = {};
  bool addCardChange = false;  // The computers make their choices for the exchange.
};

struct TutorialTurnNode {
  // The node begins when the move of this turn has been shown. Turn 0 is the start of play, and
  // turn 1 the exchange.
  int turn;
  TutorialEvent turnStart = {};
  std::vector<TutorialPage> pages = {};

  // Follows the pages, and leaves the next move to the learner.
  std::string_view prompt = {};

  // The lesson ends after the pages, in the middle of its round.
  bool ends = false;
};

struct Lesson {
  std::string_view summary;
  TutorialEvent flowInitEvent = {};
  std::vector<TutorialTurnNode> tutorialTurnNodes = {};  // At most one for a turn.
  std::vector<TutorialPage> resultPages = {};            // Shown over the round's result.
  std::vector<std::string> recap;                        // What the ending sums up.
};

// `number` is 0 to `kStoredRoundCount` - 1.
Lesson GetLesson(int number);

// "チュートリアル１" for lesson 0.
std::string LessonNumberText(int number);

// The rich text of a lesson's text.
std::string Highlighted(std::string_view text);

}  // namespace diraraz
