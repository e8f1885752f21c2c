#pragma once

namespace diraraz {

// Of an ad view, and with `Loading`, `FailedToLoad` and `Loaded` also of the placement list.
enum class AdStatus { None, Loading, FailedToLoad, Loaded, Show };

}  // namespace diraraz
