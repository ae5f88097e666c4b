/*
 * Reads the time from the date of a web server's answer to a HEAD request, which carries no body.
 * The coroutine suspends until the transfer ends.
 */
#include "salon_model/model/utils.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/data/resources.h"
#include "engine/net/http.h"

using namespace engine;

namespace KivoMG2::Utils {
namespace {

struct ModelSettings {
  void Describe(Fields& fields) { fields.Add("timeServer", timeServer); }
  std::string timeServer;
};

}  // namespace

Routine GetServerTime(std::function<void(int64_t)> assign) {
  const std::string url = Resources::Settings<ModelSettings>("model").timeServer;
  const Transfer transfer = Http::Head(url);
  co_await transfer.Finished();

  std::tm date{};
  std::istringstream header(transfer.Date());
  if (transfer.Ok() && header >> std::get_time(&date, "%a, %d %b %Y %H:%M:%S GMT")) {
    // `timegm` takes the fields as UTC, where `mktime` would apply the local zone. One second past
    // the epoch gives 1000.
    assign(int64_t{::timegm(&date)} * 1000);
  } else {
    // `assign` isn't called on this path, so the caller's value stays as it was.
    Log::Error(fmt::format("GetServerTime: url[{}] error[{}]", url,
                           transfer.Ok() ? "the answer has no date" : transfer.Error()));
  }
}

}  // namespace KivoMG2::Utils
