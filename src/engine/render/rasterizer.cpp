#include "engine/render/rasterizer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <future>
#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 half_world;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 in_uv;
layout(location = 2) in vec4 in_color;
out vec2 uv;
flat out vec4 color;
void main() {
  uv = in_uv;
  color = in_color;
  gl_Position = vec4(position / half_world, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
flat in vec4 color;
out vec4 pixel;
void main() { pixel = texture(picture, uv) * color; })";

constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
/// A page that no quad has needed in full for so long goes back to its half, and to a quarter of
/// its memory. Until then it is the same on screen, since its smaller mip levels are the half.
constexpr double kSoftenAfterSeconds = 2;
/// Sending a page takes the software driver a few milliseconds for each million pixels, so what
/// comes ahead of a scene goes over several frames.
constexpr int64_t kAheadPixelsPerFrame = 1 << 20;
/// Pages decoded ahead at once. More would take the cores from the rasterizer, and the frame in
/// which a scene arrives would draw slower.
constexpr int kAheadDecodings = 4;

template <class Decoding>
bool StillDecoding(const Decoding& decoding) {
  return decoding.levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool g_context_alive = false;
/// Signalled once the last frame that was handed to the driver is rasterized.
GLsync g_frame_drawn = nullptr;

/// Keeps at most one frame with the driver. A window's swap waits for the frame before it, but with
/// no window nothing would: the software driver then takes frame after frame and holds their
/// commands, unrasterized, up to well over a gigabyte for half a minute of the salon.
void AwaitLastFrame() {
  if (!g_frame_drawn) return;
  glClientWaitSync(g_frame_drawn, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
  glDeleteSync(std::exchange(g_frame_drawn, nullptr));
}

int64_t g_drawn_frame = -1;

GLuint LinkProgram() {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : {std::pair(GL_VERTEX_SHADER, kVertexShader),
                                     std::pair(GL_FRAGMENT_SHADER, kFragmentShader)}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("The graphics driver refuses OpenGL ES 3 shaders");
  return program;
}

/// OpenGL takes offsets into a buffer as pointers.
const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void SetClip(const std::optional<Box>& clip) {
  const Box area = clip ? clip->Intersection(Screen::WorldArea()) : Screen::WorldArea();
  const Size min(glm::round(Screen::FromWorld(area.min)));
  const Size size = glm::max(Size(glm::round(Screen::FromWorld(area.max))) - min, Size(0));
  glScissor(min.x, min.y, size.x, size.y);
}

/// Whether a quad of the run is so large on screen that the first mip level is the nearest, which
/// it is below the square root of 2 texels to a pixel.
bool SamplesFullSize(const Batch& batch, const Batch::Run& run) {
  const Vec2 texels(run.texture->Extent());
  const float pixels_per_unit = static_cast<float>(Screen::Height()) / Screen::kWorldHeight;
  const size_t first = run.first_quad;
  for (size_t quad = first; quad < first + run.quad_count; ++quad) {
    const Batch::PackedVertex* corners = &batch.Vertices()[quad * 4];
    const auto density_towards = [&](const Batch::PackedVertex& corner) {
      return glm::length((corner.uv - corners->uv) * texels) /
             glm::length((corner.position - corners->position) * pixels_per_unit);
    };
    if (glm::length(Vec2(density_towards(corners[1]), density_towards(corners[3]))) < 2)
      return true;
  }
  return false;
}

/// A software driver compiles anew for each kind of texture that it meets, and tells them by their
/// filter and by which sides are powers of two. Drawn once at the start, this spares later frames.
Batch EveryKindOfTexture() {
  Batch batch;
  const Quad unseen = MakeQuad({}, {}, kClear);
  for (const Size size : {Size(4, 4), Size(4, 6), Size(6, 4), Size(6, 6)}) {
    batch.Add(Texture::FromBitmap(Bitmap(size)), unseen);
  }
  for (const Size size : {Size(4, 4), Size(6, 6)}) batch.Add(Texture::Changing(size), unseen);
  return batch;
}

}  // namespace

Rasterizer::Rasterizer() : _white(Texture::FromBitmap(Bitmap(Size(1), kWhite))) {
  Use<Display>();
  g_context_alive = true;

  const GLuint program = LinkProgram();
  glUseProgram(program);
  const Vec2 half_world = Screen::WorldArea().max;
  glUniform2f(glGetUniformLocation(program, "half_world"), half_world.x, half_world.y);

  std::array<GLuint, 2> buffers{};
  glGenBuffers(buffers.size(), buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  using V = Batch::PackedVertex;
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), BufferOffset(offsetof(V, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), BufferOffset(offsetof(V, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V),
                        BufferOffset(offsetof(V, color)));
  for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);

  glViewport(0, 0, Screen::Width(), Screen::Height());
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  Upload(*_white, {&_white->Pixels(), 1});
  Draw(EveryKindOfTexture());
}

Rasterizer::~Rasterizer() {
  glDeleteSync(std::exchange(g_frame_drawn, nullptr));
  g_context_alive = false;
}

void Rasterizer::Release(unsigned texture_name) {
  if (g_context_alive) glDeleteTextures(1, &texture_name);
}

bool Rasterizer::DrawsFrames() { return g_context_alive && g_drawn_frame >= Clock::Frame() - 1; }

bool Rasterizer::Busy() const { return std::ranges::any_of(_ahead, StillDecoding<Decoding>); }

void Rasterizer::Draw(const Batch& batch, Detail detail) {
  AwaitLastFrame();
  g_drawn_frame = Clock::Frame();
  Upload(batch, detail);
  const auto& vertices = batch.Vertices();
  ReserveIndices(vertices.size() / 4);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(vertices[0])),
               vertices.data(), GL_STREAM_DRAW);

  SetClip(std::nullopt);
  glClearColor(batch.Background().r, batch.Background().g, batch.Background().b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  for (const Batch::Run& run : batch.Runs()) {
    SetClip(run.clip);
    glBindTexture(GL_TEXTURE_2D, (run.texture ? run.texture : _white)->_gpu_name);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quad_count * kQuadIndices.size()),
                   GL_UNSIGNED_INT, BufferOffset(run.first_quad * sizeof(kQuadIndices)));
  }
  g_frame_drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();  // The driver starts on it while the next frame is made.
}

