#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// The description of a tree of objects, from "templates/"; docs/content.md has the format. As a
/// field it is written as its resource name.
class Template {
 public:
  Template() = default;
  /// Empty when there is none of that name, or when it is broken, which is logged.
  static Template Load(const std::string& path);
  /// Every template in the folder and below it.
  static std::vector<Template> LoadFolder(const std::string& folder);
  /// From a text in place of a file. Throws `DataError`.
  static Template Parse(std::string_view json_text, const std::string& path = "inline");

  explicit operator bool() const { return _description != nullptr; }
  const std::string& Path() const { return _path; }
  /// The name of the objects made from it: the file's, unless it states another.
  std::string Name() const;

  /// Makes the objects, as the last child of `parent` or, without one, in the active scene.
  /// Throws `DataError`, naming file and object, for an unknown type, field, operation or resource.
  SceneObject& Spawn(Ref<SceneObject> parent = {}, const SceneObject::Prepare& prepare = {}) const;
  /// The objects outside every scene, to look at: their fields are set, but nothing is created.
  std::unique_ptr<SceneObject> Build() const;

 private:
  std::string _path;
  std::shared_ptr<const Json> _description;
};

template <>
struct Codec<Template> : ResourceCodec<Template, "template"> {};

}  // namespace engine
