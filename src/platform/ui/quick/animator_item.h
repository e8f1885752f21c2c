// The QML types `ClipPlayer` and `Clip`. See ../animator.h.
#pragma once

#include <string>

#include <QQuickItem>
#include <QVariantMap>

#include "platform/scene/routine.h"
#include "platform/scene/signal.h"

namespace diraraz::ui {

// An AnimatorItem's clips are its direct child objects, found by name when one is played or
// rested. Bindings in a view can follow the clip's name and the progress, while C++ code listens
// to eventReached and clipEnded. One clip runs at a time, held by playing_, and both Play and Rest
// stop it first.
class ClipObject : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name MEMBER name NOTIFY changed)
  Q_PROPERTY(double length MEMBER length NOTIFY changed)
  Q_PROPERTY(bool loops MEMBER loops NOTIFY changed)
  Q_PROPERTY(QVariantMap events MEMBER events NOTIFY changed)

 public:
  Q_SIGNAL void changed();

  QString name;
  double length = 0;
  bool loops = false;
  QVariantMap events;  // From an event's name to its time.
};

class AnimatorItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString clip MEMBER clip_ NOTIFY clipChanged)
  Q_PROPERTY(double progress MEMBER progress_ NOTIFY progressChanged)
  Q_PROPERTY(bool unscaled MEMBER unscaled_)

 public:
  // Qt's rows and columns leave no room for an invisible item.
  AnimatorItem() { setVisible(false); }

  RoutineHandle Play(const QString& name);
  void Rest(const QString& name, double progress);
  bool IsPlaying() const { return playing_.IsRunning(); }

  Q_SIGNAL void clipChanged();
  Q_SIGNAL void progressChanged();

  Signal<std::string> eventReached;
  Signal<std::string> clipEnded;

 private:
  const ClipObject& Find(const QString& name) const;
  Routine Advance(const ClipObject* clip);
  void FireEvents(const ClipObject& clip, double after, double upTo) const;
  void SetProgress(double progress);

  QString clip_;
  double progress_ = 0;
  // Read on every frame, so a change takes hold in a running clip.
  bool unscaled_ = false;
  Owner owner_;
  RoutineHandle playing_;
};

}  // namespace diraraz::ui
