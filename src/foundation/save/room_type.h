#pragma once

namespace diraraz {

// The kinds of online room. The online home offers `d`; `a` to `c` remain for past rankings. `Max`
// counts the public kinds and also stands for all of them together.
enum class RoomType { Friend = -1, a, b, c, d, Max };

// The stages of a month, each with rules of its own: to the 10th, to the 20th, and to the end.
enum class DateType { First, Middle, Final, Max };

}  // namespace diraraz
