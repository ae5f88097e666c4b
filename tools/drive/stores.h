#pragma once

#include <string>

#include "drive/harness.h"
#include "engine/data/json_fwd.h"

/// Commands that use the game's stores as its managers do, to try sibling apps against each other.
namespace drive::Stores {

// "NAME" reads and "NAME TEXT" writes. Each answers with the `value` that is stored afterwards.
void Key(const std::string& arguments, engine::Json& answer);
void SharedText(const std::string& arguments, engine::Json& answer);
void Pref(const std::string& arguments, engine::Json& answer);

/// Has the remote-texture cache fetch the picture unless it is stored, and loads it. Answers with
/// its `name` and `size`.
void Picture(Harness& harness, const std::string& url, engine::Json& answer);

}  // namespace drive::Stores
