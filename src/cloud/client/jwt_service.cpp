#include "cloud/client/jwt_service.h"

#include "engine/data/crypto.h"
#include "engine/data/json_fwd.h"

namespace KivoCore::JWTService {
using namespace engine;
namespace {

constexpr std::string_view kHeader = R"({"typ":"JWT","alg":"HS256"})";

}  // namespace

std::string GenerateToken(std::string_view payload, std::string_view secret) {
  const std::string signing_input = Base64Encode(kHeader) + "." + Base64Encode(payload);
  return signing_input + "." + Base64Encode(HmacSHA256(signing_input, secret));
}

std::string Decode(std::string_view token) {
  try {
    const size_t dot = token.find('.');
    if (dot == std::string_view::npos) throw DataError("it has no payload");
    token.remove_prefix(dot + 1);
    return Base64Decode(token.substr(0, token.find('.')));
  } catch (const DataError& error) {
    throw InvalidTokenException(std::string("Invalid token specified: ") + error.what());
  }
}

std::string Base64Encode(std::string_view bytes) { return Crypto::ToBase64Url(bytes); }

std::string Base64Decode(std::string_view text) { return Crypto::FromBase64Url(text); }

std::string HmacSHA256(std::string_view message, std::string_view key) {
  return Crypto::HmacSha256(key, message);
}

}  // namespace KivoCore::JWTService
