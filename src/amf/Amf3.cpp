/*
 * Translates a Value into AMF3 bytes and back. Encoder and Decoder both recurse through the value,
 * one by its kind, the other by the marker byte. Each keeps separate tables of texts, traits and
 * objects, from which a repeated one is written as an index. The numbering itself is not stored in
 * the data, so both sides must number the same things in the same order: a container before what
 * it contains, and no empty text. A decoder does not stop at a failure; the exhausted Input makes
 * its reads and loops run out.
 */
#include "amf/Amf3.h"

#include <cmath>
#include <deque>
#include <map>

#include "amf/Input.h"
#include "amf/ObjectTable.h"
#include "amf/Output.h"

namespace qv::amf {
namespace {

using Form = Record::Form;
using Kind = Value::Kind;

enum Marker : std::uint8_t {
  UNDEFINED = 0x00,
  NULL_VALUE = 0x01,
  FALSE_VALUE = 0x02,
  TRUE_VALUE = 0x03,
  INTEGER = 0x04,
  DOUBLE = 0x05,
  TEXT = 0x06,
  DATE = 0x08,
  ARRAY = 0x09,
  OBJECT = 0x0A,
  BYTE_ARRAY = 0x0C,
  DICTIONARY = 0x11,
};

// Texts and objects begin with a header. Its lowest bit tells a length, or more flags, from a reference's index.
constexpr std::uint32_t INLINE = 0b0001;
// Of an object's header, looked at once INLINE is set. Without INLINE_TRAITS the bits from the
// third up are a traits index; with it, the next two are flags and those from the fifth up count
// the sealed keys.
constexpr std::uint32_t INLINE_TRAITS = 0b0010;
constexpr std::uint32_t EXTERNALIZABLE = 0b0100;
constexpr std::uint32_t DYNAMIC = 0b1000;

/// Integers have 29 bits, the highest of them the sign.
constexpr std::int32_t INTEGER_RANGE = 1 << 29;

/// The class of an object.
struct Traits {
  std::string alias;
  bool dynamic = false;           ///< Further members follow the sealed ones, each behind its key.
  std::vector<std::string> keys;  ///< Of the sealed members.

  bool operator<(const Traits& other) const {
    return std::tie(alias, dynamic, keys) < std::tie(other.alias, other.dynamic, other.keys);
  }
};

class Encoder {
public:
  explicit Encoder(Output& output) : output_(output) {}

  void write(const Value& value) {
    switch (value.kind()) {
      case Kind::Undefined: output_.writeByte(UNDEFINED); break;
      case Kind::Null: output_.writeByte(NULL_VALUE); break;
      case Kind::Boolean: output_.writeByte(value.truthy() ? TRUE_VALUE : FALSE_VALUE); break;
      case Kind::Number: writeNumber(value.number()); break;
      case Kind::Text:
        output_.writeByte(TEXT);
        writeText(value.text());
        break;
      case Kind::Date:
        beginObject(DATE, value);
        writeLength(0);
        output_.writeDouble(value.number());
        break;
      case Kind::Bytes:
        if (beginObject(BYTE_ARRAY, value)) writeWithLength(asText(*value.asBytes()));
        break;
      case Kind::List:
        if (beginObject(ARRAY, value)) writeList(*value.asList());
        break;
      case Kind::Record: writeRecord(value); break;
    }
  }

private:
  /// Seven bits a byte behind a bit that announces more; a fourth byte has all eight.
  void writeU29(std::size_t number) {
    // From 2097152 up all four bytes are written and the shifts are 22, 15 and 8. Below, they are
    // 21, 14 and 7, and leading zero groups are left out: 300 gives 0x82 for its upper bits (2)
    // and 0x2C for the remaining 44.
    const bool full = number >= 1 << 21;
    const int lastBits = full ? 8 : 7;
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
      if (full || number >> shift != 0) output_.writeByte(number >> shift | 0x80);
    }
    output_.writeByte(full ? number : number & 0x7F);
  }

  void writeLength(std::size_t length) { writeU29(length << 1 | INLINE); }

  void writeWithLength(std::string_view raw) {
    writeLength(raw.size());
    output_.writeRaw(raw);
  }

  void writeNumber(double number) {
    // Negative zero would lose its sign as an integer, and NaN equals nothing, so both go out as
    // doubles; infinity is stopped by the range check below.
    const bool whole = number == std::trunc(number) && !(number == 0 && std::signbit(number));
    if (whole && number >= -INTEGER_RANGE / 2 && number < INTEGER_RANGE / 2) {
      output_.writeByte(INTEGER);
      // Keeps the low 29 bits: -1 becomes 0x1FFFFFFF, which readInteger() turns back into -1 by
      // subtracting INTEGER_RANGE.
      writeU29(static_cast<std::int32_t>(number) & (INTEGER_RANGE - 1));
    } else {
      output_.writeByte(DOUBLE);
      output_.writeDouble(number);
    }
  }

