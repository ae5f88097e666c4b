#pragma once

#include <optional>
#include <string>

#include "server/operation.h"

namespace server {

/// The call's "email". Refuses the call when that is no address.
std::string RequireEmail(const Call& call);
/// The user token of the account that signed up with the address, in any letter case.
std::optional<std::string> TokenOfEmail(const Records& records, const std::string& email);

}  // namespace server
