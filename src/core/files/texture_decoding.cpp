#include "core/files/texture_decoding.h"

#include "engine/base/errands.h"
#include "engine/data/json_fwd.h"

namespace KivoCore {

using engine::Bitmap;
using engine::Errands;

engine::TexturePtr DecodeTexture(std::string_view bytes) {
  try {
    return engine::Texture::FromBitmap(Bitmap::Decode(bytes));
  } catch (const engine::DataError&) {
    return nullptr;
  }
}

struct TextureDecoding::State {
  bool done = false;
  engine::TexturePtr texture;
  std::string error;
};

TextureDecoding::TextureDecoding(std::function<std::string()> read)
    : _state(std::make_shared<State>()) {
  const auto bitmap = std::make_shared<Bitmap>();
  engine::Use<Errands>().Add([bitmap, read = std::move(read)] { *bitmap = Bitmap::Decode(read()); },
                             [bitmap, state = _state](const Errands::Failure& failure) {
                               state->done = true;
                               if (failure) {
                                 state->error = *failure;
                               } else {
                                 state->texture = engine::Texture::FromBitmap(std::move(*bitmap));
                               }
                             });
}

engine::Wait TextureDecoding::Finished() const {
  return engine::Until([state = _state] { return state->done; });
}

engine::TexturePtr TextureDecoding::Texture() const { return _state->texture; }
const std::string& TextureDecoding::Error() const { return _state->error; }

}  // namespace KivoCore