  void writeText(const std::string& text) {
    // An empty text takes no index, just as the decoder skips it; it is always the single byte
    // 0x01, which also ends runs of members.
    if (!text.empty()) {
      const auto [known, isNew] = texts_.try_emplace(text, texts_.size());
      if (!isNew) return writeU29(known->second << 1);
    }
    writeWithLength(text);
  }

  /// Writes the marker. False when a reference followed it, so that the value is complete.
  bool beginObject(Marker marker, const Value& value) {
    output_.writeByte(marker);
    if (value.identity()) {
      // The number comes from objectCount_ and not the map's size, which lags behind once a date
      // has been written. It is given before the content is written, so that an outer value
      // precedes its inner ones.
      const auto [known, isNew] = objects_.try_emplace(value.identity(), objectCount_);
      if (!isNew) {
        writeU29(known->second << 1);
        return false;
      }
    }
    ++objectCount_;
    return true;
  }

  void writeList(const List& list) {
    writeLength(list.size());
    writeText("");
    for (const auto& item : list) write(item);
  }

  void writeRecord(const Value& value) {
    const auto& record = *value.asRecord();
    // The empty key ends a run of members, so a record that has one needs a form without such a run.
    const bool hasEmptyKey = value.has("");
    if (record.form == Form::Object) {
      // An alias or an empty key makes all members sealed: their names then stand counted in the
      // traits, where an empty one ends nothing.
      if (beginObject(OBJECT, value)) writeObject(record, record.alias.empty() && !hasEmptyKey);
    } else if (record.form == Form::Dictionary || hasEmptyKey) {
      if (beginObject(DICTIONARY, value)) writeDictionary(record);
    } else if (beginObject(ARRAY, value)) {
      writeLength(0);
      writeMembers(record);
    }
  }

  void writeObject(const Record& record, bool dynamic) {
    Traits traits{record.alias, dynamic};
    // Keys stay out of dynamic traits, so all untyped objects written this way share one table
    // entry.
    if (dynamic) {
      writeTraits(traits);
      return writeMembers(record);
    }
    for (const auto& entry : record.entries()) traits.keys.push_back(entry.first);
    writeTraits(traits);
    for (const auto& entry : record.entries()) write(entry.second);
  }

  void writeTraits(const Traits& traits) {
    const auto [known, isNew] = traits_.try_emplace(traits, traits_.size());
    if (!isNew) return writeU29(known->second << 2 | INLINE);
    // Two sealed keys give 2 << 4 | 3, which is 0x23; a dynamic object without sealed keys gives
    // 0x0B.
    writeU29(traits.keys.size() << 4 | (traits.dynamic ? DYNAMIC : 0) | INLINE_TRAITS | INLINE);
    writeText(traits.alias);
    for (const auto& key : traits.keys) writeText(key);
  }

  void writeMembers(const Record& record) {
    for (const auto& [key, value] : record.entries()) {
      writeText(key);
      write(value);
    }
    writeText("");
  }

  void writeDictionary(const Record& record) {
    writeLength(record.entries().size());
    output_.writeByte(0);  // The keys are not weak.
    for (const auto& [key, value] : record.entries()) {
      // A key goes out as a value with a marker of its own, so an empty one does not end the
      // entries.
      write(key);
      write(value);
    }
  }

  Output& output_;
  std::map<std::string, std::size_t> texts_;
  std::map<Traits, std::size_t> traits_;
  std::map<const void*, std::size_t> objects_;
  std::size_t objectCount_ = 0;  ///< Dates included, which are numbered but have no identity.
};

class Decoder {
public:
  explicit Decoder(Input& input) : input_(input), objects_(input) {}

  Value read() {
    input_.addWeight(VALUE_WEIGHT);
    // After a failure the byte read is 0, the marker of undefined, so nested calls return at once.
    switch (input_.readByte()) {
      case UNDEFINED: return {};
      case NULL_VALUE: return nullptr;
      case FALSE_VALUE: return false;
      case TRUE_VALUE: return true;
      case INTEGER: return readInteger();
      case DOUBLE: return input_.readDouble();
      case TEXT: return readText();
      case DATE: return readOrRecall(&Decoder::readDate);
      case ARRAY: return readOrRecall(&Decoder::readArray);
      case OBJECT: return readOrRecall(&Decoder::readObject);
      case BYTE_ARRAY: return readOrRecall(&Decoder::readByteArray);
      case DICTIONARY: return readOrRecall(&Decoder::readDictionary);
      default: return fail(Error::UnsupportedType);
    }
  }

private:
  Value fail(Error error) {
    input_.fail(error);
    return {};
  }

