#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/data/json_fwd.h"

namespace KivoCore::KivoCloud {

/// The reply of a cloud operation. Reading one never throws: a malformed answer gives `Error`.
class Response {
 public:
  enum class ResultType { Ok, Error };

  Response() = default;
  /// An empty text, as after a failed transfer, gives `Error`.
  explicit Response(const std::string& responseText) : Response(responseText, typeid(Response)) {}
  Response(const Response&) = default;
  Response& operator=(const Response&) = default;
  virtual ~Response() = default;

  static Response GetFailureResponse(bool isLocalResponse);

  bool IsResultOk() const { return resultType == ResultType::Ok; }
  /// The server itself said yes or no; a lost, empty or unreadable answer is not that.
  bool IsAnswered() const { return !result.empty(); }
  virtual void Log() const;

  ResultType resultType = ResultType::Ok;
  /// The client refused by itself, and sent nothing.
  bool isLocalResponse = false;
  std::string result, status, message, error;
  /// The answer's "data" object or, without one, its top level. Null when there is neither.
  std::shared_ptr<const engine::Json> data;
  /// The whole answer. It may hold credentials: never log it.
  std::string text;

 protected:
  /// `type` is the subclass, which the log lines name.
  Response(const std::string& responseText, const std::type_info& type);

  /// "KivoCore.KivoCloud.LoginResponse".
  std::string FullTypeName() const;
  /// A number or a boolean gives its text form, and anything missing an empty text.
  std::string GetStringFromData(const std::string& fromKey, bool logErrorOnFailure) const;
  std::string GetStringFromDictionary(const engine::Json* dictionary, const std::string& fromKey,
                                      bool logErrorOnFailure) const;

 private:
  const std::type_info* _type = &typeid(Response);
};

}  // namespace KivoCore::KivoCloud
