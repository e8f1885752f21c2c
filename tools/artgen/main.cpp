// Draws the card designs and the logos as SVG files. The build runs it and embeds what it writes.
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <fmt/core.h>

#include "deck.h"
#include "logos.h"

namespace diraraz::art {
namespace {

Pictures DrawAll() {
  Pictures pictures;
  AddDeck(pictures, "cards/0", kClassicDeck);
  AddDeck(pictures, "cards/1", kJapaneseDeck);
  AddCutIns(pictures);
  AddFinishLogos(pictures);
  AddTitleLogo(pictures);
  AddStamps(pictures);
  return pictures;
}

void Write(const QString& path, const std::string& text) {
  QFile file(path);
  const bool written = QDir().mkpath(QFileInfo(path).path()) && file.open(QFile::WriteOnly) &&
                       file.write(text.data(), std::ssize(text)) == std::ssize(text) &&
                       file.flush();
  if (!written) throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace
}  // namespace diraraz::art

int main(int argc, char** argv) try {
  if (argc != 2) throw std::runtime_error("usage: artgen FOLDER");
  const QDir folder(QFile::decodeName(argv[1]));

  // Fonts need an application object, and a build has neither a display nor a login.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir runtimeFolder;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
  const QGuiApplication application(argc, argv);

  for (const auto& [name, svg] : diraraz::art::DrawAll()) {
    diraraz::art::Write(folder.filePath(QString::fromStdString(name + ".svg")), svg.Text());
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "artgen: {}\n", error.what());
  return 1;
}
