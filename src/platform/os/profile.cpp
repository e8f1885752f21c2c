/*
 * Resolves the data and config folders, keeps them in per-run state, and joins file names to them
 * on request. Taking a profile makes the data folder and tries to lock it; the descriptor stays in
 * that state, whose destructor closes it and so ends the lock.
 */
#include "platform/os/profile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

#include <QStandardPaths>

#include "base/log.h"
#include "platform/os/startup_error.h"
#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

namespace fs = std::filesystem;

struct Folders {
  ~Folders() {
    if (lock >= 0) close(lock);
  }

  fs::path data;
  fs::path config;
  int lock = -1;
};

fs::path XdgFolder(QStandardPaths::StandardLocation kind) {
  return fs::path(QStandardPaths::writableLocation(kind).toStdString()) / "diraraz";
}

void MakePrivateFolder(const fs::path& folder) {
  std::error_code failure;
  // True only when it made the folder, so one that already exists keeps its permissions.
  if (fs::create_directories(folder, failure)) {
    fs::permissions(folder, fs::perms::owner_all, failure);
  }
  if (failure) LogError("Cannot make the folder {}: {}", folder.string(), failure.message());
}

std::string FileIn(const fs::path& folder, std::string_view name) {
  return folder.empty() ? "" : (folder / name).string();
}

}  // namespace

void Profile::Take(const std::string& folder) {
  Folders& folders = AppState<Folders>();
  const bool useXdg = folder.empty();
  folders.data = useXdg ? XdgFolder(QStandardPaths::GenericDataLocation) : fs::path(folder);
  folders.config = useXdg ? XdgFolder(QStandardPaths::GenericConfigLocation) : fs::path(folder);
  MakePrivateFolder(folders.data);

  // A lock on the folder itself needs no right to write, and ends with the process however it dies.
  const int lock = open(folders.data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Only a lock held elsewhere stops the start. After any other failure to open or lock the folder
  // the run goes on without a lock.
  if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // Not yet stored in the state, so its destructor would not close this one.
    close(lock);
    throw StartupError("another copy of the app is using the profile in " + folders.data.string());
  }
  folders.lock = lock;
}

std::string Profile::DataFile(std::string_view name) {
  return FileIn(AppState<Folders>().data, name);
}

std::string Profile::SettingsFile() { return FileIn(AppState<Folders>().config, "settings.ini"); }

}  // namespace diraraz
