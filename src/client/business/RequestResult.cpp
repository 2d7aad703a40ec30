/*
 * Reads messages out of the loosely shaped errors of a reply and turns results into records and
 * back for the offline cache.
 */
#include "client/business/RequestResult.h"

namespace qv {
namespace {

/// The texts of a list of messages, or a single message as a list of one.
std::vector<std::string> messagesOf(const Value& messages) {
  std::vector<std::string> texts;
  for (const auto& message : messages.isText() ? List{messages} : messages.items()) {
    // Empty texts are dropped, so the first message of a list that is not empty always has
    // something to show.
    if (auto text = message.text(); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

}  // namespace

// Takes the errors as they are, so null stays null; only setErrors replaces it with an empty
// record.
RequestResult::RequestResult(bool isSuccessfull, Value data, Value errors, Value specialErrors)
    : isSuccessfull(isSuccessfull),
      data(std::move(data)),
      specialErrors(std::move(specialErrors)),
      errors_(std::move(errors)) {}

void RequestResult::setErrors(Value errors) {
  errors_ = errors.truthy() ? std::move(errors) : Value::record();
}

std::vector<std::string> RequestResult::formErrors() const {
  return messagesOf(errors_["form"]);
}

std::string RequestResult::fieldError(std::string_view key) const {
  const auto messages = messagesOf(fieldErrors()[key]);
  return messages.empty() ? std::string() : messages.front();
}

std::string RequestResult::firstError() const {
  // Messages about the whole form go before those of single fields, and the errors read as a plain
  // list come last.
  for (const auto& messages : {formErrors(), messagesOf(fieldErrors()), messagesOf(errors_)}) {
    if (!messages.empty()) return messages.front();
  }
  return {};
}

Value RequestResult::toValue() const {
  auto stored = Value::record(
      {{"isSuccessfull", isSuccessfull}, {"data", data}, {"errors", errors_}, {"specialErrors", specialErrors}});
  // fromValue recognises a stored result by this alias; without it the record would be read back
  // as nothing.
  stored.asRecord()->alias = ALIAS;
  return stored;
}

std::optional<RequestResult> RequestResult::fromValue(const Value& stored) {
  if (!stored.isRecord() || stored.asRecord()->alias != ALIAS) return std::nullopt;
  return RequestResult(stored["isSuccessfull"].truthy(), stored["data"], stored["errors"], stored["specialErrors"]);
}

}  // namespace qv
