/*
 * Looks up a figure by name and returns it as SVG in the colours asked for. The sheets are read on
 * first use into a table that lasts for the whole run. Expand inlines the figures that a figure
 * uses, and FigureMarkup then fills in the colours, so nested figures get the same inks.
 */
#include "figures.h"

#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <absl/strings/str_replace.h>
#include <fmt/core.h>

namespace diraraz::art {
namespace {

QHash<QString, QString> ReadSheets() {
  const QRegularExpression symbol(R"re(<symbol id="(\w+)">(.*?)</symbol>)re");
  const QRegularExpression mirror("<mirror>(.*?)</mirror>");
  const QRegularExpression comment("<!--.*?-->");

  QHash<QString, QString> figures;
  for (const QFileInfo& sheet : QDir(FIGURE_FOLDER).entryInfoList({"*.svg"})) {
    QFile file(sheet.filePath());
    if (!file.open(QFile::ReadOnly)) {
      throw std::runtime_error("cannot read " + sheet.filePath().toStdString());
    }
    // Folds line breaks into spaces. The patterns need this, as a dot does not match a line break
    // by default.
    QString text = QString::fromUtf8(file.readAll()).simplified();
    // Comments go first, so a symbol inside one is not picked up.
    text.remove(comment).replace(mirror, R"re(\1<g transform="scale(-1 1)">\1</g>)re");
    for (const auto& match : symbol.globalMatch(text)) {
      // If two symbols share a name, the one read later wins.
      figures[match.captured(1)] = match.captured(2);
    }
  }
  return figures;
}

QString Expand(const QString& name) {
  static const QHash<QString, QString> kFigures = ReadSheets();
  static const QRegularExpression kUse(R"re(<use href="#(\w+)"([^>]*)/>)re");
  if (!kFigures.contains(name)) throw std::runtime_error("no figure " + name.toStdString());

  QString markup = kFigures[name];
  // Searches afresh after each replacement, since the text has shifted. It ends because the
  // inserted markup is already expanded; figures must therefore not use each other in a circle.
  for (auto use = kUse.match(markup); use.hasMatch(); use = kUse.match(markup)) {
    markup.replace(use.capturedStart(), use.capturedLength(),
                   "<g" + use.captured(2) + ">" + Expand(use.captured(1)) + "</g>");
  }
  return markup;
}

}  // namespace

std::string FigureMarkup(std::string_view name, const Inks& inks) {
  const std::string body =
      absl::StrReplaceAll(Expand(QString::fromUtf8(name)).toStdString(),
                          {{"$main", inks.main}, {"$accent", inks.accent}, {"$line", inks.line}});
  // The group's fill and stroke are inherited by shapes that set none.
  return fmt::format(R"(<g fill="{}" stroke="{}" stroke-width="{}">{}</g>)", inks.main, inks.line,
                     inks.lineWidth, body);
}

}  // namespace diraraz::art
