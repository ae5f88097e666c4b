/*
 * Turns template files or JSON text into descriptions, and descriptions into objects. `Load` and
 * `Parse` store an expanded description that copies of a `Template` share and cannot change;
 * `Build` makes a new tree from it each time, and `Spawn` hands that tree to a parent.
 */
#include "engine/scene/template.h"

#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"

namespace engine {

Template Template::Load(const std::string& path) {
  Template loaded;
  // A missing file gives an empty template without a log entry; only a broken one is logged below.
  if (!Resources::Find("templates", path, {".json"})) return loaded;
  try {
    loaded._description = Description::OfTemplate(path);
    loaded._path = path;
  } catch (const DataError& error) {
    Log::Error(error.what());
  }
  return loaded;
}

std::vector<Template> Template::LoadFolder(const std::string& folder) {
  std::vector<Template> all;
  for (const std::string& path : Resources::List("templates", folder)) {
    if (Template loaded = Load(path)) all.push_back(std::move(loaded));
  }
  return all;
}

Template Template::Parse(std::string_view json_text, const std::string& path) {
  Template parsed;
  parsed._description = std::make_shared<const Json>(Description::Expand(ParseJson(json_text)));
  parsed._path = path;
  return parsed;
}

std::string Template::Name() const { return _description ? _description->value("name", "") : ""; }

SceneObject& Template::Spawn(Ref<SceneObject> parent, const SceneObject::Prepare& prepare) const {
  // `Build` finishes before `Adopt` starts, so a `DataError` leaves the parent untouched.
  return Scenes::OrActiveTop(parent).Adopt(Build(), prepare);
}

std::unique_ptr<SceneObject> Template::Build() const {
  if (!_description) throw DataError("the template is missing");
  try {
    return Description::Build(*_description);
  } catch (const DataError& error) {
    throw DataError(fmt::format("templates/{}.json: {}", _path, error.what()));
  }
}

}  // namespace engine
