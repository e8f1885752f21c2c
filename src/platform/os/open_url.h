// Hands links to the desktop's browser or mail program: as one argument, never through a shell.
#pragma once

#include <functional>
#include <string>

namespace diraraz {

// Whether the desktop took a link. It is told once, on the main thread: at once for a link that is
// refused, and otherwise when the desktop's opener has ended, or has run for a while, as an opener
// does that stays with the program that it started.
using UrlOpened = std::function<void(bool opened)>;

// Opens an http, https or mailto link, or the store link of the settings. Any other link, and a
// failure of the desktop's opener, is logged and told as false.
void OpenUrl(const std::string& url, UrlOpened done = {});

// The same for a link that came from outside, which may only be http or https.
void OpenWebUrl(const std::string& url, UrlOpened done = {});

// Takes the place of the desktop's opener for the rest of the run, for the links that pass the
// check. It tells its answer through `done`, at once or later on the main thread.
void SetUrlOpener(std::function<void(const std::string& url, UrlOpened done)> opener);
// The same for an opener that answers at once.
void SetUrlOpener(std::function<bool(const std::string& url)> opener);

}  // namespace diraraz
