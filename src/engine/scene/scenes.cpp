/*
 * Keeps the loaded scenes and carries out loads, unloads and messages. `Load`, `Unload` and `Send`
 * only queue closures in the shared `State`; `CarryOutRequests` and `DeliverMessages` run them
 * later, so no scene is torn down beneath the code that asked for it. The first entry of `loaded`
 * is the active scene, and `nameless` takes its place while the list is empty. `kept` stands
 * apart: `UnloadAll` passes over it and `DestroyAll` winds it up last.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <functional>

#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/scene/description.h"
#include "engine/scene/lifecycle.h"

namespace engine {

Scene::Scene(std::string name, int build_index, std::unique_ptr<SceneObject> top)
    : _build_index(build_index), _top(std::move(top)) {
  _top->name = std::move(name);
  _top->_is_scene_top = true;
}

void Scene::Open() { _top->RefreshActivity(); }

namespace Scenes {
namespace {

std::unique_ptr<Scene> OpenEmptyScene() {
  auto scene = std::make_unique<Scene>("", -1, std::make_unique<SceneObject>(""));
  scene->Open();
  return scene;
}

struct State : Service {
  std::vector<std::string> build_order;
  std::vector<std::unique_ptr<Scene>> loaded;
  // This and `kept` exist from the start and are only replaced by fresh empty scenes, so `Active`
  // and `Kept` dereference them unchecked.
  std::unique_ptr<Scene> nameless = OpenEmptyScene();
  std::unique_ptr<Scene> kept = OpenEmptyScene();
  std::vector<std::function<void()>> requests, messages;
  Event<Scene&, Mode> on_loaded;
  Event<const std::string&> on_unloaded;
  Event<Scene&> on_active_changed;
};

void UnloadAt(size_t index) {
  State& state = Use<State>();
  // A copy, because `Name` refers to a string inside the top object, which the erase destroys
  // before the event is raised.
  const std::string name = state.loaded[index]->Name();
  Lifecycle::WindUp(state.loaded[index]->Top());
  state.loaded.erase(state.loaded.begin() + static_cast<ptrdiff_t>(index));
  state.on_unloaded.Raise(name);
}

// Goes from the back, so the active scene is unloaded last. The nameless scene is emptied too,
// which removes objects made before the first load.
void UnloadAll() {
  State& state = Use<State>();
  while (!state.loaded.empty()) UnloadAt(state.loaded.size() - 1);
  Lifecycle::WindUp(state.nameless->Top());
  state.nameless = OpenEmptyScene();
}

void LoadNow(const std::string& name, Mode mode) {
  State& state = Use<State>();
  // Built first, so that a broken scene leaves the old one standing.
  std::unique_ptr<SceneObject> top = Build(name);
  if (mode == Mode::Replace) UnloadAll();

  // With the order "Menu", "Play", the scene "Play" gets 1 and an unlisted one gets -1.
  const auto listed = std::ranges::find(state.build_order, name);
  const auto index = listed == state.build_order.end() ? -1 : listed - state.build_order.begin();
  Scene& scene = *state.loaded.emplace_back(
      std::make_unique<Scene>(name, static_cast<int>(index), std::move(top)));
  scene.Open();
  // True after `Replace`, but also for `OnTop` when nothing was loaded. On top of two scenes the
  // new one is third, and the first stays active.
  if (&scene == &Active()) state.on_active_changed.Raise(scene);
  state.on_loaded.Raise(scene, mode);
}

SceneRequest Request(std::function<void()> work) {
  SceneRequest request;
  // The captured copy shares its flag with the request that is returned, so the caller sees
  // `Finish`, which also follows a logged `DataError`.
  Use<State>().requests.emplace_back([request, work = std::move(work)] {
    try {
      work();
    } catch (const DataError& error) {
      Log::Error(error.what());
    }
    request.Finish();
  });
  return request;
}

}  // namespace

SceneRequest Load(const std::string& name, Mode mode) {
  return Request([name, mode] { LoadNow(name, mode); });
}

SceneRequest Load(int build_index, Mode mode) {
  return Request([build_index, mode] {
    const auto& order = Use<State>().build_order;
    // Checked when the request runs, against the build order of that moment. With three names 0 to
    // 2 pass, and 3 ends up in the log.
    if (build_index < 0 || build_index >= std::ssize(order)) {
      throw DataError(fmt::format("No scene has the build index {}", build_index));
    }
    LoadNow(order[build_index], mode);
  });
}

SceneRequest Unload(const std::string& name) {
  return Request([name] {
    State& state = Use<State>();
    const auto found = std::ranges::find(state.loaded, name, &Scene::Name);
    if (found == state.loaded.end()) return;
    // Read before the unload, which invalidates `found`. The next scene in load order then becomes
    // active, or the nameless one if none is left.
    const bool was_active = found == state.loaded.begin();
    UnloadAt(found - state.loaded.begin());
    if (was_active) state.on_active_changed.Raise(Active());
  });
}

std::vector<Ref<Scene>> Loaded() {
  std::vector<Ref<Scene>> scenes;
  for (const auto& scene : Use<State>().loaded) scenes.emplace_back(*scene);
  return scenes;
}

Scene& Active() {
  const State& state = Use<State>();
  return state.loaded.empty() ? *state.nameless : *state.loaded.front();
}

SceneObject& OrActiveTop(const Ref<SceneObject>& object) {
  return object ? *object : Active().Top();
}

Scene& Kept() { return *Use<State>().kept; }

std::vector<SceneObject*> Tops() {
  const State& state = Use<State>();
  std::vector<SceneObject*> tops{&state.nameless->Top()};
  for (const auto& scene : state.loaded) tops.push_back(&scene->Top());
  tops.push_back(&state.kept->Top());
  return tops;
}

Ref<SceneObject> FindObject(std::string_view name) {
  Ref<SceneObject> found;
  for (SceneObject* top : Tops()) {
    top->Visit(SceneObject::Search::ActiveOnly, [&](SceneObject& object) {
      // `Visit` runs on after a match, so `found` keeps the first. The tops are left out, as their
      // names are those of scenes.
      if (!found && &object != top && object.name == name) found = object;
    });
  }
  return found;
}

Event<Scene&, Mode>& OnLoaded() { return Use<State>().on_loaded; }
Event<const std::string&>& OnUnloaded() { return Use<State>().on_unloaded; }
Event<Scene&>& OnActiveChanged() { return Use<State>().on_active_changed; }

void Send(std::string object_name, std::string operation, std::string text) {
  Use<State>().messages.emplace_back([=] {
    bool received = false;
    if (const Ref<SceneObject> receiver = FindObject(object_name)) {
      receiver->Notify<Component>([&](Component& component) {
        if (const Fields::Call call = Fields::Of(component).FindOperation(operation)) {
          // Set before the call, so an operation that fails still counts as received.
          received = true;
          call(Json(text));
        }
      });
    }
    if (!received)
      Log::Error(fmt::format("No [{}] takes the message [{}]", object_name, operation));
  });
}

std::unique_ptr<SceneObject> Build(const std::string& name) {
  std::unique_ptr<SceneObject> top;
  Resources::ReadJson("scenes", name, [&](const Json& scene) {
    Json expanded = Description::Expand(scene);
    expanded["name"] = name;
    top = Description::Build(expanded);
  });
  return top;
}

void SetBuildOrder(std::vector<std::string> names) { Use<State>().build_order = std::move(names); }

void DeliverMessages() {
  // The queue is emptied before the walk, so a message sent by a receiver waits for the next call
  // and cannot invalidate the loop. `CarryOutRequests` relies on the same step.
  for (const auto& deliver : std::exchange(Use<State>().messages, {})) deliver();
}

void CarryOutRequests() {
  for (const auto& carry_out : std::exchange(Use<State>().requests, {})) carry_out();
}

void DestroyAll() {
  UnloadAll();
  Lifecycle::WindUp(Kept().Top());
  Use<State>().kept = OpenEmptyScene();
}

}  // namespace Scenes
}  // namespace engine