void Rasterizer::Finish() { glFinish(); }

Bitmap Rasterizer::ReadPixels() {
  Bitmap screen(Screen::Extent());
  glReadPixels(0, 0, screen.size.x, screen.size.y, GL_RGBA, GL_UNSIGNED_BYTE, screen.pixels.data());
  const ptrdiff_t stride = ptrdiff_t{4} * screen.size.x;
  auto top = screen.pixels.begin(), bottom = screen.pixels.end() - stride;
  for (; top < bottom; top += stride, bottom -= stride) std::swap_ranges(top, top + stride, bottom);
  return screen;
}

void Rasterizer::Upload(const Batch& batch, Detail detail) {
  const double now = Clock::Time();
  for (const Batch::Run& run : batch.Runs()) {
    if (!run.texture || run.texture->_kind != Texture::Kind::Page) continue;
    Texture& page = *run.texture;
    if (!page._halved && page._needed_in_full == now) continue;
    if (!SamplesFullSize(batch, run)) continue;
    page._needed_in_full = now;
    if (!std::exchange(page._halved, false)) continue;
    _sharp.push_back(run.texture);
    if (!page._changed) _resizing.push_back(Decode(run.texture));
  }
  SoftenUnneededPages(now);
  // A new scene brings several pages at once, so they are decoded side by side.
  std::vector<Decoding> missing;
  for (const Batch::Run& run : batch.Runs()) {
    if (!run.texture || !std::exchange(run.texture->_changed, false)) continue;
    if (run.texture->_kind == Texture::Kind::Changing) {
      Upload(*run.texture, {&run.texture->_bitmap, 1});
    } else {
      missing.push_back(TakeOrDecode(run.texture));
    }
  }
  for (Decoding& decoding : missing) Upload(decoding);
  if (batch.Ahead()) SendAhead(*batch.Ahead());

  // A page whose size changed again before its pixels came waits for the later ones.
  const auto current = [](const Decoding& decoding) {
    return decoding.halved == decoding.texture->_halved;
  };
  if (detail == Detail::Exact) {
    for (Decoding& decoding : std::exchange(_resizing, {})) {
      if (current(decoding)) Upload(decoding);
    }
  } else if (!_resizing.empty() && missing.empty()) {
    // One a frame, since sending a full page takes time too.
    Decoding& newest = _resizing.back();
    if (StillDecoding(newest)) return;
    if (current(newest)) Upload(newest);
    _resizing.pop_back();
  }
}

