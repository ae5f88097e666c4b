#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"

/// Objects as JSON; docs/content.md has the format. Everything here throws `DataError`.
namespace engine::Description {

/// The same object with every template and override worked in.
Json Expand(const Json& object);
/// The expanded template of that name, read once.
std::shared_ptr<const Json> OfTemplate(const std::string& path);
/// Builds an expanded description outside every scene.
std::unique_ptr<SceneObject> Build(const Json& expanded);

}  // namespace engine::Description
