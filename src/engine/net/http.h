#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

struct TransferState;

/// One HTTP request, which goes on beside the frames and is cancelled when its last handle goes:
///
///     const Transfer transfer = Http::Get(url);
///     co_await transfer.Finished();
///
/// It fails after 15 s without a connection, 30 s without progress (both are engine options), or
/// past 64 MB, and never ends in the frame that started it.
class Transfer {
 public:
  explicit Transfer(std::shared_ptr<TransferState> state) : _state(std::move(state)) {}

  bool Done() const;
  Wait Finished() const {
    return Until([self = *this] { return self.Done(); });
  }

  /// It ended with a whole answer of a status below 400.
  bool Ok() const { return Done() && Error().empty(); }
  /// Why it failed, for the log.
  const std::string& Error() const;
  /// The answer's bytes, also with an error status.
  const std::string& Body() const;
  /// The answer's "Date" header; empty without one.
  const std::string& Date() const;

 private:
  std::shared_ptr<TransferState> _state;
};

struct FormField {
  std::string name;
  std::string value;
  /// Makes it a file field, and the whole form multipart.
  std::optional<std::string> file_name = std::nullopt;
};

/// Only http and https addresses are fetched, also after a redirect. Certificates are checked
/// against the system's authorities, and those in the file that `SSL_CERT_FILE` names.
namespace Http {

bool IsWebAddress(std::string_view url);
/// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);

Transfer Get(const std::string& url);
Transfer Head(const std::string& url);
/// URL-encoded, unless a field is a file.
Transfer Post(const std::string& url, const std::vector<FormField>& form);

}  // namespace Http
}  // namespace engine
