#pragma once

#include <string>

#include "library/description/library_structure.h"

namespace KivoCore::Library {

/// The numbers are stored in a file that other apps read.
enum class UserActionType {
  CrossPromotion = 0,
  BundleCrossPromotion = 1,
  OpenScene = 3,
  ContinuePlaying = 4,
};

/// What a user did in the library, for analytics and conversion tracking.
struct UserActionModel {
  static constexpr int kNone = -1;

  std::string GetInfoAsString() const {
    return fmt::format("userActionType: {}\nsectionId: {}\ntargetGameId: {}\nlibraryType: {}\n",
                       engine::EnumName(userActionType), sectionId, targetGameId,
                       engine::EnumName(libraryType));
  }
  auto operator<=>(const UserActionModel&) const = default;

  UserActionType userActionType = UserActionType::CrossPromotion;
  int sectionId = kNone;
  int targetGameId = kNone;
  LibraryType libraryType = LibraryType::Regular;
};

}  // namespace KivoCore::Library
