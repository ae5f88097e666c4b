#include "core/utils/text.h"

#include <fmt/core.h>

#include "core/utils/system_log.h"
#include "engine/data/crypto.h"
#include "engine/data/json_fwd.h"

namespace KivoCore::Utils {

namespace Crypto = engine::Crypto;

std::string CalculateMD5Hash(const std::string& text) {
  std::string ascii;
  for (const unsigned char byte : text) {
    const bool continuesCharacter = (byte & 0xC0) == 0x80;
    if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
  }
  return Crypto::Hex(Crypto::Md5(ascii), Crypto::Letters::Upper);
}

std::string CalculateSHA1(const std::string& text) { return Crypto::Hex(Crypto::Sha1(text)); }

std::string ConvertStringToBase64String(const std::string& stringToConvert) {
  return Crypto::ToBase64(stringToConvert);
}

std::string ConvertBase64StringToString(const std::string& base64String) {
  try {
    return Crypto::FromBase64(base64String);
  } catch (const engine::DataError& error) {
    SystemLogError(
        fmt::format("Failed to convert Base64String to string! base64String[{}] Exception: {}",
                    base64String, error.what()));
    return "";
  }
}

std::string GenerateRandomString(int length, std::mt19937* random) {
  constexpr std::string_view kAlphabet =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<size_t> index(0, kAlphabet.size() - 1);
  std::random_device system;
  std::string text;
  for (int i = 0; i < length; ++i) text += kAlphabet[random ? index(*random) : index(system)];
  return text;
}

std::string ConvertCamelCaseToUnderscoreCase(const std::string& text) {
  std::string converted;
  for (const unsigned char c : text) {
    if (std::isupper(c) && !converted.empty()) converted += '_';
    converted += static_cast<char>(std::tolower(c));
  }
  return converted;
}

}  // namespace KivoCore::Utils
