#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace diraraz {

// Sets `row.*rank` to the place of `row.*total` among the rows, from 1 for the highest. Equal
// totals share a place and the next takes the next number: 120, 120, 90 are placed 1, 1, 2.
template <class Rows, class Row, class Total, class Rank>
void AssignDenseRanks(Rows& rows, Total Row::*total, Rank Row::*rank) {
  std::vector<Total> totals;
  totals.reserve(std::size(rows));
  for (const Row& row : rows) {
    if (std::count(totals.begin(), totals.end(), row.*total) == 0) totals.push_back(row.*total);
  }
  for (Row& row : rows) {
    const auto isHigher = [&](const Total& other) { return other > row.*total; };
    row.*rank = 1 + static_cast<int>(std::count_if(totals.begin(), totals.end(), isHigher));
  }
}

}  // namespace diraraz
