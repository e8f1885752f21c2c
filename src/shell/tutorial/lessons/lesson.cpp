/*
 * Finds a lesson by its number and turns lesson numbers and starred texts into what the screen
 * shows.
 */
#include "shell/tutorial/lessons/lesson.h"

#include <array>

#include <fmt/core.h>

#include "base/text.h"
#include "base/zenkaku_convert.h"
#include "engine/stored_round.h"
#include "foundation/dialogs/notification_dialog.h"
#include "shell/tutorial/lessons/lessons.h"

namespace diraraz {

Lesson GetLesson(int number) {
  using namespace Lessons;
  // The position is the lesson's number and must match its stored round: 3 is Joker, 5 is
  // Exchange. A number out of range throws.
  constexpr std::array kLessons = {Basics, SameNumbers, Stairs, Joker, Ranks, Exchange};
  static_assert(kLessons.size() == kStoredRoundCount);
  return kLessons.at(number)();
}

std::string LessonNumberText(int number) {
  return ZenkakuConvert::Convert(fmt::format("チュートリアル{0}", number + 1));
}

std::string Highlighted(std::string_view text) {
  std::string rich;
  bool starred = false;
  // Every second piece was between stars: "場は*3*です" gives "場は", "3", "です", and only "3" is
  // highlighted. A text that opens with a star needs Split to keep the empty piece before it.
  for (const std::string& piece : Split(text, "*")) {
    rich += starred ? fmt::format("<b>{}</b>", NotificationDialog::YellowRich(piece)) : piece;
    starred = !starred;
  }
  return rich;
}

}  // namespace diraraz
