/*
 * Checks the card and logo pictures by rendering their SVG files and reading the pixels, or by
 * comparing the path data in the files. The name helpers build the lists of pictures, `Render`
 * turns a name into an image, and the tests measure edges, pips, corners and brightness on it.
 * `Gallery` asserts nothing itself: it lays the pictures out on contact sheets and takes
 * screenshots for the eye.
 */
#include <set>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/card.h"
#include "support/driver.h"

namespace diraraz {
namespace {

using Names = std::vector<std::string>;

constexpr int kDesigns = 2;
constexpr int kFaces = 54;
// Areas are given in picture units and multiplied by this before pixels are read.
constexpr int kPixelsPerUnit = 4;
// The width of a card that stays visible in a fanned hand: the corner test compares this strip,
// and `Gallery` overlaps cards by it.
constexpr int kStripWidth = 14;

// Both ends are included, so 0 to 2 gives three names.
Names Numbered(std::string_view prefix, int first, int last) {
  Names names;
  for (int n = first; n <= last; ++n) names.push_back(fmt::format("{}{}", prefix, n));
  return names;
}

Names Joined(std::initializer_list<Names> lists) {
  Names names;
  for (const Names& list : lists) names.insert(names.end(), list.begin(), list.end());
  return names;
}

Names Faces(int design) { return Numbered(fmt::format("cards/{}/face_", design), 0, kFaces - 1); }

Names Deck(int design) {
  const std::string folder = fmt::format("cards/{}/", design);
  return Joined(
      {Faces(design), Numbered(folder + "back_", 0, 2), {folder + "thumbnail", folder + "cover"}});
}

// The numbering has gaps: 11, 26, 33 and 34 are not expected.
Names CutIns() {
  const std::string effect = "logos/logo_yaku_";
  return Joined({Numbered(effect, 10, 10),
                 Numbered(effect, 12, 25),
                 Numbered(effect, 27, 32),
                 Numbered(effect, 35, 44),
                 {"logos/cutin_start", "logos/cutin_revolution", "logos/cutin_counter_revolution",
                  "logos/cutin_fall"}});
}

Names FinishLogos() { return Numbered("logos/finish_", 0, 4); }

QImage Render(const std::string& name, int pixelsPerUnit = kPixelsPerUnit) {
  QSvgRenderer svg(QString::fromStdString(":/pictures/" + name + ".svg"));
  QImage image(svg.defaultSize() * pixelsPerUnit, QImage::Format_ARGB32);
  // A new `QImage` holds undefined pixels, which the alpha checks would otherwise read.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  svg.render(&painter);
  return image;
}

bool TouchesEdge(const QImage& image) {
  // Faint pixels from smoothed outlines do not count as paint.
  const auto isPainted = [&](int x, int y) { return qAlpha(image.pixel(x, y)) > 128; };
  for (int x = 0; x < image.width(); ++x) {
    if (isPainted(x, 0) || isPainted(x, image.height() - 1)) return true;
  }
  for (int y = 0; y < image.height(); ++y) {
    if (isPainted(0, y) || isPainted(image.width() - 1, y)) return true;
  }
  return false;
}

// Counts the patches of black or of red ink in a part of the card, given in units.
int CountPips(const QImage& face, const QRect& part, bool red) {
  const auto isInk = [&](QPoint at) {
    const QRgb color = face.pixel(at);
    // White paper fails on its green value. Of the dark colours left, a red value above 150 makes
    // red ink and a lower one black.
    return qAlpha(color) == 255 && qGreen(color) < 60 && (qRed(color) > 150) == red;
  };
  // For example, {16, 7, 32, 76} in units becomes {64, 28, 128, 304} in pixels.
  const QRect middle(part.topLeft() * kPixelsPerUnit, part.size() * kPixelsPerUnit);
  QImage seen(face.size(), QImage::Format_Alpha8);
  seen.fill(0);
  // Returns the size of the patch around `start`, or 0 if that was already visited, so that no
  // patch counts twice. The open points sit in a vector, as recursion could go as deep as a patch
  // has pixels.
  const auto flood = [&](QPoint start) {
    int area = 0;
    for (std::vector open{start}; !open.empty();) {
      const QPoint at = open.back();
      open.pop_back();
      if (!middle.contains(at) || seen.scanLine(at.y())[at.x()] || !isInk(at)) continue;
      seen.scanLine(at.y())[at.x()] = 1;
      ++area;
      for (const QPoint step : {QPoint(1, 0), {-1, 0}, {0, 1}, {0, -1}}) open.push_back(at + step);
    }
    return area;
  };
  // 64 pixels, or four square units; smaller specks are not pips.
  constexpr int kSmallestPip = 4 * kPixelsPerUnit * kPixelsPerUnit;
  int pips = 0;
  // One start per unit is enough, since any block of ink 4 by 4 pixels in size contains one.
  for (int y = middle.top(); y <= middle.bottom(); y += kPixelsPerUnit) {
    for (int x = middle.left(); x <= middle.right(); x += kPixelsPerUnit) {
      pips += flood({x, y}) > kSmallestPip;
    }
  }
  return pips;
}

class ContactSheet {
 public:
  // Appends to the rows already there. A cell narrower than its picture makes neighbours overlap,
  // as in a hand.
  void Add(const Names& names, Vec2 size, Vec2 cellSize) const {
    for (const std::string& name : names) {
      const ui::View cell = view_.Template("cell").Instantiate(view_.Child("rows"));
      cell.SetSize(cellSize);
      cell.Image("picture").SetSize(size);
      cell.Image("picture").SetPicture(name);
    }
  }

