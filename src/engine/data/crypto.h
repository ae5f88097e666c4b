#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Hashes, encodings and secrets. Every `std::string` here holds raw bytes unless it is said to be
/// a text.
namespace engine::Crypto {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);
/// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

enum class Letters { Lower, Upper };
std::string Hex(std::string_view bytes, Letters letters = Letters::Lower);

/// The standard alphabet, padded.
std::string ToBase64(std::string_view bytes);
/// White space is passed over. Throws `DataError` for anything else that is not padded Base64.
std::string FromBase64(std::string_view text);
/// The alphabet with "-" and "_", without padding.
std::string ToBase64Url(std::string_view bytes);
std::string FromBase64Url(std::string_view text);

inline constexpr size_t kKeyBytes = 32;
/// AES-256-GCM under a fresh nonce: the nonce, the encrypted bytes and the tag.
std::string Encrypt(std::string_view key, std::string_view bytes);
/// Empty when the key is another or a byte was changed.
std::optional<std::string> Decrypt(std::string_view key, std::string_view sealed);

/// From the system's generator, whatever the game's seed.
std::string RandomBytes(size_t count);
/// A random one, as lower-case text: "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx".
std::string NewGuid();

}  // namespace engine::Crypto
