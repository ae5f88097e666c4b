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
  /// second at most; so do the objects kept across scenes that were made meanwhile, such as a
  /// window that the scene opens. A frame that would show nothing shows the last picture again.
  /// True while the scene waits so.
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
  /// How a walk through the tree treats what is held.
  struct Walk {
    bool ahead = false;  // gathers only what is held, for `_coming`
    bool kept = false;   // among the objects kept across scenes
    bool held = false;   // in a new scene, or kept and made while one waits
  };
  void Gather();
  void Gather(const SceneObject& object, DrawState state, Walk walk);
  /// Once a frame: which scenes are held, and what they would draw.
  void Unveil();
  void Sort();
  /// Draws what `Sort` left. `cull_changed`, when given, takes the drawables whose culling changed,
  /// which are marked with it; without it this is a picture ahead, of the invisible ones too.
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
  std::vector<const SceneObject*> _held;  // their tops
  /// The kept objects of the last frame before the wait, sorted during it.
  std::vector<const SceneObject*> _kept;
  int64_t _unveiled_frame = -1;
  /// What the held scenes would draw.
  Batch _coming;
};

}  // namespace engine