 private:
  ui::Screen view_{"tests/art/ContactSheet.qml"};
};

class CardsAndLogos : public testing::Test {
 protected:
  Driver app{{.boot = [] {}}};
};

TEST_F(CardsAndLogos, EveryPictureLoadsAndNoneIsCutOff) {
  for (const std::string& name :
       Joined({Deck(0), Deck(1), CutIns(), FinishLogos(), {"logos/title", "app_icon"}})) {
    // Stops at a missing picture, because the pixel reads below need a real image.
    ASSERT_TRUE(ui::Image::Exists(name)) << name;
    const QImage image = Render(name, name.starts_with("cards/") ? kPixelsPerUnit : 1);
    // A blank picture would pass the edge check, so the centre has to be painted.
    EXPECT_GT(qAlpha(image.pixel(image.rect().center())), 0) << name;
    EXPECT_FALSE(TouchesEdge(image)) << name;
  }
}

// No view spells these names out, and some appear only under rare rules.
TEST_F(CardsAndLogos, TheMarksThatTheTablePicksAsItPlaysExist) {
  for (const std::string& name : Joined({Numbered("table/suit_on_", 0, 3),
                                         Numbered("table/suit_off_", 0, 3),
                                         Numbered("avatars/cpu_", 0, 2),
                                         Numbered("icons/speed_", 0, 2),
                                         {"table/status_revolution", "table/status_eleven_back",
                                          "table/status_eleven_back_powerful", "table/status_omen",
                                          "table/status_down_number"}})) {
    EXPECT_TRUE(ui::Image::Exists(name)) << name;
  }
}

TEST_F(CardsAndLogos, AFaceShowsThePipsOfItsCardIdInTheColourOfItsSuit) {
  // Leaves out the indexes at the sides, whose own ink would be counted as pips.
  constexpr QRect kBetweenIndexes[kDesigns] = {{16, 7, 32, 76}, {18, 7, 39, 76}};
  for (int design = 0; design < kDesigns; ++design) {
    for (int id = 0; const std::string& name : Faces(design)) {
      const int number = CardUtil::GetNum(id);
      // The suit changes with each id, and remainders 2 and 3 are red: id 6 is red, id 5 black.
      // The increment comes after `GetNum` has read the id and before the `continue`, so skipped
      // faces are counted too.
      const bool red = id++ % 4 >= 2;
      if (number < 2 || number > 10) continue;
      EXPECT_EQ(CountPips(Render(name), kBetweenIndexes[design], red), number) << name;
    }
  }
}

TEST_F(CardsAndLogos, TheCornerThatShowsInAHandTellsEveryFaceFromTheOthers) {
  const QRect corner(0, 0, kStripWidth * kPixelsPerUnit, 30 * kPixelsPerUnit);
  for (int design = 0; design < kDesigns; ++design) {
    std::set<std::string> corners;
    for (const std::string& name : Faces(design)) {
      const QImage image = Render(name).copy(corner);
      // Compares the raw pixels, 56 by 120 at four bytes each; `second` is false if an earlier
      // face had the same corner.
      EXPECT_TRUE(corners.emplace(image.bits(), image.bits() + image.sizeInBytes()).second) << name;
    }
  }
}

// The weights add up to 1, so white gives 255 and black 0.
double Brightness(QRgb color) {
  return 0.2126 * qRed(color) + 0.7152 * qGreen(color) + 0.0722 * qBlue(color);
}

// A card that cannot be played reads as dimmed at a glance, on a white face as on a cream one: the
// paper, the light part of the face that the eye reads first, keeps at most half its brightness.
TEST_F(CardsAndLogos, ACoverAtLeastHalvesTheBrightnessOfTheFace) {
  constexpr double kLight = 128;
  for (int design = 0; design < kDesigns; ++design) {
    const QImage cover = Render(fmt::format("cards/{}/cover", design));
    for (const std::string& name : Faces(design)) {
      const QImage open = Render(name);
      QImage covered = open;
      // The temporary painter ends with this statement, which leaves `covered` free to be read.
      // Painting detaches it from `open`, which keeps its pixels.
      QPainter(&covered).drawImage(0, 0, cover);
      double before = 0, after = 0;
      for (int y = 0; y < open.height(); ++y) {
        for (int x = 0; x < open.width(); ++x) {
          const QRgb color = open.pixel(x, y);
          // The uncovered face decides which pixels count, so both sums cover the same ones and
          // comparing them compares the averages.
          if (qAlpha(color) < 255 || Brightness(color) < kLight) continue;
          before += Brightness(color);
          after += Brightness(covered.pixel(x, y));
        }
      }
      EXPECT_LE(after, before / 2) << name;
    }
  }
}

// The outlines that a picture draws, each as its path data.
std::set<std::string> Outlines(const std::string& name) {
  QFile file(QString::fromStdString(":/pictures/" + name + ".svg"));
  EXPECT_TRUE(file.open(QFile::ReadOnly)) << name;
  // The leading space keeps the end of an `id="..."` attribute from matching.
  static const QRegularExpression kPath(R"re( d="([^"]+)")re");
  std::set<std::string> outlines;
  for (const auto& match : kPath.globalMatch(QString::fromUtf8(file.readAll()))) {
    outlines.insert(match.captured(1).toStdString());
  }
  return outlines;
}

// A cut-in is the same whatever was bound; the bind panel beside the field names the suits.
TEST_F(CardsAndLogos, NoBindsCutInShowsASuit) {
  std::set<std::string> suits;
  // Four ids in a row cover all four suits.
  for (int threeOfEachSuit = 0; threeOfEachSuit < 4; ++threeOfEachSuit) {
    suits.merge(Outlines(fmt::format("cards/0/face_{}", threeOfEachSuit)));
  }
  for (int bind = 13; bind <= 17; ++bind) {
    const std::string name = fmt::format("logos/logo_yaku_{}", bind);
    // Outlines match only if their path data are the same text.
    for (const std::string& outline : Outlines(name)) EXPECT_FALSE(suits.contains(outline)) << name;
  }
}

TEST_F(CardsAndLogos, Gallery) {
  for (int design = 0; design < kDesigns; ++design) {
    // Each sheet closes at the end of its scope, before the next one opens.
    const ContactSheet sheet;
    sheet.Add(Deck(design), {62, 87}, {63, 88});
    app.Screenshot(fmt::format("art_deck_{}", design));
  }
  {
    const ContactSheet sheet;
    sheet.Add(CutIns(), {144, 64}, {147, 66});
    app.Screenshot("art_cut_ins");
  }
  const ContactSheet sheet;
  sheet.Add({"logos/title"}, {440, 200}, {440, 204});
  sheet.Add(FinishLogos(), {120, 60}, {147, 70});
  sheet.Add({"app_icon"}, {120, 60}, {147, 70});
  for (int design = 0; design < kDesigns; ++design) {
    const Names faces = Faces(design);
    // Two hands of 27 cards each: 26 show only their strip, and the last lies fully open. With
    // these cells a row is 26 * 14 + 76 = 440 wide, like the title's.
    for (const auto hand : {faces.begin(), faces.begin() + kFaces / 2}) {
      const auto last = hand + kFaces / 2 - 1;
      sheet.Add({hand, last}, {64, 90}, {kStripWidth, 100});
      sheet.Add({*last}, {64, 90}, {76, 100});
    }
  }
  app.Screenshot("art_logos_and_hands");
}

}  // namespace
}  // namespace diraraz
