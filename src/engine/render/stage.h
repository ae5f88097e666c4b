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
  Batch _batch;
};

}  // namespace engine
