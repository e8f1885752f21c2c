// What holds for every picture in the binary, and contact sheets of the icons and illustrations.
#include <algorithm>
#include <string>
#include <vector>

#include <QCollator>
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include "support/driver.h"

namespace diraraz {
namespace {

// The closing slash matters: sources are appended straight onto this prefix, and taking it off a
// path again leaves a bare name such as "icons/a".
constexpr char kPictures[] = ":/pictures/";

// The embedded files in and below a folder, with "2" before "10".
QStringList FilesBelow(const QString& folder) {
  QStringList paths;
  for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    paths << QDir::cleanPath(files.next());
  }
  // QCollator has a call operator that compares two strings, so the collator itself is the
  // comparison for std::sort. The fixed English locale keeps the order, and with it the sheets,
  // the same on machines with other settings.
  QCollator order{QLocale(QLocale::English)};
  order.setNumericMode(true);
  std::sort(paths.begin(), paths.end(), order);
  return paths;
}

QString TextOf(const QString& path) {
  QFile file(path);
  // ASSERT_TRUE would not compile here, since it returns without a value. After a failed open the
  // function goes on and the caller gets an empty text.
  EXPECT_TRUE(file.open(QFile::ReadOnly)) << qPrintable(path);
  return QString::fromUtf8(file.readAll());
}

// The pixels of a small rendering that are not fully transparent.
std::vector<QRgb> InkOf(const QString& path) {
  constexpr int kSide = 48;
  QImage image(kSide, kSide, QImage::Format_ARGB32);
  // A new QImage holds uninitialised memory, so without the fill stray pixels could count as ink.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QSvgRenderer(path).render(&painter);
  painter.end();

  // ARGB32 keeps each pixel as one 32-bit QRgb, so the rows have no padding and 48 × 48 pixels
  // read as one run of 2304. Its colours are not premultiplied: a half-transparent white still
  // reads as white, which GlyphsAreWhite needs at soft edges.
  const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
  std::vector<QRgb> ink(pixels, pixels + kSide * kSide);
  std::erase_if(ink, [](QRgb pixel) { return qAlpha(pixel) == 0; });
  return ink;
}

class EmbeddedPictures : public testing::Test {
 protected:
  // Pictures of one size: a folder of them, or a single one.
  struct Group {
    QString source;
    Vec2 size;
  };

  void Photograph(std::string_view name, std::string_view backdrop,
                  const std::vector<Group>& groups) {
    const ui::Screen sheet("tests/art/IconSheet.qml");
    sheet.Image("backdrop").SetPicture(backdrop);
    for (const auto& [source, size] : groups) {
      for (const QString& picture : NamesIn(source)) {
        // Each picture gets a fresh cell under "cells", so the sheet shows them in the order of
        // the groups and, within a folder, in that of FilesBelow.
        const ui::Image image =
            sheet.Template("cell").Instantiate(sheet.Child("cells")).Image("picture");
        image.SetPicture(picture.toStdString());
        image.SetSize(size);
      }
    }
    app_.Step(2);
    app_.Screenshot(name);
  }

 private:
  static QStringList NamesIn(const QString& source) {
    // A source that is no folder is taken as the name of a single picture. For a folder,
    // ":/pictures/icons/a.svg" becomes "icons/a", the form that SetPicture gets.
    if (!QDir(kPictures + source).exists()) return {source};
    return FilesBelow(kPictures + source)
        .replaceInStrings(kPictures, "")
        .replaceInStrings(".svg", "");
  }

  // It also turns the warnings of the SVG parser into failures.
  Driver app_{{.boot = [] {}}};
};

TEST_F(EmbeddedPictures, EachLoadsAndDrawsSomething) {
  // The renderer passes over these without a word.
  const QRegularExpression unsupported("<(filter|mask|clipPath|pattern)\\b");

  const QStringList paths = FilesBelow(kPictures);
  // With no files the loop below would pass without checking a thing.
  ASSERT_FALSE(paths.isEmpty());
  for (const QString& path : paths) {
    SCOPED_TRACE(path.toStdString());
    const QString text = TextOf(path);
    EXPECT_TRUE(text.contains("viewBox="));
    EXPECT_FALSE(text.contains(unsupported));
    // A picture that fails to load leaves the image transparent, so this catches it as well as one
    // that draws nothing.
    EXPECT_FALSE(InkOf(path).empty());
  }
}

// A tint multiplies, so only white takes its colour exactly.
TEST_F(EmbeddedPictures, GlyphsAreWhite) {
  // qGray is a weighted mean, (11r + 16g + 5b) / 32, so a faint tint fails too: (255, 255, 200)
  // gives 246. A glyph without ink passes here and is left to EachLoadsAndDrawsSomething.
  const auto isWhite = [](QRgb pixel) { return qGray(pixel) >= 250; };
  for (const QString& path : FilesBelow(":/pictures/icons")) {
    EXPECT_TRUE(std::ranges::all_of(InkOf(path), isWhite)) << qPrintable(path);
  }
}

// This reaches the states and dialogs that no journey opens.
TEST_F(EmbeddedPictures, EveryOneThatAViewSpellsOutExists) {
  const QString folders = QDir(kPictures).entryList(QDir::Dirs).join('|');
  // Matches a quoted literal that starts with a top folder and a slash, and captures it without
  // the quotes. The lookahead drops a literal followed by "+", as that is only the start of a name
  // put together at run time.
  const QRegularExpression wholeName("\"((?:" + folders + R"re()/[\w/]*\w)"(?!\s*\+))re");

  int names = 0;
  for (const QString& view : FilesBelow(":/views")) {
    for (const QRegularExpressionMatch& match : wholeName.globalMatch(TextOf(view))) {
      // A literal may also name a whole folder; that is no picture and is not counted.
      if (QDir(kPictures + match.captured(1)).exists()) continue;
      const std::string name = match.captured(1).toStdString();
      EXPECT_TRUE(ui::Image::Exists(name)) << name << " in " << qPrintable(view);
      ++names;
    }
  }
  // Fails if the pattern stops matching the views, which would otherwise turn the loop into a
  // silent pass.
  EXPECT_GT(names, 0);
}

// Each call gives one screenshot, named by its first argument. The pairs hold a source and the
// size at which its pictures are drawn.
TEST_F(EmbeddedPictures, ContactSheets) {
  Photograph("art_glyphs", "backgrounds/menu", {{"icons", {40, 40}}});
  Photograph("art_rules_and_missions", "backgrounds/menu",
             {{"rules", {80, 80}}, {"missions", {80, 80}}});
  Photograph("art_table_marks", "backgrounds/table",
             {{"table", {66, 66}},
              {"ripple", {66, 66}},
              {"pointer_arrow", {66, 66}},
              {"sprites", {66, 66}}});
  Photograph(
      "art_players", "backgrounds/table_revolution",
      {{"jobs", {80, 80}}, {"places", {80, 80}}, {"coin", {80, 80}}, {"avatars", {160, 160}}});
  Photograph("art_effects_and_grades", "backgrounds/table",
             {{"effects", {100, 100}}, {"grades", {100, 100}}});
  Photograph("art_illustrations", "backgrounds/menu",
             {{"modes", {208, 156}},
              {"ads/banner", {426, 53}},
              {"ads/interstitial", {208, 208}},
              {"ads/video", {208, 208}}});
}

}  // namespace
}  // namespace diraraz
