/*
 * Runs HTTP requests on one curl multi handle without blocking the caller. Sending builds a
 * Request, lets a callback add options and hands it to curl. Pump drops requests that nobody waits
 * for, moves bytes and records endings; Poll pumps too, then moves each ended result into the
 * TransferState that the caller's Transfer shares. The request holds that state only weakly, so
 * letting go of the last Transfer cancels it.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/base/names.h"
#include "engine/base/service.h"
#include "engine/engine.h"

namespace engine {

// Serves both as the request's private result and as the state callers share. The shared one keeps
// these defaults until Publish moves everything over at once, so callers don't see a partial body.
struct TransferState {
  bool done = false;
  std::string error;
  std::string body;
  std::string date;
};

namespace {

// An answer of exactly 67,108,864 bytes still passes; one byte more fails.
constexpr size_t kMaxBodyBytes = 64 << 20;
constexpr long kMaxRedirects = 10;
/// Large, because the sockets are read only once a frame.
constexpr long kReadBufferBytes = 512 << 10;
constexpr const char* kProtocols = "http,https";

/// The hosts that are reached without a proxy: the user's list, and always this machine.
std::string DirectHosts() {
  // The lower-case name wins whenever it is set, even to nothing.
  const char* listed = std::getenv("no_proxy");
  if (!listed) listed = std::getenv("NO_PROXY");
  const std::string hosts = listed ? listed : "";
  return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

/// The library's side of a transfer. It lives until its result is published or nobody wants it.
class Request {
 public:
  // A failure found here marks the request as ended. Begin then keeps it from curl, and the caller
  // still learns of it through Poll like any other failure.
  explicit Request(const std::string& url) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    if (const char* trusted = std::getenv("SSL_CERT_FILE")) Set(CURLOPT_CAINFO, trusted);
    // Curl copies string options, so this temporary may go at the end of the line.
    Set(CURLOPT_NOPROXY, DirectHosts().c_str());
    Set(CURLOPT_CONNECTTIMEOUT, long{Engine::Options().connect_seconds});
    // Together with the next option this gives up when less than one byte a second arrives for
    // `stall_seconds`. A slow download that keeps moving has no limit on its total time.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, long{Engine::Options().stall_seconds});
    Set(CURLOPT_BUFFERSIZE, kReadBufferBytes);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a name look-up.
    Set(CURLOPT_HTTPHEADER, _headers.get());
    Set(CURLOPT_WRITEFUNCTION, &Request::Receive);
    Set(CURLOPT_WRITEDATA, this);
    // Pump finds its way back from a curl handle to the request through this pointer. It is also
    // why a request must keep its address, and so is neither copied nor stored by value.
    Set(CURLOPT_PRIVATE, this);
    if (!Http::IsWebAddress(url)) Fail("Not an http or https address");
    if (!Engine::Options().network) Fail("No network");
  }
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;
  ~Request() {
    // Must precede the clean-up of the easy handle, which happens when the members are destroyed
    // after this body.
    if (_multi) curl_multi_remove_handle(_multi, _easy.get());
  }

  template <class T>
  void Set(CURLoption option, T value) {
    // The value passes through C varargs, so its type must be exactly what the option reads: a
    // `long` for numbers, hence `1L`, and a plain pointer for text.
    curl_easy_setopt(_easy.get(), option, value);
  }

  void SetForm(const std::vector<FormField>& form) {
    if (std::ranges::any_of(form, [](const FormField& f) { return f.file_name.has_value(); })) {
      _parts.reset(curl_mime_init(_easy.get()));
      for (const FormField& field : form) {
        curl_mimepart* part = curl_mime_addpart(_parts.get());
        curl_mime_name(part, field.name.c_str());
        // The explicit size lets file contents hold zero bytes; curl copies them.
        curl_mime_data(part, field.value.data(), field.value.size());
        if (field.file_name) curl_mime_filename(part, field.file_name->c_str());
      }
      Set(CURLOPT_MIMEPOST, _parts.get());
      return;
    }
    // Fields a = "1" and b = "x y" give "a=1&b=x%20y".
    std::string body;
    for (const FormField& field : form) {
      if (!body.empty()) body += '&';
      body += Http::Escape(field.name) + '=' + Http::Escape(field.value);
    }
    // Curl copies the body, which is local. It measures it as a C string, which works because
    // Escape turns a zero byte into "%00".
    Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
  }

  Transfer Begin(CURLM* multi) {
    if (!Ended()) {
      _multi = multi;
      if (const CURLMcode code = curl_multi_add_handle(multi, _easy.get())) {
        Fail(curl_multi_strerror(code));
      }
    }
    auto state = std::make_shared<TransferState>();
    _wanted = state;
    return Transfer(std::move(state));
  }

  void End(CURLcode code) {
    // Fail replaces the whole result, so a broken transfer leaves no partial body. If Receive has
    // already given a reason, that one stays.
    if (code != CURLE_OK) return Fail(curl_easy_strerror(code));
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    _result.done = true;
    // -1 asks for the last response, after any redirects. Curl owns the header, so its value is
    // copied.
    curl_header* date = nullptr;
    if (curl_easy_header(_easy.get(), "Date", 0, CURLH_HEADER, -1, &date) == CURLHE_OK)
      _result.date = date->value;
    // Set directly, because Fail does nothing once `done` is true and would also discard the body.
    // 404 gives "HTTP status 404"; 399 is no error.
    if (status >= 400) _result.error = fmt::format("HTTP status {}", status);
  }

  bool Ended() const { return _result.done; }
  bool Dropped() const { return _wanted.expired(); }
  void Publish() {
    if (const auto state = _wanted.lock()) *state = std::move(_result);
  }

 private:
  /// The first reason stands.
  void Fail(const char* reason) {
    if (!Ended()) _result = {.done = true, .error = reason};
  }

  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
    Request& request = *static_cast<Request*>(self);
    if (request._result.body.size() + count > kMaxBodyBytes) {
      request.Fail("The answer is larger than 64 MB");
      // Stops the transfer; curl then reports a write error, which End passes to Fail in vain.
      return CURL_WRITEFUNC_ERROR;
    }
    request._result.body.append(bytes, count);
    return count;
  }

  // Without "Expect" a long form is sent at once, in place of a pause for the server's consent.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{
      curl_slist_append(nullptr, "Expect:"), curl_slist_free_all};
  std::unique_ptr<curl_mime, decltype(&curl_mime_free)> _parts{nullptr, curl_mime_free};
  // Declared after the headers and parts so that it is destroyed before them: curl uses both lists
  // without copying them.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
  CURLM* _multi = nullptr;
  TransferState _result;
  std::weak_ptr<TransferState> _wanted;
};

class Client : public Service {
 public:
  Client() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
  }
  ~Client() override {
    // The requests take themselves off the multi handle, so they must go while it exists.
    _requests.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
  }

  template <class SetUp>
  Transfer Send(const std::string& url, SetUp set_up) {
    Request& request = *_requests.emplace_back(std::make_unique<Request>(url));
    // Options are complete before curl gets the handle, and `set_up` has finished when Send
    // returns, so it may capture by reference.
    set_up(request);
    return request.Begin(_multi);
  }

  void Poll() override {
    Pump();
    std::erase_if(_requests, [](const auto& request) {
      const bool ended = request->Ended();
      if (ended) request->Publish();
      return ended;
    });
  }

  bool Busy() const override {
    return std::ranges::any_of(_requests, [](const auto& r) { return !r->Ended(); });
  }

  void Pump() override {
    // Comes first so that abandoned transfers are cancelled before more of their data is read.
    std::erase_if(_requests, [](const auto& request) { return request->Dropped(); });
    if (_requests.empty()) return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    // End only records the outcome. Removing the handle here would invalidate the message, so
    // requests are erased elsewhere.
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
      void* request = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
      if (message->msg == CURLMSG_DONE) static_cast<Request*>(request)->End(message->data.result);
    }
  }

 private:
  CURLM* _multi;
  std::vector<std::unique_ptr<Request>> _requests;
};

}  // namespace

bool Transfer::Done() const { return _state->done; }
const std::string& Transfer::Error() const { return _state->error; }
const std::string& Transfer::Date() const { return _state->date; }
const std::string& Transfer::Body() const { return _state->body; }

namespace Http {

bool IsWebAddress(std::string_view url) {
  const size_t end = url.find("://");
  if (end == std::string_view::npos) return false;
  const std::string_view scheme = url.substr(0, end);
  return (EqualIgnoringCase(scheme, "http") || EqualIgnoringCase(scheme, "https")) &&
         std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
}

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const unsigned char c : text) {
    // The test for 128 keeps the locale from adding letters, so each byte of a UTF-8 character is
    // encoded: "é" becomes "%C3%A9".
    if ((c < 128 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~') {
      escaped += static_cast<char>(c);
    } else {
      escaped += fmt::format("%{:02X}", c);
    }
  }
  return escaped;
}

Transfer Get(const std::string& url) {
  return Use<Client>().Send(url, [](Request&) {});
}

Transfer Head(const std::string& url) {
  return Use<Client>().Send(url, [](Request& request) { request.Set(CURLOPT_NOBODY, 1L); });
}

Transfer Post(const std::string& url, const std::vector<FormField>& form) {
  return Use<Client>().Send(url, [&](Request& request) { request.SetForm(form); });
}

}  // namespace Http
}  // namespace engine
