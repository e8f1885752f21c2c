// The six lessons, in the order in which they are taught. Each has a source file of its own.
#pragma once

#include "shell/tutorial/lessons/lesson.h"

namespace diraraz::Lessons {

using enum TutorialFocus;

Lesson Basics();
Lesson SameNumbers();
Lesson Stairs();
Lesson Joker();
Lesson Ranks();
Lesson Exchange();

}  // namespace diraraz::Lessons
