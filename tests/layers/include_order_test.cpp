/*
 * Runs FindLayerFaults over the real sources and over small trees written to a temporary folder.
 * The first test wants no fault at all and lists the offenders when there are some. The other two
 * plant allowed and forbidden lines side by side and compare the complete, ordered result, so a
 * missed fault and a false alarm both fail.
 */
#include "layers/include_order.h"

#include <fstream>

#include <gmock/gmock.h>

#include "base/text.h"
#include "support/temp_folder.h"

namespace diraraz {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LayerFault and outside the unnamed one; failures then print a fault as readable text.
void PrintTo(const LayerFault& fault, std::ostream* out) { *out << ToString(fault); }

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// The sources and their order as the build declares them.
TEST(Layers, EveryIncludeOfTheSourcesRunsDown) {
  const auto faults = FindLayerFaults(DIRARAZ_SOURCES, Split(DIRARAZ_LAYERS, ","));
  std::string listed;
  for (const LayerFault& fault : faults) listed += "src/" + ToString(fault) + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " against the order " << DIRARAZ_LAYERS << ":\n"
                              << listed;
}

TEST(Layers, AnIncludeAboveItsLayerIsNamedWithItsFileAndLine) {
  const TempFolder root;
  const auto write = [&root](const std::string& file, const std::string& text) {
    // An ofstream creates no folders, so they are made first. The temporary stream closes at the
    // end of its statement, which puts the text on disk before the scan.
    fs::create_directories((fs::path(root.Path()) / file).parent_path());
    std::ofstream(fs::path(root.Path()) / file) << text;
  };
  // The fourth line has blanks on both sides of the '#' and must still be recognised.
  write("low/a.h",
        "#pragma once\n#include <vector>\n#include \"low/b.h\"\n  #  include \"high/c.h\"\n");
  // A header named without its folder is a fault even when it lies beside the file, since its
  // first folder reads as "b.h".
  write("low/b.cpp", "#include \"b.h\"\n");
  write("low/notes.txt", "#include \"top/d.h\"\n");
  write("high/c.h", "#include \"low/a.h\"\n#include \"high/c.h\"\n");
  write("high/deep/c.cpp", "// #include \"top/d.h\"\n\n#include \"top/d.h\"\n");
  write("top/d.h", "#include \"high/c.h\"\n");
  write("stray/e.cpp", "#include \"low/a.h\"\n");
  write("main.cpp", "#include \"top/d.h\"\n");

  // ElementsAre also proves the silence of the rest: the text file, the commented include, the
  // include within its own layer and main.cpp at the root.
  EXPECT_THAT(FindLayerFaults(root.Path(), {"low", "high", "top"}),
              ElementsAre(LayerFault{"high/deep/c.cpp", 3, "includes \"top/d.h\", above high"},
                          LayerFault{"low/a.h", 4, "includes \"high/c.h\", above low"},
                          LayerFault{"low/b.cpp", 1, "includes \"b.h\", which names no layer"},
                          LayerFault{"stray/e.cpp", 0, "lies in stray, which is no layer"}));
  EXPECT_EQ(ToString({"low/a.h", 4, "includes \"high/c.h\", above low"}),
            "low/a.h:4: includes \"high/c.h\", above low");
  EXPECT_EQ(ToString({"stray/e.cpp", 0, "lies in stray, which is no layer"}),
            "stray/e.cpp: lies in stray, which is no layer");
}

// A view imports folders by their paths from its own, and the layers' modules by name.
TEST(Layers, AQmlImportAboveItsLayerIsNamedWithItsFileAndLine) {
  const TempFolder root;
  const auto write = [&root](const std::string& file, const std::string& text) {
    fs::create_directories((fs::path(root.Path()) / file).parent_path());
    std::ofstream(fs::path(root.Path()) / file) << text;
  };
  write("low/effects/Glow.qml", "import QtQuick\nItem {}\n");
  // Seventh and eighth are the lines at fault; the commented import before them and the quoted one
  // inside the property after them must not count.
  write("high/friend/PopUp.qml",
        "import QtQuick\nimport QtQuick.Templates as T\nimport Diraraz.Low 1.0\n"
        "import \"../../low/effects\"\nimport \"..\"\n// import \"../../top/effects\"\n"
        "  import   \"../../top/effects\" as Effects\nimport Diraraz.Top\n"
        "Item { property string importance: \"import \\\"../../top\\\"\" }\n");
  write("high/Row.qml", "import \"../../outside\"\nimport \"..\"\nimport Diraraz.Stray\n");
  write("low/Card.qml", "import \"effects\"\nimport \"qrc:/views/top\"\nimportant: 1\n");

  // Row.qml precedes the friend folder because the paths sort by character code, capitals first.
  EXPECT_THAT(
      FindLayerFaults(root.Path(), {"low", "high", "top"}),
      ElementsAre(
          LayerFault{"high/Row.qml", 1, "imports \"../../outside\", which names no layer"},
          LayerFault{"high/Row.qml", 2, "imports \"..\", which names no layer"},
          LayerFault{"high/Row.qml", 3, "imports Diraraz.Stray, which names no layer"},
          LayerFault{"high/friend/PopUp.qml", 7, "imports \"../../top/effects\", above high"},
          LayerFault{"high/friend/PopUp.qml", 8, "imports Diraraz.Top, above high"},
          LayerFault{"low/Card.qml", 2, "imports \"qrc:/views/top\", which names no layer"}));
}

}  // namespace
}  // namespace diraraz
