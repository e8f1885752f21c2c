#pragma once

class QIcon;

namespace diraraz::ui {

// Starts Qt, once a process, and routes its messages to the log. Throws StartupError when there is
// no display.
void StartToolkit();

QIcon AppIcon();

}  // namespace diraraz::ui
