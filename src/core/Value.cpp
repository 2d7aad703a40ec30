/*
 * Implements a dynamic value on top of a variant, with an ordered record behind some of its
 * alternatives. The kind is the variant's index, so the order of Kind and that of the alternatives
 * must stay in step. Reads by key or position go through one lookup and fall back to a shared
 * undefined value, while changes go through the pointer to the shared content and are seen by
 * every reference to it. Deep copies and deep comparisons remember the identities they have met,
 * so shared and even cyclic data is walked once.
 */
#include "core/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "core/Scanner.h"
#include "core/Strings.h"

namespace qv {
namespace {

using Kind = Value::Kind;

// Handed out by reference for whatever is not found, so it has to outlive all callers. Constant
// initialisation makes it usable while other globals are still being set up.
constinit const Value UNDEFINED;

/// Up to this many keys, searching from the front beats an index.
constexpr std::size_t MAX_UNINDEXED = 32;

template <class T, class Variant>
T* sharedContent(const Variant& data) {
  const auto* pointer = std::get_if<std::shared_ptr<T>>(&data);
  return pointer ? pointer->get() : nullptr;
}

const Value* findIn(const Value& container, std::string_view key) {
  if (const auto* record = container.asRecord()) return record->find(key);
  // A leading zero is refused, so that each position has one spelling: "0" and "10" can name
  // items, "01" cannot.
  const auto position = key.size() > 1 && key.front() == '0' ? std::nullopt : parseUnsigned(key);
  return position && *position < container.size() ? &container.at(*position) : nullptr;
}

/// Copies each list and record once, however often it is referred to.
class Cloner {
public:
  Value copy(const Value& value) {
    // Bytes also pass here and stay shared with the original, as their content is const.
    if (!value.isList() && !value.isRecord()) return value;
    // The reference stays good while nested copies add twins, since a std::map does not move its
    // nodes. The twin is created before its items are copied, so a list that contains itself finds
    // the unfinished twin here and refers to it instead of recursing without end.
    Value& twin = twins_[value.identity()];
    if (!twin.isUndefined()) return twin;

    if (const auto* record = value.asRecord()) {
      twin = Value::record();
      twin.asRecord()->form = record->form;
      twin.asRecord()->alias = record->alias;
      for (const auto& [key, item] : record->entries()) twin.set(key, copy(item));
    } else {
      twin = Value::list();
      for (const auto& item : *value.asList()) twin.push(copy(item));
    }
    return twin;
  }

private:
  std::map<const void*, Value> twins_;
};

/// Compares each pair of shared values once, however often it is referred to.
class Comparer {
public:
  bool equal(const Value& a, const Value& b) {
    if (a == b) return true;
    if (a.kind() != b.kind() || a.size() != b.size()) return false;
    // Equal numbers and dates have already returned above. What is left can only match as NaN with
    // NaN, which == calls unequal.
    if (a.isNumber() || a.asDate()) return std::isnan(a.number()) && std::isnan(b.number());
    // Texts and Booleans have no identity, and == has already compared their content.
    if (!a.identity()) return false;
    // Had the pair differed, the comparison would have ended there.
    if (!met_.emplace(a.identity(), b.identity()).second) return true;

    if (const auto* bytes = a.asBytes()) return *bytes == *b.asBytes();
    if (const auto* list = a.asList()) {
      return std::equal(list->begin(), list->end(), b.asList()->begin(),
                        [this](const Value& left, const Value& right) { return equal(left, right); });
    }
    const auto& entries = a.asRecord()->entries();
    // Both records have the same number of entries and no key occurs twice in one record, so
    // finding each key of one in the other is enough.
    return std::all_of(entries.begin(), entries.end(), [&](const Record::Entry& entry) {
      const auto* other = b.asRecord()->find(entry.first);
      return other && equal(entry.second, *other);
    });
  }

private:
  std::set<std::pair<const void*, const void*>> met_;
};

}  // namespace

Value Value::bytes(Bytes content) {
  Value value;
  value.data_ = std::make_shared<const Bytes>(std::move(content));
  return value;
}

Value Value::list(List items) {
  Value value;
  value.data_ = std::make_shared<List>(std::move(items));
  return value;
}

Value Value::record(std::initializer_list<std::pair<std::string_view, Value>> entries) {
  Value value;
  value.data_ = std::make_shared<Record>();
  // Going through set, a repeated key keeps its first place and takes its last value.
  for (const auto& [key, item] : entries) value.set(key, item);
  return value;
}

bool Value::isArray() const {
  return isList() || (isRecord() && asRecord()->form == Record::Form::AssociativeArray);
}

bool Value::truthy() const {
  if (const auto* text = std::get_if<std::string>(&data_)) return !text->empty();
  // Relies on the order of Kind: dates, bytes, lists and records come after Text. Below this only
  // undefined, null, Boolean and number remain, and undefined is NaN.
  if (kind() > Kind::Text) return true;
  return number() != 0 && !std::isnan(number());
}

double Value::number() const {
  switch (kind()) {
    case Kind::Null: return 0;
    case Kind::Boolean: return std::get<bool>(data_) ? 1 : 0;
    case Kind::Number: return std::get<double>(data_);
    case Kind::Text: {
      const auto text = trim(std::get<std::string>(data_));
      return text.empty() ? 0 : parseNumber(text);
    }
    case Kind::Date: return asDate()->milliseconds;
    default: return std::numeric_limits<double>::quiet_NaN();
  }
}

double Value::numberOr(double fallback) const {
  const double result = number();
  // Null needs the separate test, because its number is a finite 0.
  return isNone() || !std::isfinite(result) ? fallback : result;
}

int Value::integer(int fallback) const {
  using Limits = std::numeric_limits<int>;
  // Clamping comes before the cast, since converting a double outside the range of int is
  // undefined behaviour. 1e12 becomes 2147483647 and -2.7 becomes -2.
  return static_cast<int>(std::clamp<double>(numberOr(fallback), Limits::min(), Limits::max()));
}

std::string Value::text() const {
  switch (kind()) {
    case Kind::Boolean: return truthy() ? "true" : "false";
    case Kind::Number: return numberToText(number());
    case Kind::Text: return std::get<std::string>(data_);
    default: return "";
  }
}

const Bytes* Value::asBytes() const {
  return sharedContent<const Bytes>(data_);
}

List* Value::asList() const {
  return sharedContent<List>(data_);
}

Record* Value::asRecord() const {
  return sharedContent<Record>(data_);
}

const void* Value::identity() const {
  if (isList()) return asList();
  if (isRecord()) return asRecord();
  return asBytes();
}

const Value& Value::operator[](std::string_view key) const {
  // The result refers into the container itself, so a later set, push or erase there can leave it
  // dangling. Copy the value to keep it.
  const auto* found = findIn(*this, key);
  return found ? *found : UNDEFINED;
}

const Value& Value::at(std::size_t index) const {
  // The size is 0 for other kinds, so past this line the value is a list or a record.
  if (index >= size()) return UNDEFINED;
  return isList() ? (*asList())[index] : asRecord()->entries()[index].second;
}

bool Value::has(std::string_view key) const {
  return findIn(*this, key) != nullptr;
}

std::size_t Value::size() const {
  if (const auto* list = asList()) return list->size();
  if (const auto* record = asRecord()) return record->entries().size();
  return 0;
}

List Value::items() const {
  List items;
  items.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) items.push_back(at(i));
  return items;
}

