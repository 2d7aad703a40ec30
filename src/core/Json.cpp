/*
 * Converts between JSON text and Value. For reading, the parser calls ValueBuilder for each
 * element; the builder keeps the open containers on a stack and puts each value into the
 * innermost. A callback that returns false ends the parse, and parseJson then returns nothing.
 * Writing walks the Value recursively and appends to a single string.
 */
#include "core/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/Ascii.h"
#include "core/Strings.h"
#include "core/Utf8.h"

namespace qv {
namespace {

using Json = nlohmann::json;

// Bounds the nesting of a parsed value, and so the recursion of write() over it: 64 arrays within
// each other pass, a 65th fails.
constexpr std::size_t MAX_DEPTH = 64;

/// Builds a Value straight from the parser's notices.
class ValueBuilder final : public Json::json_sax_t {
public:
  Value root;

  bool null() override { return add(nullptr); }
  bool boolean(bool flag) override { return add(flag); }
  bool number_integer(number_integer_t number) override { return add(number); }
  bool number_unsigned(number_unsigned_t number) override { return add(number); }
  bool number_float(number_float_t number, const string_t&) override { return add(number); }
  bool string(string_t& text) override { return add(text); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(Value::record()); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Value::list()); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

  bool key(string_t& name) override {
    // One name is enough despite the nesting: a container joins its parent as soon as it opens,
    // before the keys inside it overwrite this.
    key_ = name;
    return true;
  }

private:
  bool add(Value value) {
    if (open_.empty()) {
      root = std::move(value);
    } else if (open_.back().isList()) {
      open_.back().push(std::move(value));
    } else {
      open_.back().set(key_, std::move(value));
    }
    return true;
  }

  bool open(const Value& container) {
    // The container joins its parent while still empty and is filled through the copy on the
    // stack. This relies on copies of a Value sharing their contents.
    add(container);
    open_.push_back(container);
    return open_.size() <= MAX_DEPTH;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  List open_;  ///< The containers being filled, outermost first.
  std::string key_;
};

void writeText(std::string& json, std::string_view text) {
  json += '"';
  for (const char c : toValidUtf8(text)) {
    if (c == '"' || c == '\\') json += '\\';
    if (isAsciiControl(c)) {
      json += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      json += c;
    }
  }
  json += '"';
}

void write(std::string& json, const Value& value) {
  if (value.isList() || value.isRecord()) {
    const auto* record = value.asRecord();
    json += record ? '{' : '[';
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i > 0) json += ',';
      if (record) {
        writeText(json, record->entries()[i].first);
        json += ':';
      }
      // For a record, this relies on at() following the order of entries().
      write(json, value.at(i));
    }
    json += record ? '}' : ']';
  } else if (value.isText()) {
    writeText(json, value.text());
  } else if (value.isNone() || !std::isfinite(value.number())) {
    // JSON has no notation for NaN or infinity, so such numbers are written as null too.
    json += "null";
  } else {
    // A date is written as its bare number, so parseJson reads it back as a number, not as a date.
    json += value.asDate() ? numberToText(value.number()) : value.text();
  }
}

}  // namespace

std::optional<Value> parseJson(std::string_view text) {
  ValueBuilder builder;
  // After a failure the root may hold part of the document, so none of it is returned.
  if (!Json::sax_parse(text, &builder)) return std::nullopt;
  return builder.root;
}

std::string toJson(const Value& value) {
  std::string json;
  write(json, value);
  return json;
}

}  // namespace qv
