/*
 * Keeps one list of layer names, from back to front, and stores each `SortingLayer` as an index
 * into it, so comparing layers compares positions. `SetNames` has to come before layers are looked
 * up by name.
 */
#include "engine/render/drawable.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string> g_layer_names;
}

SortingLayer::SortingLayer(std::string_view name) {
  const auto found = std::ranges::find(g_layer_names, name);
  if (found == g_layer_names.end())
    throw DataError(fmt::format("unknown sorting layer \"{}\"", name));
  _index = static_cast<int>(found - g_layer_names.begin());
}

// Throws `std::out_of_range` if the current list is too short for the index.
const std::string& SortingLayer::Name() const { return g_layer_names.at(_index); }

void SortingLayer::SetNames(std::vector<std::string> names) { g_layer_names = std::move(names); }

void Codec<SortingLayer>::Read(const Json& json, SortingLayer& value, const ReadContext& context) {
  value = SortingLayer(FromJson<std::string>(json, context));
}

void Codec<SortingLayer>::Write(const SortingLayer& value, Json& json) {
  Codec<std::string>::Write(value.Name(), json);
}

}  // namespace engine
