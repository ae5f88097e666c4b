/*
 * Lets a map and a set be stored through Describe, which sees only plain lists. OnBeforeWrite
 * fills those lists from the container, and OnAfterRead rebuilds the container from them and drops
 * them. An empty optional stands for a list that the record didn't have.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/base/log.h"
#include "engine/data/codecs.h"

/// Containers that are stored as records of plain lists. Reading a record that lacks its lists
/// logs an error and leaves the container as it was.
namespace KivoMG2::Collections {

template <class Key, class Value>
class SerializableDictionary : public std::map<Key, Value> {
 public:
  void Describe(engine::Fields& fields) {
    fields.Add("_keys", _keys);
    fields.Add("_values", _values);
  }

  void OnBeforeWrite() {
    // Starts from new lists, so a second write doesn't append to the first.
    _keys.emplace();
    _values.emplace();
    for (const auto& [key, value] : *this) {
      _keys->push_back(key);
      _values->push_back(value);
    }
  }

  void OnAfterRead() {
    if (!_keys) return engine::Log::Error("_keys is null!");
    if (!_values) return engine::Log::Error("_values is null!");
    if (_keys->size() != _values->size())
      return engine::Log::Error("_keys.Length != _values.Length");
    // Cleared only after the checks, which is what keeps the old content when a list is lacking. A
    // repeated key throws later, when the old entries are already gone.
    this->clear();
    for (size_t i = 0; i < _keys->size(); ++i) {
      if (!this->emplace((*_keys)[i], (*_values)[i]).second)
        throw engine::DataError("a key is there twice");
    }
    // Dropped so that a later record without lists is noticed instead of reusing these.
    _keys.reset();
    _values.reset();
  }

 private:
  std::optional<std::vector<Key>> _keys;
  std::optional<std::vector<Value>> _values;
};

template <class Element>
class SerializableHashSet : public std::set<Element> {
 public:
  void Describe(engine::Fields& fields) { fields.Add("_array", _array); }

  void OnBeforeWrite() { _array.emplace(this->begin(), this->end()); }

  void OnAfterRead() {
    if (!_array) return engine::Log::Error("_array is null!");
    this->clear();
    // Repeated elements merge silently, unlike repeated keys: [3, 1, 3] becomes {1, 3}.
    this->insert(_array->begin(), _array->end());
    _array.reset();
  }

 private:
  std::optional<std::vector<Element>> _array;
};

using SerializableIntToIntDictionary = SerializableDictionary<int, int>;
using SerializableIntHashSet = SerializableHashSet<int>;

}  // namespace KivoMG2::Collections
