/*
 * Converts between a total of grade points and a grade by walking the table in ascending order.
 */
#include "session/records/mst_grade_dto.h"

#include <cstdint>

#include "base/numbers.h"

namespace diraraz {

int MstGradeDto::GetGrade(std::span<const MstGradeDto> mstGrade, int totalGradePoint) {
  std::int64_t left = totalGradePoint;
  for (const MstGradeDto& row : mstGrade) {
    left -= row.need;
    // With needs of 100 and 200, 99 points stop at the first row, while 100 leave 0 and pass it.
    if (left < 0) return row.id;
  }
  return mstGrade.empty() ? 0 : mstGrade.back().id;
}

int MstGradeDto::GetGradeTotalNeedPoint(std::span<const MstGradeDto> mstGrade, int grade) {
  int sum = 0;
  for (const MstGradeDto& row : mstGrade) {
    if (row.id > grade) break;
    sum = SaturatingAdd(sum, row.need);
  }
  return sum;
}

}  // namespace diraraz
