#pragma once

#include <span>
#include <string>
#include <string_view>

#include "demo/service/Exchange.h"
#include "demo/service/State.h"

namespace qv::demo {

inline constexpr const char* SESSION_COOKIE = "qv_session";

/// One remote call while it is being answered.
struct Call {
  State& state;
  const Request& request;
  std::string& session;  ///< The caller's session cookie; a change is sent back with the answer.
  Value arguments;

  /// Null for a visitor. Never null in a method for users only.
  User* user() const { return state.sessions.owner(session); }
  const Catalog& catalog() const { return state.catalog; }
  const Value& argument(std::size_t index) const { return arguments.at(index); }
  std::string text(std::size_t index) const { return argument(index).text(); }
};

enum class Access { Anyone, Users };

struct Method {
  std::string_view name;
  Access access;
  Value (*answer)(Call&);  ///< Gives the reply's envelope.
};

/// The remote methods, one file for each area.
std::span<const Method> authMethods();
std::span<const Method> accountMethods();
std::span<const Method> calculatorMethods();
std::span<const Method> offerMethods();
std::span<const Method> contentMethods();

inline Value success(Value payload = true, std::string_view key = "data") {
  return Value::record({{"result", true}, {key, std::move(payload)}});
}

inline Value failure(Value errors) {
  return Value::record({{"result", false}, {"errors", std::move(errors)}});
}

/// A failure that is one message and belongs to no form.
inline Value refusal(std::string_view message) {
  return failure(Value::list({message}));
}

inline Value specialError(std::string_view kind, Value value = true) {
  return Value::record({{"result", false}, {"special_error", Value::record({{kind, std::move(value)}})}});
}

/// Collects what is wrong with a form.
class FormErrors {
public:
  FormErrors& form(std::string_view message) {
    form_.push(message);
    return *this;
  }
  /// A field keeps the first message that it is given.
  FormErrors& field(std::string_view key, std::string_view message) {
    if (!fields_.has(key)) fields_.set(key, message);
    return *this;
  }

  bool any() const { return form_.size() + fields_.size() > 0; }

  Value reply() const {
    const Value errors = Value::record();
    if (form_.size() > 0) errors.set("form", form_);
    if (fields_.size() > 0) errors.set("fields", fields_);
    return failure(errors);
  }

private:
  Value form_ = Value::list();
  Value fields_ = Value::record();
};

/// The list of what `convert` makes of each item.
template <class Items, class Convert>
Value listOf(const Items& items, Convert convert) {
  const Value list = Value::list();
  for (const auto& item : items) list.push(convert(item));
  return list;
}

inline bool isDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace qv::demo
