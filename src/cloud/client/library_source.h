#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace KivoCore::KivoCloud {

/// What requests say about the games library, which lies above the cloud client.
class LibrarySource {
 public:
  /// The library data manager puts itself here when it is created.
  static inline const LibrarySource* Current = nullptr;

  virtual ~LibrarySource() {
    if (Current == this) Current = nullptr;
  }

  /// Of the loaded description; empty while there is none.
  virtual std::optional<int64_t> PublishTimestamp() const = 0;
  virtual std::vector<int> GetInstalledGames() const = 0;
};

}  // namespace KivoCore::KivoCloud