std::vector<Record::Entry> Value::entries() const {
  if (const auto* record = asRecord()) return record->entries();
  std::vector<Record::Entry> entries;
  entries.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) entries.emplace_back(std::to_string(i), at(i));
  return entries;
}

void Value::set(std::string_view key, Value value) const {
  if (auto* record = asRecord()) record->set(key, std::move(value));
}

void Value::erase(std::string_view key) const {
  if (auto* record = asRecord()) record->erase(key);
}

void Value::push(Value item) const {
  if (auto* list = asList()) list->push_back(std::move(item));
}

Value Value::clone() const {
  return Cloner().copy(*this);
}

/// The position of each key. A tree, since the keys come from outside and could be chosen to collide in a hash table.
struct Record::Index : std::map<std::string, std::size_t, std::less<>> {};

// Defined here and not in the header, because destroying the unique_ptr needs the complete Index.
Record::Record() = default;
Record::~Record() = default;

// Both ways of searching report a missing key as entries_.size(), which callers compare against.
std::size_t Record::positionOf(std::string_view key) const {
  if (index_) {
    const auto found = index_->find(key);
    return found == index_->end() ? entries_.size() : found->second;
  }
  const auto matches = [key](const Entry& entry) { return entry.first == key; };
  return std::find_if(entries_.begin(), entries_.end(), matches) - entries_.begin();
}

const Value* Record::find(std::string_view key) const {
  const auto position = positionOf(key);
  return position < entries_.size() ? &entries_[position].second : nullptr;
}

void Record::set(std::string_view key, Value value) {
  // A known key keeps its place in the order, so the index needs no change.
  if (const auto position = positionOf(key); position < entries_.size()) {
    entries_[position].second = std::move(value);
    return;
  }
  entries_.emplace_back(key, std::move(value));
  // The 33rd key creates the index, and the loop below then enters all 33. Later each new key adds
  // just itself: the size of the index is the position of the first entry it lacks, which holds
  // only while keys are unique and both containers shrink together.
  if (!index_ && entries_.size() > MAX_UNINDEXED) index_ = std::make_unique<Index>();
  while (index_ && index_->size() < entries_.size()) index_->emplace(entries_[index_->size()].first, index_->size());
}

void Record::erase(std::string_view key) {
  const auto position = positionOf(key);
  if (position == entries_.size()) return;
  if (index_) {
    // The index goes first, while the entry still holds its key. Entries behind the gap move up by
    // one, so with position 2 erased, 3 becomes 2. Once made, the index stays even if the record
    // shrinks below the limit.
    index_->erase(entries_[position].first);
    for (auto& [other, place] : *index_) {
      if (place > position) --place;
    }
  }
  entries_.erase(entries_.begin() + position);
}

bool looselyEqual(const Value& a, const Value& b) {
  if (a.isNone() || b.isNone()) return a.isNone() && b.isNone();
  // Different kinds meet as numbers, so a date equals its milliseconds. A list, record or bytes
  // gives NaN there and equals nothing of another kind.
  return a.kind() == b.kind() ? a == b : a.number() == b.number();
}

bool deeplyEqual(const Value& a, const Value& b) {
  return Comparer().equal(a, b);
}

}  // namespace qv
