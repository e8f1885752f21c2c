/*
 * Words the prompts and button captions for the user's seat from the moves on offer.
 * `kCardChoices` serves both ChoicePrompt and PushCaption, so a new entry there reaches both.
 */
#include "table/seats/prompts.h"

#include <fmt/core.h>

#include "foundation/dialogs/notification_dialog.h"

namespace diraraz {
namespace {

struct CardChoice {
  CommandType type;
  std::string_view title;
  std::string_view verb;
};

constexpr CardChoice kCardChoices[] = {{CommandType::SevenSendResult, "7渡し", "渡す"},
                                       {CommandType::TenThrowResult, "10捨て", "捨てる"}};

std::string CardCount(int count, std::string_view suffix = "") {
  return NotificationDialog::YellowRich(fmt::format("{0}枚{1}", count, suffix));
}

}  // namespace

std::optional<Prompt> ChoicePrompt(Offer offer, int selectCardCount) {
  for (const CardChoice& choice : kCardChoices) {
    const auto counts = Selection::FindCounts(offer, choice.type);
    if (!counts) continue;
    // Equal bounds ask for an exact number: 2 to 2 reads "2枚", while 1 to 2 reads "2枚まで".
    const std::string amount = CardCount(counts->max, counts->min == counts->max ? "" : "まで");
    return Prompt{std::string(choice.title),
                  fmt::format("{}カードを{}\n選んでください", choice.verb, amount), selectCardCount,
                  counts->max};
  }
  return std::nullopt;
}

Prompt ExchangePrompt(Offer offer, Job job, int selectCardCount) {
  constexpr const char* kTitle = "カード交換";
  // The offer must not be empty. The first move's size stands for the whole offer.
  const int count = offer.front().data.size();
  // A forced exchange shows its count as already full, whatever `selectCardCount` says.
  if (IsForcedExchange(offer, job))
    return {kTitle, "選択されたカードが\n交換されます", count, count};
  return {kTitle, "選択されたカードを交換します\n" + CardCount(count) + "選んでください",
          selectCardCount, count};
}

std::string_view PushCaption(const Command& move) {
  if (move.Has(CommandType::CardChenge)) return "交換";
  for (const CardChoice& choice : kCardChoices) {
    if (move.Has(choice.type)) return choice.verb;
  }
  // A move that matches none of the cases above is captioned as a plain play.
  return move.Has(CommandType::TwelveBomberResult) ? "決定" : "出す";
}

}  // namespace diraraz
