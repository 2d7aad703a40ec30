#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/Bytes.h"

namespace qv {

/// A moment in time.
struct Date {
  double milliseconds = 0;  ///< Since 1 January 1970, UTC.

  bool operator==(const Date&) const = default;
};

class Record;
class Value;
using List = std::vector<Value>;

/// The service's dynamic data. Lists, records and bytes are shared by identity: a copy of a Value is another
/// reference to the same one. Reading a missing key, or from the wrong kind, gives undefined and never throws.
class Value {
public:
  enum class Kind { Undefined, Null, Boolean, Number, Text, Date, Bytes, List, Record };

  Value() = default;
  Value(std::nullptr_t) : data_(nullptr) {}
  template <std::same_as<bool> T>  // A template, so that a stray pointer does not pass for a Boolean.
  Value(T flag) : data_(flag) {}
  template <class T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, int> = 0>
  Value(T number) : data_(static_cast<double>(number)) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(std::string_view text) : data_(std::string(text)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(Date date) : data_(date) {}
  Value(const Value&) = default;
  Value(Value&&) = default;

  /// By value, so that in `reply = reply["data"]` the part is held before the whole is let go.
  Value& operator=(Value other) noexcept {
    data_ = std::move(other.data_);
    return *this;
  }

  static Value bytes(Bytes content);
  static Value list(List items = {});
  static Value record(std::initializer_list<std::pair<std::string_view, Value>> entries = {});

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool isUndefined() const { return kind() == Kind::Undefined; }
  /// Undefined or null.
  bool isNone() const { return kind() <= Kind::Null; }
  bool isNumber() const { return kind() == Kind::Number; }
  bool isText() const { return kind() == Kind::Text; }
  bool isList() const { return kind() == Kind::List; }
  bool isRecord() const { return kind() == Kind::Record; }
  /// A list in either form that the service sends: a strict array, or an associative one.
  bool isArray() const;

  /// False for none, false, 0, NaN and the empty text. Everything else is true, "0" and an empty list included.
  bool truthy() const;
  /// A number as it is; null, false and a blank text 0; true 1; a decimal text its number; a date its
  /// milliseconds. Everything else, undefined included, is NaN.
  double number() const;
  /// number(), or `fallback` when that is not finite or the value is none.
  double numberOr(double fallback) const;
  /// numberOr(fallback), cut towards zero and held within the range of int.
  int integer(int fallback = 0) const;
  /// A text as it is; a number as its shortest decimal; "true" or "false". Everything else is the empty text.
  std::string text() const;

  /// The content, or null when the value is of another kind.
  const Date* asDate() const { return std::get_if<Date>(&data_); }
  const Bytes* asBytes() const;
  List* asList() const;
  Record* asRecord() const;
  /// What all references to one list, record or bytes have in common; null for the other kinds.
  const void* identity() const;

  /// A record's value for `key`; a list answers to its positions written in decimal.
  const Value& operator[](std::string_view key) const;
  /// The item at `index` of a list, or of a record in its key order.
  const Value& at(std::size_t index) const;
  bool has(std::string_view key) const;
  /// The number of items of a list or a record; otherwise 0.
  std::size_t size() const;
  /// The items of a list, or the values of a record in its key order; otherwise nothing.
  List items() const;
  /// The keys and values of a record, or the positions and items of a list; otherwise nothing.
  std::vector<std::pair<std::string, Value>> entries() const;

  /// These change the shared record or list, and do nothing to a value of another kind.
  void set(std::string_view key, Value value) const;
  void erase(std::string_view key) const;
  void push(Value item) const;

  /// A copy that shares no list or record with this value. What is shared inside the value is so inside the copy.
  Value clone() const;

  /// The same kind and the same content; lists, records and bytes by identity.
  bool operator==(const Value&) const = default;

private:
  std::variant<std::monostate, std::nullptr_t, bool, double, std::string, Date, std::shared_ptr<const Bytes>,
               std::shared_ptr<List>, std::shared_ptr<Record>>
      data_;
};

/// Keys and their values, in the order in which the keys were first set.
class Record {
public:
  using Entry = std::pair<std::string, Value>;

  /// What the record is on the wire and in stored files.
  enum class Form { Object, AssociativeArray, Dictionary };

  Record();
  ~Record();

  const Value* find(std::string_view key) const;
  void set(std::string_view key, Value value);
  void erase(std::string_view key);
  const std::vector<Entry>& entries() const { return entries_; }

  Form form = Form::Object;
  std::string alias;  ///< The class alias of a typed object; empty for an anonymous one.

private:
  struct Index;

  /// The number of entries when there is no such key.
  std::size_t positionOf(std::string_view key) const;

  std::vector<Entry> entries_;
  std::unique_ptr<Index> index_;  ///< Only once the record is too large to search from the front.
};

/// Loose comparison, for ids and flags that arrive as numbers or as texts: 17 equals "17", 1 equals true, and none
/// equals only none.
bool looselyEqual(const Value& a, const Value& b);

/// The same content all the way down, whatever the order of a record's keys.
bool deeplyEqual(const Value& a, const Value& b);

}  // namespace qv
