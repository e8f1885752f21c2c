// What a ranked online game did to the user's grade: the meter that runs from the old points to the
// new, the banner of a new grade, and the bonus for days played.
#pragma once

#include "online/online_result.h"
#include "table/results/final/result_pop_up.h"

namespace diraraz {

class GradeMeter {
 public:
  // The view is a `GradeMeter`, and the template holds a `GradeUpDownDialog`.
  GradeMeter(ui::View view, ui::Template banner, OnlineResult result);

  // Shows the grade as it was before the game.
  void InitOnlineAnime() const;

  // Runs the meter to its end, and opens the banner if the grade has changed.
  Routine OnlineAnime();

  bool IsBannerShowing() const;
  void PlayDayBonusAnime() const;

  static void RankUp(int grade);

 private:
  int PointsBefore() const;
  int GradeAt(int points) const;
  bool HasRow(int grade) const { return grade >= 0 && grade < std::ssize(result_.mstGrade); }
  bool CountsADay() const;
  void SetGrade(double points) const;
  void OpenBanner(int grade, bool rises);

  ui::View view_;
  ui::Lazy<ResultPopUp> gradeUpDownDialog_;
  OnlineResult result_;
};

}  // namespace diraraz
