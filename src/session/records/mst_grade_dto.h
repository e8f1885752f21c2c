#pragma once

#include <span>
#include <string>

namespace diraraz {

// One grade. A grade table lists them by ascending id, from 0.
struct MstGradeDto {
  int id = 0;
  int active = 0;  // 1 when in use.
  std::string name;
  int need = 0;  // The grade points to be earned within this grade in order to pass it.
  // What finishing first, second, third and fourth does to the grade points.
  int p1 = 0;
  int p2 = 0;
  int p3 = 0;
  int p4 = 0;

  // The id of the grade that these points reach. There is nothing above the table's last grade.
  static int GetGrade(std::span<const MstGradeDto> mstGrade, int totalGradePoint);

  // The points that it takes to pass every grade up to and including `grade`.
  static int GetGradeTotalNeedPoint(std::span<const MstGradeDto> mstGrade, int grade);

  static void Fields(auto& self, auto&& visit) {
    visit(self.id, self.active, self.name, self.need, self.p1, self.p2, self.p3, self.p4);
  }
};

}  // namespace diraraz
