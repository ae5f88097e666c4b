#include "core/utils/loading.h"
#include "core/utils/platform.h"
#include "core/utils/screen_shape.h"
#include "engine/scene/template.h"

namespace KivoCore::ForParents {

/// Puts the parents area's content for the screen's shape and the platform into the scene.
class ForParentsContentSpawner : public engine::Component {
  static const char* Shape() {
    if (Utils::IsLandscape()) return "Landscape";
    return Utils::GetScreenType() == ScreenType::PortraitTablet ? "Portrait_IPad" : "Portrait";
  }

  void OnCreate() override {
    const std::string path = fmt::format("KivoCore/ForParents/ForParents_{}{}", Shape(),
                                         Utils::IsAndroidBuild() ? "_Android" : "");
    if (const auto content = Utils::LoadFromResources<engine::Template>(path)) content.Spawn();
  }
};

namespace {
const engine::ComponentType<ForParentsContentSpawner> kType;
}

}  // namespace KivoCore::ForParents
