#pragma once

#include <random>
#include <string>

namespace KivoCore::Utils {

/// In upper-case hexadecimal. A character outside ASCII counts as "?".
std::string CalculateMD5Hash(const std::string& text);
/// In lower-case hexadecimal.
std::string CalculateSHA1(const std::string& text);

std::string ConvertStringToBase64String(const std::string& stringToConvert);
/// Empty, and logged, for a text that is not Base64.
std::string ConvertBase64StringToString(const std::string& base64String);

/// Of letters and digits. Without a generator it draws from the system's, never from the game's
/// seeded one: ids are made of it.
std::string GenerateRandomString(int length, std::mt19937* random = nullptr);

/// "ProblemSolving" gives "problem_solving".
std::string ConvertCamelCaseToUnderscoreCase(const std::string& text);

}  // namespace KivoCore::Utils
