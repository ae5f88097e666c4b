#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A loaded scene, which owns its objects.
class Scene : public Referable {
 public:
  Scene(std::string name, int build_index, std::unique_ptr<SceneObject> top);

  const std::string& Name() const { return _top->name; }
  /// Its place in the list of "settings/engine.json"; -1 when it is not listed.
  int BuildIndex() const { return _build_index; }
  /// The unseen parent of its top objects.
  SceneObject& Top() const { return *_top; }
  /// Creates the components of its objects.
  void Open();

 private:
  int _build_index;
  std::unique_ptr<SceneObject> _top;
};

/// Follows a load or an unload, which happens at the start of the next frame.
class SceneRequest {
 public:
  bool Done() const { return *_done; }
  float Progress() const { return Done() ? 1 : 0; }
  void Finish() const { *_done = true; }

 private:
  std::shared_ptr<bool> _done = std::make_shared<bool>(false);
};

namespace Scenes {

/// `Replace` unloads every scene first and makes the new one active.
enum class Mode { Replace, OnTop };

/// A scene that is missing or broken is logged and changes nothing; its request still ends.
SceneRequest Load(const std::string& name, Mode mode = Mode::Replace);
SceneRequest Load(int build_index, Mode mode = Mode::Replace);
SceneRequest Unload(const std::string& name);

/// In load order.
std::vector<Ref<Scene>> Loaded();
/// Where new objects go. Before the first load it is an empty scene without a name.
Scene& Active();
/// The object itself or, when there is none, the top of the active scene.
SceneObject& OrActiveTop(const Ref<SceneObject>& object);
/// The objects that are kept across loads.
Scene& Kept();
/// The top of every loaded scene, then of the kept objects.
std::vector<SceneObject*> Tops();
/// The first active object of that name, at any depth.
Ref<SceneObject> FindObject(std::string_view name);

/// After the scene's components were created, before their first frame.
Event<Scene&, Mode>& OnLoaded();
/// With the scene's name.
Event<const std::string&>& OnUnloaded();
/// With the new active scene, before `OnLoaded`.
Event<Scene&>& OnActiveChanged();

/// At the start of the next frame, calls a declared operation of the named object with the text.
void Send(std::string object_name, std::string operation, std::string text);

/// The objects of a scene file outside every scene. Throws `DataError`.
std::unique_ptr<SceneObject> Build(const std::string& name);

// The frame loop's side.
void SetBuildOrder(std::vector<std::string> names);
void DeliverMessages();
void CarryOutRequests();
void DestroyAll();

}  // namespace Scenes
}  // namespace engine
