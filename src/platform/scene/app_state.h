// State that lasts for one run of the app.
//
// What would be a mutable static lives here instead. It is then torn down in good order at quit,
// and a test can restart the app within one process. Main thread only.
#pragma once

namespace diraraz {

namespace detail {
void AtAppStateReset(void (*destroy)());
}  // namespace detail

// The run's one `T`, value-initialised at first use.
template <class T>
T& AppState() {
  static T* state = nullptr;
  if (!state) {
    state = new T();
    detail::AtAppStateReset([] {
      delete state;
      state = nullptr;
    });
  }
  return *state;
}

// Destroys all such state, the youngest first.
void ResetAppState();

}  // namespace diraraz
