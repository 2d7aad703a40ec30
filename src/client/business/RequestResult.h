#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Value.h"

namespace qv {

/// The outcome of one remote call. Made without arguments it is the empty failed result, which stands for a fault,
/// a connection failure or a special error: the request has then told the user whatever there was to tell.
class RequestResult {
public:
  /// The class alias under which results are kept in the offline cache.
  static constexpr char ALIAS[] = "com.Quorvane.objects.RequestResult";

  RequestResult() = default;
  explicit RequestResult(bool isSuccessfull, Value data = nullptr, Value errors = nullptr,
                         Value specialErrors = nullptr);

  /// A list of messages, or a record of "form" messages and of messages by field; null in the empty failed result.
  const Value& errors() const { return errors_; }
  /// What counts as false becomes an empty record.
  void setErrors(Value errors);

  /// The messages about the form as a whole.
  std::vector<std::string> formErrors() const;
  /// The messages by the key of their field; undefined when there are none.
  const Value& fieldErrors() const { return errors_["fields"]; }
  /// The message for one field, or the empty text.
  std::string fieldError(std::string_view key) const;
  /// The first message in either shape of errors, or the empty text.
  std::string firstError() const;

  /// A typed record of the four properties, for storing.
  Value toValue() const;
  /// Nothing when `stored` is not what toValue makes.
  static std::optional<RequestResult> fromValue(const Value& stored);

  bool isSuccessfull = false;
  Value data = nullptr;
  Value specialErrors = nullptr;

private:
  Value errors_ = nullptr;
};

}  // namespace qv
