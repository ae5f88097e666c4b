/*
 * Carries out what a `Describe` has declared, through the typed functions stored with each field.
 * Fields and operations hold bare addresses, so neither a `Fields` nor a found `Call` may be used
 * after the described object is gone.
 */
#include "engine/data/fields.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/json.h"

namespace engine {

void Fields::Read(const Json& json, const ReadContext& context) const {
  if (!json.is_object()) throw DataError("expected an object");
  for (const auto& [key, value] : json.items()) {
    const auto field = std::ranges::find(_fields, key, &Field::name);
    if (field == _fields.end()) {
      if (context.strict) throw DataError(fmt::format("unknown field \"{}\"", key));
    } else if (context.strict || !value.is_null()) {
      try {
        field->read(value, field->value, context);
      } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", key, error.what()));
      }
    }
  }
}

void Fields::Write(Json& json) const {
  json = Json::object();
  for (const Field& field : _fields) field.write(field.value, json[std::string(field.name)]);
}

void Fields::CopyTo(const Fields& copy, const CopyMap& copies) const {
  for (size_t i = 0; i < _fields.size(); ++i) {
    // Fields are paired by position, not name, so `Describe` must declare the same fields in the
    // same order for both objects. `at` throws if the copy has fewer.
    _fields[i].copy(_fields[i].value, copy._fields.at(i).value, copies);
  }
}

Fields::Call Fields::FindOperation(std::string_view name) const {
  for (const auto& [declared, call] : _operations) {
    if (declared == name) return call;
  }
  return {};
}

}  // namespace engine
