#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/service.h"
#include "engine/render/drawable.h"

namespace engine {

/// Puts everything visible in order: to batch a frame, and to find what a pointer is over.
class Stage : public Service {
 public:
  /// Fills the batch anew and raises cull notices.
  void Compose();
  const Batch& LastFrame() const { return _batch; }

  /// Leaves the tree of `top`, such as a new scene, out of the frames and out of reach of the
  /// pointer, while the textures that it draws are read and sent to the graphics card beside them.
  /// Asked again in each frame of the wait, before the frame is composed, and true once they are
  /// there: then it is drawn again, as it is when a frame does not ask. True at once when nothing
  /// draws. What the parents of `top` hand down is left out of the sizes that it asks for.
  bool Ready(const SceneObject& top);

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
  struct Held {
    const SceneObject* top;
    int64_t asked;  // frame
  };
  std::vector<Held> _held;
  /// What the held trees would draw, composed in that frame.
  Batch _coming;
  int64_t _coming_frame = -1;
};

}  // namespace engine
