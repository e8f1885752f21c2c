#pragma once

#include <cstdint>
#include <functional>

#include <QColor>
#include <QImage>
#include <QQuickItem>

namespace diraraz::ui {

// The QML type `Picture`: an embedded SVG, rasterised at the size in pixels at which it is shown,
// and not before it is shown. The tint multiplies its colours.
class PictureItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString name MEMBER name_ WRITE SetName NOTIFY changed)
  Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY changed)
  Q_PROPERTY(Fit fit MEMBER fit_ NOTIFY changed)
  Q_PROPERTY(double fill MEMBER fill_ NOTIFY changed)
  Q_PROPERTY(FillMethod fillMethod MEMBER fillMethod_ NOTIFY changed)

 public:
  enum Fit { Contain, Stretch, Cover };
  Q_ENUM(Fit)

  // From the left, from the bottom, or clockwise from the top.
  enum FillMethod { Horizontal, Vertical, Radial };
  Q_ENUM(FillMethod)

  PictureItem();

  static bool Exists(const QString& name);

  // Rasterises a picture of `size` units, as a plain one in `window` shows it `pixelsPerUnit`
  // pixels to a unit, ahead of its first showing. Returns false when that was done before.
  static bool Prepare(const QString& name, QSizeF size, const QQuickWindow& window,
                      double pixelsPerUnit);
  // As `Prepare`, on a worker: the picture joins the cache in a later frame, and no frame waits
  // for it. Returns false when it is cached or under way already.
  static bool PrepareInBackground(const QString& name, QSizeF size, double pixelsPerUnit);
  // As `Prepare`, and keeps the picture for the run beyond the cache's bound, at the last size
  // asked for. For the few that every table shows.
  static void Keep(const QString& name, QSizeF size, const QQuickWindow& window,
                   double pixelsPerUnit);

  // Tells every shown picture below `root` how many pixels a unit of it covers. Call it before each
  // drawing of `frame`. Returns whether some picture is still changing size, and so needs a call
  // in a later frame.
  static bool FitAll(QQuickItem& root, double pixelsPerUnit, std::int64_t frame);

  Q_SIGNAL void changed();

 protected:
  // What a kind of picture draws, in pixels, and the key of that drawing among the rasters.
  virtual bool HasDrawing() const { return !name_.isEmpty(); }
  virtual QString DrawingKey(QSize pixels) const;
  virtual QImage Draw(QSize pixels) const { return Draw(name_, pixels, fit_, tint_); }

 private:
  void SetName(const QString& name);
  bool FitTo(double pixelsPerUnit, double usualPixelsPerUnit, std::int64_t frame);
  static QImage Cached(const QString& name, QSize pixels, Fit fit, const QColor& tint,
                       const QQuickWindow& window);
  static QImage Cached(const QString& key, const QQuickWindow& window,
                       const std::function<QImage()>& draw);
  static QImage Draw(const QString& name, QSize pixels, Fit fit, const QColor& tint);
  QImage Rasterise();
  QImage Filled(const QImage& whole) const;

  void geometryChange(const QRectF& now, const QRectF& before) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  static bool FitBelow(QQuickItem& item, double pixelsPerUnit, double usualPixelsPerUnit,
                       std::int64_t frame);

  QString name_;
  QString rasterKey_;  // In the cache, of what it shows now.
  QColor tint_ = Qt::white;
  Fit fit_ = Contain;
  double fill_ = 1;
  FillMethod fillMethod_ = Horizontal;
  double shownScale_ = 0;
  std::int64_t shownSince_ = 0;  // The frame from which it has been shown at that scale.
  double rasterScale_ = 0;       // 0 until the picture is seen.
};

}  // namespace diraraz::ui
