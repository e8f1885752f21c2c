// What a search answers. On an error the seat falls back on a random lawful move.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cpu/ai_parameter.h"
#include "engine/command.h"

namespace diraraz {

// An error text that ends with a line for the place where it was made.
std::string LocatedError(std::string_view text, const char* file = __builtin_FILE(),
                         int line = __builtin_LINE());

// Moves with a score each. Lower is better.
struct AIResult {
  bool IsError() const { return !error.empty(); }

  // Best first. Equal scores keep their order.
  std::vector<Command> GetByOrder() const;

  // One of `commands`, from near the top; how near depends on the seat's strength.
  std::optional<Command> GetCommand(const AIParameter& aIParameter, Random& random) const;

  // A line for each move, the best ones in green.
  std::string ToString() const;

  std::string error;
  std::vector<Command> commands;
  std::vector<float> result;
};

// A choice with its cards or faces filled in.
struct UniqueResult {
  std::optional<Command> command;
  std::string error;
};

}  // namespace diraraz
