/*
 * Turns one request into the text of its reply. Answer opens the records and Run finds the
 * operation, reads the payload, looks up who must have signed it, checks the signature and only
 * then runs the handler. The handler's fields are laid over a default success, and a refusal or
 * malformed data becomes an error in the same envelope.
 */
#include "server/api.h"

#include <algorithm>

#include "engine/data/crypto.h"
#include "engine/data/json.h"
#include "server/operation.h"

namespace server {
using namespace engine;
namespace {

template <class Record>
Record* ByToken(std::map<std::string, Record>& records, const std::string& token,
                const char* refusal) {
  const auto found = records.find(token);
  if (found == records.end()) throw Refusal(refusal);
  // Map entries stay where they are when others are added, so the pointer holds while a handler
  // adds records.
  return &found->second;
}

/// Finds the call's device and account, and gives the key that must have signed it.
const std::string& Identify(Call& call, Signer signer) {
  // The payload is still unverified here. Its tokens only choose the key, and Verify then shows
  // whether the caller holds it.
  if (signer == Signer::Anyone) return call.options.public_key;
  call.device = ByToken(call.records.devices, call.Text("device_token"), "Unknown device");
  if (signer == Signer::Device) return call.options.device_key;
  call.account = ByToken(call.records.accounts, call.Text("user_token"), "Unknown user");
  return call.account->key;
}

/// As HS256, whatever the token's header claims.
void Verify(const std::string& token, const std::string& key) {
  // Payload has already made sure of two dots, so one is found here. In "h.p.s" the signed part is
  // "h.p" and the signature "s".
  const size_t cut = token.rfind('.');
  const std::string expected = Crypto::ToBase64Url(Crypto::HmacSha256(key, token.substr(0, cut)));
  if (!Crypto::SameSecret(expected, token.substr(cut + 1))) throw Refusal("Invalid signature");
}

Json Run(const Request& request, const Options& options, const std::string& url, Records& records) {
  const Operation* operation = Operations::Find(request.operation);
  if (!operation) throw Refusal("Unknown operation");
  const Json payload = ParseJson(request.Payload());
  Call call{payload, options, url, records};
  // This must stay ahead of the handler, which may change the records at once.
  Verify(request.token, Identify(call, operation->signer));
  return operation->answer(call);
}

Json Refused(const std::string& error) {
  return {{"result", "0"}, {"status", "error"}, {"message", error}, {"error", error}};
}

}  // namespace

std::string Request::Payload() const {
  if (std::ranges::count(token, '.') != 2) throw DataError("a token has three parts");
  const size_t begin = token.find('.') + 1;
  // In "aa.bbb.c" the middle part begins at 3 and the last dot is at 6, which gives the three
  // characters "bbb".
  return Crypto::FromBase64Url(token.substr(begin, token.rfind('.') - begin));
}

std::string Answer(const Request& request, const Options& options, const std::string& url) {
  Store store(options.Folder());
  Json data = {{"result", "1"}, {"status", "ok"}, {"message", "Done"}};
  try {
    const Json own_fields = Run(request, options, url, store.records);
    // Handlers with nothing to add return null, which cannot be merged, and the default success
    // stands.
    if (own_fields.is_object()) data.update(own_fields);
  } catch (const Refusal& refusal) {
    data = Refused(refusal.what());
  } catch (const DataError&) {
    data = Refused("Malformed request");
  }
  // Refused calls are saved too, or the times of failed logins would be lost and the pause would
  // never come.
  store.Save();
  return WireText({{"data", data}});
}

}  // namespace server
