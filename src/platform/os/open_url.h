// Hands links to the desktop's browser or mail program: as one argument, never through a shell.
#pragma once

#include <functional>
#include <string>

namespace diraraz {

// Opens an http, https or mailto link, or the store link of the settings. Any other link, and a
// failure to start the desktop's opener, is logged and gives false.
bool OpenUrl(const std::string& url);

// The same for a link that came from outside, which may only be http or https.
bool OpenWebUrl(const std::string& url);

// Opens the app's own page in the store.
void OpenStorePage();

// Sends the links that pass the check to `opener` instead, for the rest of the run.
void SetUrlOpener(std::function<bool(const std::string& url)> opener);

}  // namespace diraraz
