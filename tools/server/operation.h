#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/data/json_fwd.h"
#include "server/options.h"
#include "server/store.h"

namespace server {

using engine::Json;

/// Thrown by an operation: the reply has the result "0" and this text as its error.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A request whose signature and tokens were found good. Calls run one at a time.
struct Call {
  const Json& payload;
  const Options& options;
  /// "http://127.0.0.1:port".
  const std::string& url;
  /// Changes are kept, also after a refusal.
  Records& records;
  /// Null where the operation's signer has none.
  Device* device = nullptr;
  Account* account = nullptr;

  /// A field of the payload; a number gives its digits, and a missing field an empty text.
  std::string Text(const std::string& key) const;
  /// The address of a file in `Options::files`.
  std::string FileUrl(const std::string& name) const { return url + "/files/" + name; }
  /// Puts this server's address in place of every "{files}/" of a sample text.
  std::string WithFileUrls(std::string text) const;
};

/// Whose key must have signed a request.
enum class Signer {
  Anyone,  ///< the public key
  Device,  ///< the device key, with a known device token
  Account  ///< the account's own key, with a known device token and user token
};

struct Operation {
  std::string name;
  Signer signer;
  /// Gives the reply's own fields, which may replace the usual "result", "status" and "message".
  Json (*answer)(Call& call);
};

/// Adds rows to the table of operations, from the source file that defines them:
///
///     const Operations kOperations{{"get_library", Signer::Account, GetLibrary}};
struct Operations {
  Operations(std::initializer_list<Operation> rows);

  /// Null when there is none of that name.
  static const Operation* Find(const std::string& name);
};

}  // namespace server
