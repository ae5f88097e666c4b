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
  void Gather(const SceneObject& object, DrawState state);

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
};

}  // namespace engine
