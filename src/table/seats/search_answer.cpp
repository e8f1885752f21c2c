/*
 * Turns a search's slot, once the wait is over, into a move, or into nothing when no usable one
 * came; AskSearch then picks at random.
 */
#include "table/seats/search_answer.h"

#include <algorithm>

#include "base/log.h"
#include "platform/scene/chance.h"

namespace diraraz {

std::optional<Command> ChoiceOf(const Pending<UniqueResult>& answer) {
  if (!answer.IsReady()) {
    LogError("uniqueResult == null");
    return std::nullopt;
  }
  const UniqueResult& result = answer.Value();
  // An error is only logged here: a command that came with it is still returned.
  if (!result.error.empty()) LogError("{}", result.error);
  if (!result.command) LogError("uniqueResult.command == null");
  return result.command;
}

std::optional<Command> PlayOf(const Pending<AIResult>& answer, const AIParameter& parameter,
                              Offer offer) {
  if (!answer.IsReady() || answer.Value().IsError()) {
    LogError("{}", answer.IsReady() ? answer.Value().error : "re == null");
    return std::nullopt;
  }
  const std::optional<Command> play = answer.Value().GetCommand(parameter, Chance());
  // The play must equal one of the offered moves, or it is dropped.
  if (play && std::find(offer.begin(), offer.end(), *play) != offer.end()) return play;
  LogError("not contain{}", play ? play->ToString() : "");
  return std::nullopt;
}

}  // namespace diraraz