  std::uint32_t readU29() {
    std::uint32_t number = 0;
    for (int i = 0; i < 3; ++i) {
      const auto byte = input_.readByte();
      number = number << 7 | (byte & 0x7F);
      if (byte < 0x80) return number;
    }
    return number << 8 | input_.readByte();
  }

  std::int32_t readInteger() {
    const auto number = static_cast<std::int32_t>(readU29());
    return number < INTEGER_RANGE / 2 ? number : number - INTEGER_RANGE;
  }

  std::string readText() {
    const auto header = readU29();
    if (header & INLINE) {
      auto text = input_.readText(header >> 1);
      if (!text.empty()) texts_.push_back(text);
      return text;
    }
    if (header >> 1 >= texts_.size()) input_.fail(Error::BadReference);
    // The check of ok() comes before the indexing and covers both a bad index here and an earlier
    // failure, after which the header reads as 0 and would look like a reference to the first
    // text.
    return input_.ok() ? weighed(texts_[header >> 1]) : "";
  }

  /// For a text that is about to be copied without having been read again.
  const std::string& weighed(const std::string& text) {
    input_.addWeight(text.size());
    return text;
  }

  Value readOrRecall(Value (Decoder::*readInline)(std::uint32_t header)) {
    const auto header = readU29();
    if (!(header & INLINE)) return objects_.recall(header >> 1);
    return objects_.define([&] { return (this->*readInline)(header); });
  }

  Value readDate(std::uint32_t) { return Date{input_.readDouble()}; }

  Value readByteArray(std::uint32_t header) {
    const auto content = input_.readRaw(header >> 1);
    input_.addWeight(content.size());
    return Value::bytes(toBytes(content));
  }

  /// A list, unless the array has members with keys.
  Value readArray(std::uint32_t header) {
    auto keyed = Value::record();
    readMembers(keyed);
    auto list = Value::list();
    // Each item takes at least one byte, so a count above the bytes left fails here before
    // anything is read or stored for it.
    for (auto left = header >> 1; left > 0 && input_.require(left); --left) list.push(read());
    if (keyed.size() == 0) return list;

    auto array = newRecord(Form::AssociativeArray);
    for (const auto& part : {list, keyed}) {
      for (const auto& [key, value] : part.entries()) array.set(key, value);
    }
    return array;
  }

  Value readObject(std::uint32_t header) {
    if (header & INLINE_TRAITS) readTraits(header);
    // New traits were just appended, so theirs is the last index; a reference has its index above
    // the two flag bits. readTraits() appends even after a failure, so size() - 1 cannot wrap
    // around.
    const std::size_t index = header & INLINE_TRAITS ? traits_.size() - 1 : header >> 2;
    if (index >= traits_.size()) return fail(Error::BadReference);

    const auto& traits = traits_[index];
    auto object = Value::record();
    // Alias and keys are copied out of the table for each object, so they are weighed each time: a
    // short header could otherwise repeat long names for free.
    object.asRecord()->alias = weighed(traits.alias);
    for (const auto& key : traits.keys) {
      if (!input_.ok()) break;
      object.set(weighed(key), read());
    }
    if (traits.dynamic) readMembers(object);
    return object;
  }

  void readTraits(std::uint32_t header) {
    // Only the class itself would know how long its content is.
    if (header & EXTERNALIZABLE) input_.fail(Error::UnsupportedType);
    Traits traits{readText(), (header & DYNAMIC) != 0};
    for (auto left = header >> 4; left > 0 && input_.require(left); --left) traits.keys.push_back(readText());
    traits_.push_back(std::move(traits));
  }

  void readMembers(const Value& record) {
    // Ends on failed input too, as readText() then gives an empty text.
    for (auto key = readText(); !key.empty(); key = readText()) record.set(key, read());
  }

  Value readDictionary(std::uint32_t header) {
    input_.readByte();  // Whether the keys are weak.
    auto dictionary = newRecord(Form::Dictionary);
    for (auto left = header >> 1; left > 0 && input_.require(left); --left) {
      const auto key = read();
      if (!key.isText() && !key.isNumber()) return fail(Error::UnsupportedType);
      dictionary.set(key.text(), read());
    }
    return dictionary;
  }

  static Value newRecord(Form form) {
    auto record = Value::record();
    record.asRecord()->form = form;
    return record;
  }

  Input& input_;
  ObjectTable objects_;
  std::vector<std::string> texts_;
  std::deque<Traits> traits_;  ///< Not a vector: an object's traits must stay put while its members add more.
};

}  // namespace

Bytes encodeAmf3(const Value& value) {
  Output output;
  Encoder(output).write(value);
  return output.finish();
}

Decoded<Value> decodeAmf3(const Bytes& data) {
  Input input(data);
  auto value = Decoder(input).read();
  // Changes nothing after a failure: the input is empty by then, and the first error is kept.
  input.requireEnd();
  return input.outcome(std::move(value));
}

}  // namespace qv::amf
