#pragma once

#include <cstdlib>
#include <string>

namespace support {

/// A number from the environment, by which a short test becomes a long run: see docs/testing.md.
inline int FromEnvironment(const char* name, int usual) {
  const char* text = std::getenv(name);
  return text ? std::stoi(text) : usual;
}

inline int RunSeed() { return FromEnvironment("SALON_SEED", 1); }

}  // namespace support
