#include "core/files/texture_decoding.h"

#include "engine/base/errands.h"
#include "engine/data/json_fwd.h"

namespace KivoCore {

using engine::Bitmap;
using engine::Errands;

StoredPicture DecodeStored(std::string_view bytes) {
  try {
    return {engine::Texture::FromBitmap(Bitmap::Decode(bytes))};
  } catch (const engine::DataError&) {
    return {.damaged = true};
  }
}

struct TextureDecoding::State {
  bool done = false;
  bool damaged = false;
  engine::TexturePtr texture;
  std::string error;
};

TextureDecoding::TextureDecoding(std::function<std::string()> read)
    : _state(std::make_shared<State>()) {
  struct Work {
    Bitmap bitmap;
    bool read = false;
  };
  const auto work = std::make_shared<Work>();
  engine::Use<Errands>().Add(
      [work, read = std::move(read)] {
        const std::string bytes = read();
        work->read = true;
        work->bitmap = Bitmap::Decode(bytes);
      },
      [work, state = _state](const Errands::Failure& failure) {
        state->done = true;
        if (failure) {
          state->error = *failure;
          state->damaged = work->read;
        } else {
          state->texture = engine::Texture::FromBitmap(std::move(work->bitmap));
        }
      });
}

engine::Wait TextureDecoding::Finished() const {
  return engine::Until([state = _state] { return state->done; });
}

engine::TexturePtr TextureDecoding::Texture() const { return _state->texture; }
const std::string& TextureDecoding::Error() const { return _state->error; }
bool TextureDecoding::Damaged() const { return _state->damaged; }

}  // namespace KivoCore
