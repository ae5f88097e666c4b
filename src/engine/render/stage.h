#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/service.h"
#include "engine/render/drawable.h"
#include "engine/scene/scenes.h"

namespace engine {

/// Puts everything visible in order: to batch a frame, and to find what a pointer is over.
class Stage : public Service {
 public:
  /// Fills the batch anew and raises cull notices.
  void Compose();
  const Batch& LastFrame() const { return _batch; }

  /// A scene that was just loaded stays out of the frames, and out of reach of the pointer, while
  /// the textures that it draws are read and sent to the graphics card beside them, for half a
  /// second at most. Meanwhile a frame that would show nothing shows the last picture again. True
  /// while the scene waits so.
  bool Holds(const Scene& scene);

  /// The objects under a screen position, front-most first.
  std::vector<Ref<SceneObject>> ObjectsAt(Vec2 pixels);

  /// Asks for the memory of what the last frame went through, most of which the next one needs
  /// too. While the picture is drawn other work takes the caches, and a frame that waited on each
  /// object in turn would take several times as long.
  void ReadAhead() const;

 private:
  struct Entry {
    Drawable* drawable;
    DrawState state;
  };
  struct Key {
    Depth depth;
    uint32_t entry;
  };
  void Gather();
  void Gather(const SceneObject& object, DrawState state, bool even_held = false);
  /// Once a frame: which scenes are held.
  void Unveil();
  /// Composes the tree into `_coming`; true when the graphics card holds all that it draws.
  bool Ready(const SceneObject& top);
  void Sort();
  /// Draws what `Sort` left. `cull_changed`, when given, takes the drawables whose culling changed,
  /// which are marked with it.
  void Draw(Batch& batch, std::vector<Drawable*>* cull_changed);

  std::vector<Entry> _entries;
  std::vector<Key> _keys;
  std::vector<const Entry*> _sorted;  // back to front
  struct Seen {
    const void* start;  // never read: by the next frame it may be gone
    size_t bytes;
  };
  void See(const void* start, size_t bytes);
  std::vector<Seen> _seen;
  Batch _batch;
  /// The next picture, until it is known to show something.
  Batch _composing;

  struct Entering {
    Ref<Scene> scene;
    double since;  // game time
  };
  std::vector<Ref<Scene>> _known;
  std::vector<Entering> _entering;
  std::vector<const SceneObject*> _held;
  int64_t _unveiled_frame = -1;
  /// What the held scenes would draw.
  Batch _coming;
};

}  // namespace engine
