#include <set>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include "economy/stamps/stamp_effect.h"
#include "support/driver.h"

namespace diraraz {
namespace {

QImage Render(const std::string& name) {
  constexpr int kSide = 60;
  QSvgRenderer svg(QString::fromStdString(":/pictures/" + name + ".svg"));
  QImage image(kSide, kSide, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  svg.render(&painter);
  return image;
}

class StampPictures : public testing::Test {
 protected:
  Driver app{{.boot = [] {}}};
};

// A stamp without a picture would silently drop out of the palette and the shop.
TEST_F(StampPictures, EveryStampHasAPictureOfItsOwn) {
  std::set<std::string> looks;
  for (int id = 1; id <= StampEffect::kCount; ++id) {
    ASSERT_TRUE(StampEffect::Exists(id)) << id;
    const QImage image = Render(StampEffect::FigureOf(id));
    EXPECT_GT(qAlpha(image.pixel(image.rect().center())), 0) << id;
    EXPECT_TRUE(
        looks.emplace(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()).second)
        << id;
  }
  for (const int id : {0, -1, StampEffect::kCount + 1}) EXPECT_FALSE(StampEffect::Exists(id));
  EXPECT_TRUE(ui::Image::Exists("stamps/button"));
  EXPECT_TRUE(ui::Image::Exists("stamps/button_sleep"));
}

// Each way of moving changes the figure's pose as the clip runs, and the word stays put.
TEST_F(StampPictures, EveryStampKeepsMoving) {
  const ui::Screen sheet("tests/economy/StampsSheet.qml");
  std::set<StampEffect::Motion> seen;
  for (int id = 1; id <= StampEffect::kCount; ++id) {
    if (!seen.insert(StampEffect::MotionOf(id)).second) continue;
    const ui::View stamp = sheet.Template("cell").Instantiate(sheet.Child("cells"));
    ASSERT_TRUE(StampEffect::SetUp(stamp, id));
    const ui::Node figure = stamp.Child("figure");
    // Where its middle is on screen, how large it is and how it is turned.
    const auto pose = [&] {
      return std::tuple(figure.CanvasPosition().y, figure.GetFloat("scale"),
                        figure.GetFloat("rotation"));
    };
    std::set<std::tuple<float, float, float>> poses;
    for (int frame = 0; frame < 8; ++frame) {
      poses.insert(pose());
      app.Step(3);
    }
    EXPECT_GE(poses.size(), 4u) << id;
    EXPECT_EQ(stamp.Child("word").GetFloat("rotation"), 0) << id;
  }
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(StampPictures, Gallery) {
  const ui::Screen sheet("tests/economy/StampsSheet.qml");
  for (int id = 1; id <= StampEffect::kCount; ++id) {
    EXPECT_TRUE(StampEffect::SetUp(sheet.Template("cell").Instantiate(sheet.Child("cells")), id));
  }
  app.Step(10);
  app.Screenshot("stamps_all");
}

}  // namespace
}  // namespace diraraz
