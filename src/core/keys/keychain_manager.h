#pragma once

#include <string>

#include "device/key_store.h"

/// Small secrets, kept encrypted outside the preferences; on Android the same in all of the maker's
/// apps. Reads are cached until the next resume. Failures are logged, and nothing throws.
namespace KivoCore::KeychainManager {

/// The cloud client names its environment here. Keys of any but "Prod" are kept apart.
void SetEnvironment(std::string name);
std::string GetKeyForEnvironment(const std::string& key);

/// Empty when there is none.
std::string GetString(const std::string& key);
/// 0 when there is none, or it is no number.
int GetInt(const std::string& key);
float GetFloat(const std::string& key);

/// True when it is stored.
bool SetString(const std::string& key, const std::string& value);
bool SetInt(const std::string& key, int value);
bool SetFloat(const std::string& key, float value);
/// True when there was such a key and it is gone.
bool DeleteKey(const std::string& key);

/// Values by key; a key without one is deleted.
using Changes = device::KeyStore::Changes;
/// Entries that only make sense together, such as a token and its key, in one write: a kill or a
/// failure leaves all of them as they were, or none. True when they are stored.
bool ChangeTogether(const Changes& changes);

/// Another app may have changed the values meanwhile.
void OnGameResume();

}  // namespace KivoCore::KeychainManager
