#include "cloud/client/response.h"

#include <regex>

#include "core/utils/system_log.h"
#include "engine/base/names.h"
#include "engine/data/json.h"

namespace KivoCore::KivoCloud {
using namespace engine;
namespace {

constexpr size_t kLongestQuote = 1000;  // bytes of an answer in the log

/// The start of an answer without its credentials. The answer may be cut short, or not JSON at all,
/// and an error page may quote the request's token.
std::string Masked(const std::string& answer) {
  static const std::regex value(
      R"(((?:device_token|user_token|jwt_passphrase|password)["'\\:=\s]*)(?:\\.|[^"])*)");
  static const std::regex token(R"(eyJ[\w.-]*)");
  const std::string start = answer.substr(0, kLongestQuote);
  return std::regex_replace(std::regex_replace(start, value, "$1***"), token, "***");
}

std::shared_ptr<const Json> ParseData(const std::string& text) {
  Json top;
  std::string failure = "it has no \"data\" object";
  try {
    top = ParseJson(text);
  } catch (const DataError& error) {
    failure = error.what();
  }
  if (const auto data = top.find("data"); data != top.end()) {
    if (data->is_null()) return nullptr;
    if (data->is_object()) return std::make_shared<Json>(std::move(*data));
  }
  Utils::SystemLogError(fmt::format("Failed to get response data! responseString[{}] Exception: {}",
                                    Masked(text), failure));
  return top.is_object() ? std::make_shared<Json>(std::move(top)) : nullptr;
}

std::string TextForm(const Json& value) {
  if (value.is_string()) return value;
  if (value.is_boolean()) return value ? "True" : "False";
  if (value.is_number_float()) return fmt::format("{}", value.get<double>());
  return WireText(value);
}

}  // namespace

Response::Response(const std::string& responseText, const std::type_info& type)
    : resultType(ResultType::Error), text(responseText), _type(&type) {
  if (text.empty()) {
    Utils::SystemLogError("responseText is null or empry!");
    return;
  }
  data = ParseData(text);
  if (!data || data->empty()) {
    Utils::SystemLogError("data is empry!");
    return;
  }
  result = GetStringFromData("result", true);
  status = GetStringFromData("status", true);
  message = GetStringFromData("message", true);
  error = GetStringFromData("error", false);
  if (result == "1") resultType = ResultType::Ok;
}

Response Response::GetFailureResponse(bool isLocalResponse) {
  Response response;
  response.resultType = ResultType::Error;
  response.isLocalResponse = isLocalResponse;
  return response;
}

void Response::Log() const {
  const auto write = IsResultOk() ? Utils::SystemLog : Utils::SystemLogError;
  write(fmt::format("{}: message[{}] result[{}]", FullTypeName(), Masked(message),
                    EnumName(resultType)));
}

std::string Response::FullTypeName() const {
  return std::regex_replace(engine::FullTypeName(*_type), std::regex("::"), ".");
}

std::string Response::GetStringFromData(const std::string& fromKey, bool logErrorOnFailure) const {
  return GetStringFromDictionary(data.get(), fromKey, logErrorOnFailure);
}

std::string Response::GetStringFromDictionary(const Json* dictionary, const std::string& fromKey,
                                              bool logErrorOnFailure) const {
  if (!dictionary) {
    Utils::SystemLogError("dictionary is null!");
    return "";
  }
  const auto value = dictionary->find(fromKey);
  const bool missing = value == dictionary->end();
  if (!missing && !value->is_null()) return TextForm(*value);
  if (logErrorOnFailure) {
    Utils::SystemLogError(
        fmt::format("{} fromKey[{}] responseType[{}]",
                    missing ? "Failed to get value from response!" : "valueObject is not string",
                    fromKey, FullTypeName()));
  }
  return "";
}

}  // namespace KivoCore::KivoCloud
