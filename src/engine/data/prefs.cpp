/*
 * Keeps the values in a map in memory and mirrors it to "prefs.json" as one JSON object. A setter
 * changes only the map and marks it changed. Poll then hands a snapshot of the whole text to an
 * errand, while Save and the destructor write on the calling thread. Both ways end in a Disk that
 * they share, where version numbers keep a late errand from undoing a newer write. A failed write
 * marks the map changed again, so that a later Poll or Save repeats it.
 */
#include "engine/data/prefs.h"

#include <memory>
#include <mutex>

#include "engine/base/clock.h"
#include "engine/base/errands.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/engine.h"

namespace engine::Prefs {
namespace {

// Counted from the last failure. It holds back Poll only: Save tries at once.
constexpr double kRetrySeconds = 5;

// One value of another kind, such as true, 1.5 or a nested object, rejects the whole text, and the
// constructor then sets the file aside.
std::map<std::string, Value> Parse(std::string_view text) {
  const Json json = ParseJson(text);
  if (!json.is_object()) throw DataError("it holds no object");
  std::map<std::string, Value> values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_number_integer()) {
      values[key] = value.get<int>();
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else {
      throw DataError("\"" + key + "\" is neither a whole number nor a text");
    }
  }
  return values;
}

/// What the writes of one file share, on the main thread and beside it.
struct Disk {
  explicit Disk(std::filesystem::path file) : file(std::move(file)) {}

  const std::filesystem::path file;
  std::mutex mutex;
  uint64_t written = 0;  // the newest version on disk
  // The main thread's only:
  bool writing = false;
  // Filled when an errand has ended and Poll has not looked yet. The failure inside is empty after
  // a success.
  std::optional<Errands::Failure> answer;

  /// Leaves a version that is older than the one on disk unwritten. Throws `std::system_error`.
  void Write(const std::string& text, uint64_t version) {
    // Held across the comparison and the write. If an errand carries version 3 and Save writes 4
    // first, the errand then finds 3 <= 4 and leaves the file alone.
    const std::lock_guard lock(mutex);
    if (version <= written) return;
    Files::Write(file, text);
    // Comes after the write, so a write that throws does not count as done.
    written = version;
  }
};

class Store : public Service {
 public:
  Store() {
    try {
      if (const auto text = Files::ReadIfPresent(_disk->file)) _values = Parse(*text);
    } catch (const std::runtime_error& error) {
      // Also one that can't be read, which the next save would otherwise replace.
      Files::SetAside(_disk->file, error.what());
    }
  }
  ~Store() override { Save(); }

  /// Writes beside the frames, since waiting for the disk can take longer than a frame.
  void Poll() override {
    // Emptying the answer handles it once. It is read before the test below because Failed sets
    // both the changed mark and the waiting time.
    if (const auto answer = std::exchange(_disk->answer, {})) {
      if (*answer) {
        Failed(**answer);
      } else {
        _failing = false;
      }
    }
    if (!_changed || _disk->writing || Clock::RealTime() < _next_try) return;
    // Cleared before the write ends, so a Set made meanwhile marks the map again and is written by
    // a later Poll.
    _changed = false;
    _disk->writing = true;
    // The text is made here, so the errand never reads the map. Both functions hold the Disk and
    // not the Store, which may be gone before they run.
    Use<Errands>().Add(
        [disk = _disk, text = Text(), version = ++_version] { disk->Write(text, version); },
        [disk = _disk](const Errands::Failure& failure) {
          disk->writing = false;
          disk->answer = failure;
        });
  }

  const std::map<std::string, Value>& Values() const { return _values; }

  void Set(const std::string& key, Value value) {
    const auto found = _values.find(key);
    if (found != _values.end() && found->second == value) return;
    _values.insert_or_assign(key, std::move(value));
    _changed = true;
  }

  // The |= keeps an earlier change marked when there was nothing to erase.
  void Remove(const std::string& key) { _changed |= _values.erase(key) > 0; }

  bool Save() {
    if (!_changed) return true;
    try {
      // The new number is higher than any handed out before, so Disk never skips this write.
      _disk->Write(Text(), ++_version);
      _changed = _failing = false;
    } catch (const std::exception& error) {
      Failed(error.what());
    }
    return !_changed;
  }

 private:
  std::string Text() const {
    Json json = Json::object();
    for (const auto& entry : _values) {
      std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    return WireText(json);
  }

  // Only the first of a row of failures is logged; a success ends the row.
  void Failed(const std::string& error) {
    if (!_failing) Log::Error(fmt::format("The preferences can't be saved: {}", error));
    _failing = _changed = true;
    _next_try = Clock::RealTime() + kRetrySeconds;
  }

  std::shared_ptr<Disk> _disk = std::make_shared<Disk>(Engine::Options().data / "prefs.json");
  std::map<std::string, Value> _values;
  bool _changed = false;
  bool _failing = false;
  double _next_try = 0;
  uint64_t _version = 0;
};

template <class T>
T Get(const std::string& key, const T& fallback) {
  const auto found = All().find(key);
  const T* value = found == All().end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

int GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
std::string GetText(const std::string& key, const std::string& fallback) {
  return Get(key, fallback);
}
void SetInt(const std::string& key, int value) { Use<Store>().Set(key, value); }
void SetText(const std::string& key, std::string value) { Use<Store>().Set(key, std::move(value)); }
bool Has(const std::string& key) { return All().contains(key); }
void Remove(const std::string& key) { Use<Store>().Remove(key); }
const std::map<std::string, Value>& All() { return Use<Store>().Values(); }
bool Save() { return Use<Store>().Save(); }

}  // namespace engine::Prefs
