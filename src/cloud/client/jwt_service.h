#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace KivoCore {

class InvalidTokenException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// JSON Web Tokens, signed with HMAC-SHA-256.
namespace JWTService {

/// `payload` is JSON text.
std::string GenerateToken(std::string_view payload, std::string_view secret);
/// The payload, unverified. Throws `InvalidTokenException`.
std::string Decode(std::string_view token);

/// In the alphabet for addresses, without padding.
std::string Base64Encode(std::string_view bytes);
/// Throws `DataError`.
std::string Base64Decode(std::string_view text);
std::string HmacSHA256(std::string_view message, std::string_view key);

}  // namespace JWTService
}  // namespace KivoCore
