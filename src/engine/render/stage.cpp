/*
 * Walks the scene trees, sorts what they draw by depth and fills a batch from the result.
 * `Compose` does so for a frame; `ObjectsAt` gathers in the same way and reads the sorted entries
 * from the front. Both pass through `Unveil`, which decides what is held back and uses the same
 * entry lists for the picture ahead, so it must run before they are filled for the frame.
 */
#include "engine/render/stage.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/rasterizer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {
constexpr Color kNoCameraBackground{0, 0, 0, 1};
/// A scene whose pictures take longer is shown all the same, and its first frame waits for them.
constexpr double kLongestHoldSeconds = 0.5;
}  // namespace

void Stage::Gather() {
  Unveil();
  _entries.clear();
  _seen.clear();
  // The walk below fills this list again. During a wait it has to stay as it was, because the walk
  // looks objects up in it to tell which ones are new.
  if (_entering.empty()) _kept.clear();
  for (const SceneObject* top : Scenes::Tops()) {
    Gather(*top, {}, {.kept = top == &Scenes::Kept().Top()});
  }
  Sort();
}

void Stage::Sort() {
  // Among equal depths the hierarchy decides. The keys lie side by side, so that sorting does not
  // roam through the entries.
  _keys.clear();
  for (size_t i = 0; i < _entries.size(); ++i) {
    _keys.push_back({_entries[i].state.depth, static_cast<uint32_t>(i)});
  }
  // The sort isn't stable, so the entry's index breaks ties. The walk adds a parent before its
  // children, which puts them in front of it at equal depth.
  std::ranges::sort(_keys, [](const Key& a, const Key& b) {
    const auto order = a.depth <=> b.depth;
    return order != 0 ? order < 0 : a.entry < b.entry;
  });
  _sorted.clear();
  constexpr size_t kDrawableBytes = 128;
  for (const Key& key : _keys) {
    // These pointers hold only until `_entries` grows or is cleared, so sorting has to wait for
    // the end of the walk.
    _sorted.push_back(&_entries[key.entry]);
    See(_entries[key.entry].drawable, kDrawableBytes);
  }
}

