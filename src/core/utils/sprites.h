#pragma once

#include "engine/render/sprite.h"

namespace KivoCore::Utils {

/// Over the whole texture and named after it, with its pivot in the centre.
inline engine::Sprite CreateSprite(const engine::TexturePtr& texture) {
  return engine::Sprite::FromTexture(texture, texture->name);
}

}  // namespace KivoCore::Utils
