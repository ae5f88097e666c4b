/*
 * Spawns the managers from their templates and sets up further apps in the test's device folder.
 * Nothing here calls CreateManagers, so a test can first change options or install the holder
 * whose shared folder it needs, and then spawn the managers.
 */
#pragma once

#include "core/files/android_file_manager.h"
#include "core/files/file_manager.h"
#include "core/keys/android_keycain_manager.h"
#include "core/media/remote_textures_manager.h"
#include "core/native/device_settings.h"
#include "device/linux/open.h"
#include "support/engine_test.h"
#include "support/fixtures.h"

namespace KivoCore {

/// The file, key and picture managers, without the rest of the app.
class StoresTest : public support::EngineTest {
 protected:
  static constexpr const char* kSibling = "com.example.kivo.sibling";

  // FileManager comes first and RemoteTexturesManager last, with the Android managers between them
  // on that platform alone. The frames at the end let the spawned objects start.
  void CreateManagers() {
    Create("FileManager");
    if (options.platform == "android") {
      Create("AndroidKivoGamesOnDeviceGetter");
      Create("AndroidFileManager");
      Create("AndroidKeycainManager");
    }
    Create("RemoteTexturesManager");
    game->Frames();
  }

  // Signs with the maker's signature from the settings, so the app counts as one of the maker's
  // own.
  device::Device Install(const std::string& package,
                         device::Platform platform = device::Platform::Android) {
    return device::OpenLinuxDevice({.folder = options.device,
                                    .platform = platform,
                                    .package = package,
                                    .signature = DeviceSettings::Load().makerSignature});
  }

  /// Gives its shared folder.
  std::filesystem::path InstallHolder() {
    auto shared = Install(kSibling).system->App().files_folder / "SharedFiles";
    // Writing a file also creates the folder around it.
    engine::Files::Write(shared / "exists.txt", "");
    return shared;
  }

  static FileManager& Files() { return *FileManager::instance; }

 private:
  static void Create(const std::string& name) {
    engine::Template::Load("KivoCore/Managers/" + name).Spawn();
  }
};

}  // namespace KivoCore
