#pragma once

#include <span>

#include "engine/base/service.h"
#include "engine/render/batch.h"

namespace engine {

/// Draws batches with OpenGL ES: one program, one vertex stream, one call for each run.
class Rasterizer : public Service {
 public:
  Rasterizer();
  ~Rasterizer() override;

  void Draw(const Batch& batch);
  /// Waits until the drawing is done.
  void Finish();
  Bitmap ReadPixels();

  /// Safe after the rasterizer is gone.
  static void Release(unsigned texture_name);

 private:
  void Upload(const Batch& batch);
  static void Upload(Texture& texture, std::span<const Bitmap> levels);
  void ReserveIndices(size_t quad_count);

  TexturePtr _white;
  size_t _indexed_quads = 0;
};

}  // namespace engine
