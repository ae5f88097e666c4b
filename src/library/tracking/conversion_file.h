#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/files/shared_record.h"
#include "engine/base/clock.h"

namespace KivoCore::Library {

/// A file of recent promotions that all of the maker's apps share, read afresh for one batch of
/// work. An `Item` is a record with `uniqueId` and `timeOfCTA`. A file that is missing or
/// unreadable holds none.
template <class Item>
class ConversionFile {
 public:
  /// The seconds for which an item may still turn into a conversion.
  using Period = std::function<int64_t(const Item&)>;

  ConversionFile(std::string name, Period period)
      : _name(std::move(name)),
        _period(std::move(period)),
        _content(
            Utils::TryLoadSerializableClassFromSharedTextFile<Content>(_name).value_or(Content{})) {
  }

  /// Stamps the item with the time, which also ends its `uniqueId`.
  void Add(Item item) {
    item.timeOfCTA = _now;
    item.uniqueId += "_" + std::to_string(static_cast<int64_t>(engine::Clock::UnixTime() * 1000));
    _content.items.push_back(std::move(item));
    _changed = true;
  }

  void DropExpired() {
    Remove([this](const Item& item) { return Age(item) > _period(item); });
  }

  /// Removes every item within its period that matches, and gives the newest of them.
  std::optional<Item> TakeConversion(const std::function<bool(const Item&)>& matches) {
    std::optional<Item> newest;
    std::set<std::string> taken;
    for (const Item& item : _content.items) {
      if (Age(item) >= _period(item) || !matches(item)) continue;
      taken.insert(item.uniqueId);
      if (!newest || item.timeOfCTA > newest->timeOfCTA) newest = item;
    }
    Remove([&](const Item& item) { return taken.contains(item.uniqueId); });
    return newest;
  }

  void SaveIfChanged() {
    if (!std::exchange(_changed, false)) return;
    FileManager::instance->SaveSharedTextFile(_name, engine::ToJsonText(_content));
  }

 private:
  struct Content {
    std::vector<Item> items;

    void Describe(engine::Fields& fields) { fields.Add("items", items); }
  };

  /// Another app wrote the time, so it may be anything.
  int64_t Age(const Item& item) const { return _now - std::max<int64_t>(item.timeOfCTA, 0); }
  void Remove(const std::function<bool(const Item&)>& matches) {
    _changed |= std::erase_if(_content.items, matches) > 0;
  }

  std::string _name;
  Period _period;
  Content _content;
  int64_t _now = static_cast<int64_t>(engine::Clock::UnixTime());
  bool _changed = false;
};

}  // namespace KivoCore::Library
