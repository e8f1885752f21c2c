#pragma once

#include "platform/scene/app_state.h"
#include "platform/scene/owner.h"
#include "platform/scene/routine.h"

namespace diraraz {

// An object that takes part in the frame loop from its construction to its destruction. A scene is
// one component that holds the others as members. Callbacks come in the order of construction, so a
// component hears each before its members do.
//
// An object that needs none of the callbacks is simply an `Owner`.
class Component : public Owner {
 public:
  Component();
  virtual ~Component();

  // A disabled component gets no `Update`. Its routines and its other callbacks go on.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  RoutineHandle StartRoutine(Routine routine) const {
    return diraraz::StartRoutine(*this, std::move(routine));
  }

 protected:
  virtual void Awake() {}  // The whole scene is built.
  virtual void Start() {}  // The whole scene is awake.
  virtual void Update() {}
  virtual void OnApplicationPause(bool /*pause*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Components;
  enum class Stage { Built, Awake, Started };

  Stage stage_ = Stage::Built;
  bool enabled_ = true;
};

// Makes the callbacks on every component. For the frame loop only.
class Components {
 public:
  static void WakeNew();
  static void StartNew();
  static void Update();
  static void Pause(bool pause);
  static void Focus(bool hasFocus);
  static void Quit();

 private:
  template <class Call>
  static void ForEachAt(Component::Stage stage, Call call);
};

// Gives `T` a static `Instance`: a weak handle to the youngest `T`.
//
//   class Loading : public Component, public Singleton<Loading> {
//     explicit Loading(ui::View view) : Singleton(this) {}
template <class T>
class Singleton {
 public:
  static Weak<T> Instance() { return AppState<Slot>().instance; }

 protected:
  explicit Singleton(T* self) { AppState<Slot>().instance = self; }

 private:
  struct Slot {
    Weak<T> instance;
  };
};

}  // namespace diraraz