void Rasterizer::SendAhead(const Batch& ahead) {
  const double now = Clock::Time();
  auto decoding = std::ranges::count_if(_ahead, StillDecoding<Decoding>);
  for (const Batch::Run& run : ahead.Runs()) {
    if (!run.texture || !run.texture->_changed || Begun(*run.texture) != _ahead.end()) continue;
    Texture& texture = *run.texture;
    if (texture._kind == Texture::Kind::Changing) {
      Upload(texture, {&texture._bitmap, 1});
      texture._changed = false;
      continue;
    }
    if (decoding >= kAheadDecodings) continue;
    // At the size that its first frame would ask for.
    if (texture._kind == Texture::Kind::Page && SamplesFullSize(ahead, run)) {
      texture._needed_in_full = now;
      if (std::exchange(texture._halved, false)) _sharp.push_back(run.texture);
    }
    _ahead.push_back(Decode(run.texture));
    ++decoding;
  }

  int64_t sent = 0;
  std::erase_if(_ahead, [&](Decoding& decoding) {
    if (sent >= kAheadPixelsPerFrame) return false;
    if (StillDecoding(decoding)) return false;
    Texture& texture = *decoding.texture;
    // Not when a frame has sent it meanwhile, nor when nothing else holds it any more.
    if (texture._changed && decoding.halved == texture._halved &&
        decoding.texture.use_count() > 1) {
      Upload(decoding);
      texture._changed = false;
      sent += int64_t{texture._gpu_size.x} * texture._gpu_size.y;
    }
    return true;
  });
}

std::vector<Rasterizer::Decoding>::iterator Rasterizer::Begun(const Texture& texture) {
  return std::ranges::find_if(_ahead, [&](const Decoding& decoding) {
    return decoding.texture.get() == &texture && decoding.halved == texture._halved;
  });
}

Rasterizer::Decoding Rasterizer::TakeOrDecode(const TexturePtr& texture) {
  const auto begun = Begun(*texture);
  if (begun == _ahead.end()) return Decode(texture);
  Decoding taken = std::move(*begun);
  _ahead.erase(begun);
  return taken;
}

void Rasterizer::SoftenUnneededPages(double now) {
  std::erase_if(_sharp, [&](const std::weak_ptr<Texture>& weak) {
    const TexturePtr page = weak.lock();
    if (!page || page->_halved) return true;
    if (now - page->_needed_in_full < kSoftenAfterSeconds) return false;
    page->_halved = true;
    if (!page->_changed) _resizing.push_back(Decode(page));
    return true;
  });
}

Rasterizer::Decoding Rasterizer::Decode(const TexturePtr& texture) {
  return {texture, texture->_halved,
          std::async(std::launch::async, &Texture::MipLevels, texture.get(), texture->_halved)};
}

void Rasterizer::Upload(Decoding& decoding) {
  Texture& texture = *decoding.texture;
  try {
    Upload(texture, decoding.levels.get());
  } catch (const DataError& error) {
    const auto& file = decoding.halved ? texture._half_file : texture._file;
    Log::Error(fmt::format("{}: {}", file.string(), error.what()));
    Upload(texture, std::array{Bitmap(Size(1))});
  }
}

void Rasterizer::Upload(Texture& texture, std::span<const Bitmap> levels) {
  const Size size = levels.front().size;
  const auto count = static_cast<GLint>(levels.size());
  if (std::exchange(texture._gpu_size, size) != size) {
    glDeleteTextures(1, &texture._gpu_name);
    glGenTextures(1, &texture._gpu_name);
    glBindTexture(GL_TEXTURE_2D, texture._gpu_name);
    glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    count > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glBindTexture(GL_TEXTURE_2D, texture._gpu_name);
  for (GLint level = 0; level < count; ++level) {
    const Bitmap& pixels = levels[level];
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.size.x, pixels.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.pixels.data());
  }
}

void Rasterizer::ReserveIndices(size_t quad_count) {
  if (quad_count <= _indexed_quads) return;
  _indexed_quads = quad_count * 2;
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < _indexed_quads; ++quad) {
    for (const GLuint corner : kQuadIndices) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
               indices.data(), GL_STATIC_DRAW);
}

}  // namespace engine
