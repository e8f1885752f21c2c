/*
 * Describes the app and the machine from fixed texts, Qt's system information and two ids kept in
 * the profile's data files.
 */
#include "platform/os/device.h"

#include <QSysInfo>
#include <QUuid>

#include "platform/os/files.h"
#include "platform/os/profile.h"
#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

// A new UUID is made on each call, but gives way to the file's text if that is 36 characters long
// too. When it cannot be saved, it is still returned.
std::string KeptId(std::string_view fileName) {
  return KeepInPrivateFile(Profile::DataFile(fileName),
                           QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
}

struct Ids {
  std::string unique = KeptId("device-id");
  std::string advertising = KeptId("advertising-id");
};

}  // namespace

std::string Device::AppName() { return "ポルタリオ"; }

std::string Device::AppVersion() { return DIRARAZ_VERSION; }

std::string Device::Model() {
  return "Linux PC (" + QSysInfo::currentCpuArchitecture().toStdString() + ")";
}

std::string Device::OperatingSystem() { return QSysInfo::prettyProductName().toStdString(); }

// The app speaks one language, whatever the desktop does.
std::string Device::Language() { return "Japanese"; }

std::string Device::UniqueId() { return AppState<Ids>().unique; }

std::string Device::AdvertisingId() { return AppState<Ids>().advertising; }

}  // namespace diraraz
