#pragma once

namespace diraraz {

// Sets `row.*rank` to the place of `row.*total` among the rows, from 1 for the highest. Equal
// totals share a place and the next takes the next number: 120, 120, 90 are placed 1, 1, 2.
// The rows are few, so each higher total is counted at its first row, without a list of them.
template <class Rows, class Row, class Total, class Rank>
void AssignDenseRanks(Rows& rows, Total Row::*total, Rank Row::*rank) {
  const auto isFirstWithItsTotal = [&](auto other) {
    for (auto earlier = rows.begin(); earlier != other; ++earlier) {
      if ((*earlier).*total == (*other).*total) return false;
    }
    return true;
  };
  for (Row& row : rows) {
    int higher = 0;
    for (auto other = rows.begin(); other != rows.end(); ++other) {
      if ((*other).*total > row.*total && isFirstWithItsTotal(other)) ++higher;
    }
    row.*rank = 1 + higher;
  }
}

}  // namespace diraraz
