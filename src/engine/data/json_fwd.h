#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>

namespace engine {

/// Include "engine/data/json.h" to look inside one. It compiles slowly: keep it out of headers.
using Json = nlohmann::ordered_json;

/// Input that is missing, damaged or of the wrong shape.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
