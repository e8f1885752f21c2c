#include "platform/ui/quick/picture_item.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QResource>
#include <QSGImageNode>
#include <QSvgRenderer>

#include "base/log.h"
#include "platform/scene/app_state.h"
#include "platform/scene/main_thread.h"
#include "platform/scene/workers.h"
#include "platform/ui/quick/item_ref.h"

namespace diraraz::ui {
namespace {

// The cache holds as many pixels as so many windows do.
constexpr int kCachedWindows = 6;
constexpr int kLongestSide = 4096;

// A picture this close to its rasterised scale is not worth rasterising again.
constexpr double kScaleTolerance = 0.01;

QString PathOf(const QString& name) { return ":/pictures/" + name + ".svg"; }

QImage Blank(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A picture that covers all of its box goes to the screen as opaque, so that what it hides is not
// drawn at all.
QImage OpaqueWhenWhole(QImage image) {
  const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
  if (std::all_of(pixels, pixels + std::ptrdiff_t{image.width()} * image.height(),
                  [](QRgb pixel) { return qAlpha(pixel) == 255; })) {
    image.convertTo(QImage::Format_RGB32);
  }
  return image;
}

QImage Render(const QString& name, QSize size, Qt::AspectRatioMode aspect) {
  QImage image = Blank(size);
  QSvgRenderer svg(PathOf(name));
  QRectF target({}, svg.viewBoxF().size().scaled(size, aspect));
  target.moveCenter(QRectF(image.rect()).center());
  QPainter painter(&image);
  painter.setClipRect(target.toAlignedRect());  // The renderer draws beyond the view box too.
  svg.render(&painter, target);
  return image;
}

void Tint(QImage& image, const QColor& tint) {
  const QRgb factor = qPremultiply(tint.rgba());
  const auto scaled = [](int a, int b) { return (a * b + 127) / 255; };
  auto* pixels = reinterpret_cast<QRgb*>(image.bits());
  std::for_each_n(pixels, image.width() * image.height(), [&](QRgb& pixel) {
    pixel = qRgba(scaled(qRed(pixel), qRed(factor)), scaled(qGreen(pixel), qGreen(factor)),
                  scaled(qBlue(pixel), qBlue(factor)), scaled(qAlpha(pixel), qAlpha(factor)));
  });
}

// The size in pixels of a picture of `size` units, `pixelsPerUnit` pixels to a unit. One that
// would be larger is drawn smaller in the same shape and stretched: cut to the bound on one side
// alone, a kept aspect would leave an empty band across it.
QSize PixelsOf(QSizeF size, double pixelsPerUnit) {
  QSizeF pixels = size * pixelsPerUnit;
  if (pixels.width() > kLongestSide || pixels.height() > kLongestSide) {
    pixels.scale(kLongestSide, kLongestSide, Qt::KeepAspectRatio);
  }
  return pixels.toSize().expandedTo({1, 1});
}

// The rasterised pictures, by their name, pixels, fit and tint.
QCache<QString, QImage>& Cache() {
  static QCache<QString, QImage> cache;
  return cache;
}

QString KeyOf(const QString& name, QSize pixels, int fit, const QColor& tint) {
  return ToQt(fmt::format("{} {}x{} {} {}", name.toStdString(), pixels.width(), pixels.height(),
                          fit, tint.rgba()));
}

// The pictures kept for the run, by name, each with its key: outside the cache, so that nothing
// that is drawn later pushes them out.
struct KeptPicture {
  QString key;
  QImage image;
};

std::map<QString, KeptPicture>& Kept() {
  static std::map<QString, KeptPicture> kept;
  return kept;
}

const QImage* KeptImage(const QString& name, const QString& key) {
  const auto found = Kept().find(name);
  return found != Kept().end() && found->second.key == key ? &found->second.image : nullptr;
}

// The keys that a worker is rasterising.
struct UnderWay {
  std::set<QString> keys;
};

}  // namespace

PictureItem::PictureItem() {
  setFlag(ItemHasContents);
  connect(this, &PictureItem::changed, this, &QQuickItem::update);
}

bool PictureItem::Exists(const QString& name) { return QResource(PathOf(name)).isValid(); }

void PictureItem::SetName(const QString& name) {
  if (name == name_) return;
  if (!name.isEmpty() && !Exists(name)) {
    return LogError("There is no picture named \"{}\"", name.toStdString());
  }
  name_ = name;
  Q_EMIT changed();
}

bool PictureItem::FitAll(QQuickItem& root, double pixelsPerUnit, std::int64_t frame) {
  return FitBelow(root, pixelsPerUnit, pixelsPerUnit, frame);
}

bool PictureItem::FitBelow(QQuickItem& item, double pixelsPerUnit, double usualPixelsPerUnit,
                           std::int64_t frame) {
  bool changing = false;
  for (QQuickItem* child : item.childItems()) {
    if (!child->isVisible() || child->opacity() == 0) continue;
    const double scale = pixelsPerUnit * std::abs(child->scale());
    if (auto* picture = qobject_cast<PictureItem*>(child)) {
      changing |= picture->FitTo(scale, usualPixelsPerUnit, frame);
      // What shows now is the last that the cache's bound pushes out.
      if (!picture->rasterKey_.isEmpty()) Cache().object(picture->rasterKey_);
    }
    changing |= FitBelow(*child, scale, usualPixelsPerUnit, frame);
  }
  return changing;
}

// While its scale is animated a picture is stretched; it is rasterised anew once the scale has
// stayed the same from one frame to the next. Drawings within one frame tell nothing of a rest,
// since animations move only from frame to frame: counting them would rasterise the picture at
// every step of its animation.
bool PictureItem::FitTo(double pixelsPerUnit, double usualPixelsPerUnit, std::int64_t frame) {
  if (pixelsPerUnit != shownScale_) {
    shownScale_ = pixelsPerUnit;
    shownSince_ = frame;
  }
  const bool rests = shownSince_ != frame;
  if (pixelsPerUnit == 0) return false;
  if (std::abs(rasterScale_ / pixelsPerUnit - 1) <= kScaleTolerance) return false;
  if (rests || rasterScale_ == 0) {
    rasterScale_ = rests ? pixelsPerUnit : usualPixelsPerUnit;
    update();
  }
  return !rests;
}

bool PictureItem::Prepare(const QString& name, QSizeF size, const QQuickWindow& window,
                          double pixelsPerUnit) {
  const QSize pixels = PixelsOf(size, pixelsPerUnit);
  const QString key = KeyOf(name, pixels, Contain, Qt::white);
  if (Cache().contains(key) || KeptImage(name, key)) return false;
  Cached(name, pixels, Contain, Qt::white, window);
  return true;
}

bool PictureItem::PrepareInBackground(const QString& name, QSizeF size, double pixelsPerUnit) {
  const QSize pixels = PixelsOf(size, pixelsPerUnit);
  const QString key = KeyOf(name, pixels, Contain, Qt::white);
  std::set<QString>& underWay = AppState<UnderWay>().keys;
  if (Cache().contains(key) || KeptImage(name, key) || !underWay.insert(key).second) return false;
  RunInBackground(Owner::App(), [name, pixels, key](const std::stop_token&) {
    auto image =
        std::make_shared<QImage>(OpaqueWhenWhole(Render(name, pixels, Qt::KeepAspectRatio)));
    MainThread::Post([key, image] {
      AppState<UnderWay>().keys.erase(key);
      QCache<QString, QImage>& cache = Cache();
      if (!cache.contains(key))
        cache.insert(key, new QImage(*image), image->width() * image->height());
    });
  });
  return true;
}

void PictureItem::Keep(const QString& name, QSizeF size, const QQuickWindow& window,
                       double pixelsPerUnit) {
  const QSize pixels = PixelsOf(size, pixelsPerUnit);
  const QString key = KeyOf(name, pixels, Contain, Qt::white);
  if (KeptImage(name, key)) return;
  Kept()[name] = {key, Cached(name, pixels, Contain, Qt::white, window)};
  Cache().remove(key);
}

QImage PictureItem::Cached(const QString& name, QSize pixels, Fit fit, const QColor& tint,
                           const QQuickWindow& window) {
  const QString key = KeyOf(name, pixels, fit, tint);
  if (const QImage* kept = KeptImage(name, key)) return *kept;
  return Cached(key, window, [&] { return Draw(name, pixels, fit, tint); });
}

QImage PictureItem::Cached(const QString& key, const QQuickWindow& window,
                           const std::function<QImage()>& draw) {
  QCache<QString, QImage>& cache = Cache();
  if (const QImage* cached = cache.object(key)) return *cached;
  QImage image = OpaqueWhenWhole(draw());
  const QSize windowPixels = window.size() * window.effectiveDevicePixelRatio();
  cache.setMaxCost(qsizetype{kCachedWindows} * windowPixels.width() * windowPixels.height());
  cache.insert(key, new QImage(image), image.width() * image.height());
  return image;
}

QImage PictureItem::Draw(const QString& name, QSize pixels, Fit fit, const QColor& tint) {
  static constexpr Qt::AspectRatioMode kAspects[] = {Qt::KeepAspectRatio, Qt::IgnoreAspectRatio,
                                                     Qt::KeepAspectRatioByExpanding};
  QImage image = Render(name, pixels, kAspects[fit]);
  if (tint != Qt::white) Tint(image, tint);
  return image;
}

QString PictureItem::DrawingKey(QSize pixels) const { return KeyOf(name_, pixels, fit_, tint_); }

QImage PictureItem::Rasterise() {
  const QSize pixels = PixelsOf(size(), rasterScale_);
  rasterKey_ = DrawingKey(pixels);
  if (const QImage* kept = KeptImage(name_, rasterKey_)) return *kept;
  return Cached(rasterKey_, *window(), [&] { return Draw(pixels); });
}

QImage PictureItem::Filled(const QImage& whole) const {
  const QRectF box = whole.rect();
  QPainterPath shown;
  switch (fillMethod_) {
    case Horizontal:
      shown.addRect(0, 0, box.width() * fill_, box.height());
      break;
    case Vertical:
      shown.addRect(0, box.height() * (1 - fill_), box.width(), box.height() * fill_);
      break;
    case Radial:
      shown.moveTo(box.center());
      shown.arcTo(box.adjusted(-box.width(), -box.height(), box.width(), box.height()), 90,
                  -360 * fill_);
      break;
  }
  QImage image = Blank(whole.size());
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(shown, whole);
  return image;
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (!isVisible()) rasterScale_ = 0;
  if (rasterScale_ == 0 || !HasDrawing() || fill_ <= 0 || size().isEmpty()) {
    delete old;
    return nullptr;
  }
  auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
  const QImage image = fill_ < 1 ? Filled(Rasterise()) : Rasterise();
  node->setOwnsTexture(true);
  node->setTexture(window()->createTextureFromImage(image));
  node->setSourceRect(image.rect());
  node->setFiltering(QSGTexture::Linear);
  node->setRect(boundingRect());
  return node;
}

}  // namespace diraraz::ui
