/*
 * Reads whole files and saves them through `QSaveFile`, which replaces the old file on commit, so
 * a failed write leaves that as it was. A failed read returns nothing, and a failed save is
 * logged.
 */
#include "platform/os/files.h"

#include <QFile>
#include <QSaveFile>

#include "base/log.h"

namespace diraraz {
namespace {

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QFile::ReadOnly)) return std::nullopt;
  return file.readAll().toStdString();
}

void TouchPrivateFile(const std::string& path) {
  // `NewOnly` fails on a file that exists, so its content and permissions stay.
  QFile(QString::fromStdString(path)).open(QFile::NewOnly, kOwnerOnly);
}

void WritePrivateFile(const std::string& path, const std::string& content) {
  if (path.empty()) return;

  // The new file takes over the permissions of the one that it replaces.
  TouchPrivateFile(path);
  QSaveFile file(QString::fromStdString(path));
  const bool saved = file.open(QFile::WriteOnly) &&
                     file.write(QByteArray::fromStdString(content)) >= 0 && file.commit();
  if (!saved) LogError("Cannot write {}: {}", path, file.errorString().toStdString());
}

std::string KeepInPrivateFile(const std::string& path, std::string fresh) {
  if (path.empty()) return fresh;
  // A file of another length, such as the empty one left when a first write failed, is replaced.
  if (const auto kept = ReadFile(path); kept && kept->size() == fresh.size()) return *kept;
  WritePrivateFile(path, fresh);
  return fresh;
}

}  // namespace diraraz