void Stage::Gather(const SceneObject& object, DrawState state, Walk walk) {
  if (_entering.empty()) {
    if (walk.kept) _kept.push_back(&object);
  } else {
    // `walk` is a copy, so a held object passes the mark to its whole subtree but not to its
    // siblings. The binary search needs `_kept` sorted, which `Unveil` does when a wait begins.
    walk.held = walk.held || std::ranges::count(_held, &object) > 0 ||
                (walk.kept && !std::ranges::binary_search(_kept, &object));
    if (walk.held && !walk.ahead) return;
  }
  See(&object, sizeof(SceneObject));
  for (const std::span<const std::byte> list : object.Lists()) See(list.data(), list.size());
  if (!object.ActiveInScene()) return;
  const std::vector<Component*>& drawing = object.DrawingComponents();
  for (const Component* component : drawing) __builtin_prefetch(component);
  for (int i = 0; i < object.ChildCount(); ++i) object.Child(i).Prefetch();
  // Influences get a pass of their own, so that drawables see all of them applied, whatever the
  // order of the components. `state` is a copy too: changes reach the children, not the siblings.
  for (const Component* component : drawing) {
    if (component->Part() == Component::DrawingPart::Influences) {
      static_cast<const Influencer*>(component)->Influence(state);
    }
  }
  if (!state.visible) return;
  for (Component* component : drawing) {
    // The walk ahead goes through objects that aren't held for their influence and their children
    // alone.
    if (walk.ahead && !walk.held) break;
    if (component->Part() == Component::DrawingPart::Draws && component->Live()) {
      auto* drawable = static_cast<Drawable*>(component);
      _entries.push_back({drawable, state});
      // Changes the entry's copy only; the children still start from the depth in `state`.
      _entries.back().state.depth = drawable->DepthWithin(state.depth);
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) Gather(object.Child(i), state, walk);
}

void Stage::Draw(Batch& batch, std::vector<Drawable*>* cull_changed) {
  for (const Entry* entry : _sorted) {
    Drawable& drawable = *entry->drawable;
    const DrawState& state = entry->state;
    const Affine& world = drawable.Object().World();
    const bool culled = state.clip && !state.clip->Overlaps(world.Bounds(drawable.Area()));
    // Without `cull_changed` the exchange is skipped, so a picture ahead leaves `_culled` as the
    // last frame set it.
    if (cull_changed && std::exchange(drawable._culled, culled) != culled) {
      cull_changed->push_back(&drawable);
    }
    // What is composed ahead includes what has yet to fade in, which a scene's entrance does.
    const bool faded = state.alpha <= 0 || drawable.color.a <= 0;
    if (culled || (faded && cull_changed)) continue;
    batch.Place(state.warp * world, state.alpha, state.clip);
    Guarded(drawable, [&] { drawable.Draw(batch); });
  }
}

void Stage::Compose() {
  Gather();
  const Ref<Camera> camera = Camera::Main();
  _composing.Clear(camera ? camera->background : kNoCameraBackground);
  std::vector<Drawable*> cull_changed;
  Draw(_composing, &cull_changed);
  // The notices wait until `Draw` has returned, so that no handler runs in the middle of its pass
  // over `_sorted`.
  for (Drawable* drawable : cull_changed) drawable->on_cull_changed.Raise(drawable->_culled);
  if (_held.empty() || !_composing.Runs().empty()) std::swap(_batch, _composing);
  _batch.SetAhead(_held.empty() ? nullptr : &_coming);
}

bool Stage::Holds(const Scene& scene) {
  Unveil();
  return std::ranges::count(_held, &scene.Top()) > 0;
}

void Stage::Unveil() {
  // `exchange` stores the current frame and gives back the one stored before, so a second call in
  // the same frame ends here and `Holds`, `Compose` and `ObjectsAt` agree on what is held.
  if (std::exchange(_unveiled_frame, Clock::Frame()) == Clock::Frame()) return;
  const bool waited = !_entering.empty();
  std::erase_if(_known, [](const Ref<Scene>& scene) { return !scene; });
  // Nothing is sent, nor seen, while no frames are drawn; and before anything was shown, waiting
  // would only put the first picture off.
  const bool drawn = Rasterizer::DrawsFrames();
  for (const Ref<Scene>& scene : Scenes::Loaded()) {
    // A scene becomes known even if it doesn't have to wait; otherwise one loaded while no frames
    // are drawn would be held later on.
    if (std::ranges::count(_known, scene) > 0) continue;
    _known.push_back(scene);
    if (drawn && !_batch.Runs().empty()) _entering.push_back({scene, Clock::Time()});
  }
  // A scene noticed at 10.0 seconds is let in by the first frame at or after 10.5, whether its
  // textures are sent or not.
  std::erase_if(_entering, [&](const Entering& entering) {
    return !drawn || !entering.scene || Clock::Time() - entering.since >= kLongestHoldSeconds;
  });
  _held.clear();
  _coming.Clear({});
  if (_entering.empty()) return;
  // Needed only as a wait begins: nothing is added to `_kept` while one lasts.
  if (!waited) std::ranges::sort(_kept);
  for (const Entering& entering : _entering) _held.push_back(&entering.scene->Top());

  // Composed as a frame would, for the sizes at which its pages are drawn.
  _entries.clear();
  _seen.clear();
  for (const SceneObject* top : Scenes::Tops()) {
    const bool kept = top == &Scenes::Kept().Top();
    if (kept || std::ranges::count(_held, top) > 0) Gather(*top, {}, {.ahead = true, .kept = kept});
  }
  Sort();
  Draw(_coming, nullptr);
  // Runs without a texture count as sent, and so does an empty picture, so a scene that draws no
  // textures comes in at once. Waiting scenes are let in together, when the last texture among
  // them is there.
  const bool sent = std::ranges::all_of(
      _coming.Runs(), [](const Batch::Run& run) { return !run.texture || run.texture->Sent(); });
  if (!sent) return;
  _entering.clear();
  _held.clear();
  _coming.Clear({});
}

void Stage::See(const void* start, size_t bytes) {
  if (bytes > 0) _seen.push_back({start, bytes});
}

void Stage::ReadAhead() const {
  for (const auto& [start, bytes] : _seen) engine::ReadAhead(start, bytes);
}

std::vector<Ref<SceneObject>> Stage::ObjectsAt(Vec2 pixels) {
  Gather();
  const Vec2 point = Screen::ToWorld(pixels);
  std::vector<Ref<SceneObject>> hits;
  // An object is listed once for each of its drawables that is hit. A clip limits touch as it
  // limits drawing: a point outside it misses, even inside a touch shape.
  for (auto entry = _sorted.rbegin(); entry != _sorted.rend(); ++entry) {
    const auto& [drawable, state] = **entry;
    if (!state.touchable || (state.clip && !state.clip->Contains(point))) continue;
    if (drawable->Hit(point)) hits.emplace_back(drawable->Object());
  }
  return hits;
}

}  // namespace engine
