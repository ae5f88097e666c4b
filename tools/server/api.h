#pragma once

#include <string>

#include "server/options.h"

namespace server {

/// A POST to "/api.php", as it came.
struct Request {
  std::string operation;
  /// The form field "jwt".
  std::string token;
  bool multipart = false;

  /// The token's JSON text, unverified. Throws `DataError`.
  std::string Payload() const;
};

/// Verifies the request and runs its operation. Gives the reply's text, also for a refusal.
std::string Answer(const Request& request, const Options& options, const std::string& url);

}  // namespace server
