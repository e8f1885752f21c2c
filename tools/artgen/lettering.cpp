/*
 * Turns a line of text into one vector outline and paints such outlines as shaded blocks. SetLine
 * takes each letter's path from an installed font and sets them side by side by their ink;
 * Lettering then scales the line into an area and centres it. Emboss works on any finished outline
 * and builds the block from strokes stacked from wide to narrow, with the face on top.
 */
#include "lettering.h"

#include <algorithm>
#include <stdexcept>

#include <QFont>
#include <QFontInfo>
#include <QTransform>

namespace diraraz::art {
namespace {

// Letters are laid out at this size and then scaled to their area, so it cancels out of the
// result; it must match the pixel size, because gaps are counted in it.
constexpr int kEm = 200;

QFont Font(const QString& family, const QString& style) {
  QFont font(family);
  font.setStyleName(style);
  font.setPixelSize(kEm);
  font.setHintingPreference(QFont::PreferNoHinting);
  // Qt would quietly take another font, and the pictures would come out wrong.
  if (!QFontInfo(font).family().startsWith(family)) {
    throw std::runtime_error("the font " + family.toStdString() + " is not installed");
  }
  return font;
}

QFont Font(Typeface typeface) {
  if (typeface == Typeface::Mincho) return Font("Noto Serif CJK JP", "Bold");
  return Font("M PLUS 1", typeface == Typeface::Gothic ? "Bold" : "Black");
}

// Letters are spaced by their ink, which sets kana far tighter than their square advance does.
QPainterPath SetLine(std::string_view text, const Setting& setting) {
  const QFont font = Font(setting.typeface);
  QPainterPath line;
  double x = 0;
  for (const QChar letter : QString::fromUtf8(text)) {
    QPainterPath glyph;
    glyph.addText(0, 0, font, letter);
    if (letter.isDigit()) {
      glyph = QTransform::fromScale(setting.digitScale, setting.digitScale).map(glyph);
    }
    const QRectF ink = glyph.boundingRect();
    line.addPath(glyph.translated(x - ink.left(), 0));
    // A letter without ink, such as a space, has no width here and adds just the gap.
    x += ink.width() + setting.gap * kEm;
  }
  // Heights above the baseline are negative, so the negative shear leans letters to the right:
  // with a slant of 0.2, a point 100 up moves by 20.
  return QTransform().shear(-setting.slant, 0).map(line);
}

}  // namespace

QPainterPath Lettering(std::string_view text, const Setting& setting, const QRectF& area,
                       double narrowest) {
  const QPainterPath line = SetLine(text, setting);
  const QRectF ink = line.boundingRect();
  // The text must have ink, as its width and height are divisors. Ink of 400 x 100 in an area of
  // 100 x 50 gets scaleX 0.25 and, with `narrowest` 0.75, scaleY 0.33: it fills the width and
  // stands 33 high.
  const double scaleX = std::min(area.width() / ink.width(), area.height() / ink.height());
  const double scaleY = std::min(area.height() / ink.height(), scaleX / narrowest);
  return QTransform()
      .translate(area.center().x(), area.center().y())
      .scale(scaleX, scaleY)
      .translate(-ink.center().x(), -ink.center().y())
      .map(line);
}

void Emboss(Svg& svg, const QPainterPath& letters, const Hue& hue, double rim, double weight) {
  const QRectF area = letters.boundingRect();
  const Paint face = svg.Vertical(
      area, {{0.15, hue.highlight}, {0.52, hue.light}, {0.56, hue.main}, {1, hue.light}});
  const Paint edge = svg.Vertical(area, {{0, hue.highlight}, {0.5, hue.light}, {1, hue.main}});

  // Each stroke is narrower than the one before and leaves a band of it showing. Half a stroke
  // lies outside the letter, so for rim 5.5 and weight 0.7 the bands end about 6.7, 4.3, 3.1 and
  // 1.2 units out.
  svg.Stroke(letters, kInk, weight + 2.3 * rim, {rim * 0.1, rim * 0.22});
  svg.Stroke(letters, edge, weight + 1.45 * rim);
  svg.Stroke(letters, kInk, weight + 1.0 * rim);
  svg.Stroke(letters, hue.dark, weight + 0.3 * rim, {0, rim * 0.18});
  if (weight > 0) svg.Stroke(letters, face, weight);
  svg.Fill(letters, face);
}

}  // namespace diraraz::art
