#pragma once

#include <future>
#include <span>

#include "engine/base/service.h"
#include "engine/render/batch.h"

namespace engine {

/// Draws batches with OpenGL ES: one program, one vertex stream, one call for each run.
class Rasterizer : public Service {
 public:
  Rasterizer();
  ~Rasterizer() override;

  /// A page that is on screen at half its size, and now needs all of it, sharpens in a later frame;
  /// `Exact` waits for it. One that has not needed all of it for a while goes back to its half.
  enum class Detail { Prompt, Exact };
  /// Hands the batch to the driver once the one before it is drawn, so that it never holds more.
  void Draw(const Batch& batch, Detail detail = Detail::Prompt);
  /// Waits until the drawing is done.
  void Finish();
  Bitmap ReadPixels();

  /// Safe after the rasterizer is gone.
  static void Release(unsigned texture_name);
  /// Whether the frame before this one, or this one, was drawn: headless frames are drawn only when
  /// asked for.
  static bool DrawsFrames();

  /// While the pages that a batch's `Ahead` shows are decoded.
  bool Busy() const override;

 private:
  struct Decoding {
    TexturePtr texture;
    bool halved;
    std::future<std::vector<Bitmap>> levels;  // Last, so that it ends before its texture can.
  };

  static Decoding Decode(const TexturePtr& texture);
  static void Upload(Decoding& decoding);
  void Upload(const Batch& batch, Detail detail);
  /// Sends what a later frame draws, a few textures a frame, as their pixels become ready.
  void SendAhead(const Batch& ahead);
  /// Its decoding ahead at the size that it has now, or the end of `_ahead`.
  std::vector<Decoding>::iterator Begun(const Texture& texture);
  /// That of a texture that a frame draws, if it was begun ahead.
  Decoding TakeOrDecode(const TexturePtr& texture);
  void SoftenUnneededPages(double now);
  static void Upload(Texture& texture, std::span<const Bitmap> levels);
  void ReserveIndices(size_t quad_count);

  TexturePtr _white;
  /// Pages on their way to another size.
  std::vector<Decoding> _resizing;
  /// Textures that a later frame will draw.
  std::vector<Decoding> _ahead;
  /// Pages that are read in full.
  std::vector<std::weak_ptr<Texture>> _sharp;
  size_t _indexed_quads = 0;
};

}  // namespace engine
