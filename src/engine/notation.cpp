/*
 * Reads each word by trying the ids until one has its suit sign and face, so both tables must keep
 * the order of the ids.
 */
#include "engine/notation.h"

#include <stdexcept>
#include <string>

#include "base/text.h"
#include "engine/card.h"

namespace diraraz {
namespace {

constexpr std::string_view kSuitSigns[kSuitNum] = {"♠", "♣", "♥", "♦"};
constexpr std::string_view kFaces[kNumberNum] = {"3",  "4", "5", "6", "7", "8", "9",
                                                 "10", "J", "Q", "K", "A", "2"};

int ParseCard(std::string_view word) {
  if (word == "JK") return kFirstJoker;
  if (word == "JK2") return kFirstJoker + 1;
  for (int id = 0; id < kAllNormalCardNum; ++id) {
    // The suit changes fastest: ♥J has suit 2 and face 8, so its id is 8 * 4 + 2 = 34.
    const std::string_view sign = kSuitSigns[id % kSuitNum];
    if (word.starts_with(sign) && word.substr(sign.size()) == kFaces[id / kSuitNum]) return id;
  }
  throw std::invalid_argument("no such card: " + std::string(word));
}

}  // namespace

std::vector<int> ParseCards(std::string_view text) {
  std::vector<int> ids;
  for (const std::string_view word : Split(text, " ")) {
    if (!word.empty()) ids.push_back(ParseCard(word));
  }
  return ids;
}

}  // namespace diraraz
