/*
 * Converts values to AMF0 bytes and back. Each value is a marker byte followed by its content, and
 * lists and records recurse into what they hold. Writing numbers lists and records as it meets
 * them, so that a repeated one can go out as a short reference, and reading looks such references
 * up in a table of its own. Both tables start empty for each top-level value, so references do not
 * reach from one to another.
 */
#include "amf/Amf0.h"

#include <unordered_map>

#include "amf/Input.h"
#include "amf/ObjectTable.h"
#include "amf/Output.h"

namespace qv::amf {
namespace {

using Form = Record::Form;
using Kind = Value::Kind;

// OBJECT_END starts no value: it counts only after an empty name, where it closes a record.
enum Marker : std::uint8_t {
  NUMBER = 0x00,
  BOOLEAN = 0x01,
  SHORT_TEXT = 0x02,
  OBJECT = 0x03,
  NULL_VALUE = 0x05,
  UNDEFINED = 0x06,
  REFERENCE = 0x07,
  ASSOCIATIVE_ARRAY = 0x08,
  OBJECT_END = 0x09,
  STRICT_ARRAY = 0x0A,
  DATE = 0x0B,
  LONG_TEXT = 0x0C,
  TYPED_OBJECT = 0x10,
};

class Encoder {
public:
  explicit Encoder(Output& output) : output_(output) {}

  void write(const Value& value) {
    switch (value.kind()) {
      // AMF0 has no type for raw bytes, so they go out as undefined and their content is not sent.
      case Kind::Undefined:
      case Kind::Bytes: output_.writeByte(UNDEFINED); break;
      case Kind::Null: output_.writeByte(NULL_VALUE); break;
      case Kind::Boolean:
        output_.writeByte(BOOLEAN);
        output_.writeByte(value.truthy());
        break;
      case Kind::Number:
        output_.writeByte(NUMBER);
        output_.writeDouble(value.number());
        break;
      case Kind::Text: writeText(value.text()); break;
      case Kind::Date:
        output_.writeByte(DATE);
        output_.writeDouble(value.number());
        output_.writeShort(0);  // The time zone, which the format reserves.
        break;
      case Kind::List:
        if (!writeReference(value)) writeList(*value.asList());
        break;
      case Kind::Record:
        if (!writeReference(value)) writeRecord(*value.asRecord());
        break;
    }
  }

private:
  void writeText(std::string_view text) {
    // The short form has a 16-bit length: 65,535 bytes still fit, 65,536 take the long form.
    if (text.size() <= UINT16_MAX) {
      output_.writeByte(SHORT_TEXT);
      output_.writeName(text);
    } else {
      output_.writeByte(LONG_TEXT);
      output_.writeLong(text.size());
      output_.writeRaw(text);
    }
  }

  /// False for a value that has to be written out: a new one, or one beyond the reach of a reference's 16 bits.
  bool writeReference(const Value& value) {
    // A value gets its number before its content is written, so a record that contains itself ends
    // in a reference. In a list that holds one record twice, the list is 0 and the record 1, and
    // its second place is written as 07 00 01.
    const auto [known, isNew] = objects_.try_emplace(value.identity(), objects_.size());
    if (isNew || known->second > UINT16_MAX) return false;
    output_.writeByte(REFERENCE);
    output_.writeShort(known->second);
    return true;
  }

  void writeList(const List& list) {
    output_.writeByte(STRICT_ARRAY);
    output_.writeLong(list.size());
    for (const auto& item : list) write(item);
  }

  void writeRecord(const Record& record) {
    // The form wins over the alias: an associative array is written without its class name.
    if (record.form == Form::AssociativeArray) {
      output_.writeByte(ASSOCIATIVE_ARRAY);
      output_.writeLong(record.entries().size());
    } else if (record.alias.empty()) {
      output_.writeByte(OBJECT);
    } else {
      output_.writeByte(TYPED_OBJECT);
      output_.writeName(record.alias);
    }
    for (const auto& [key, value] : record.entries()) {
      output_.writeName(key);
      write(value);
    }
    // An empty name and the end marker close the record: a plain object {a: true} is 03 00 01 61
    // 01 01 00 00 09.
    output_.writeName("");
    output_.writeByte(OBJECT_END);
  }

  Output& output_;
  std::unordered_map<const void*, std::size_t> objects_;
};

class Decoder {
public:
  explicit Decoder(Input& input) : input_(input), objects_(input) {}

  Value read() {
    input_.addWeight(VALUE_WEIGHT);
    switch (input_.readByte()) {
      case NUMBER: return input_.readDouble();
      case BOOLEAN: return input_.readByte() != 0;
      case SHORT_TEXT: return readName();
      case LONG_TEXT: return input_.readText(input_.readLong());
      case NULL_VALUE: return nullptr;
      case UNDEFINED: return {};
      case DATE: return readDate();
      case REFERENCE: return objects_.recall(input_.readShort());
      case STRICT_ARRAY: return objects_.define([this] { return readList(); });
      case OBJECT: return objects_.define([this] { return readRecord(Form::Object, ""); });
      case TYPED_OBJECT: return objects_.define([this] { return readRecord(Form::Object, readName()); });
      case ASSOCIATIVE_ARRAY:
        input_.readLong();  // Only a hint: the end marker decides how many entries there are.
        return objects_.define([this] { return readRecord(Form::AssociativeArray, ""); });
      default: input_.fail(Error::UnsupportedType); return {};
    }
  }

private:
  std::string readName() { return input_.readText(input_.readShort()); }

  Date readDate() {
    const Date date{input_.readDouble()};
    input_.readShort();  // The time zone; the moment is in UTC whatever it says.
    return date;
  }

  Value readList() {
    List items;
    // Each item takes at least its marker byte, so requiring as many bytes as items are left stops
    // a count that the input cannot hold.
    for (auto left = input_.readLong(); left > 0 && input_.require(left); --left) items.push_back(read());
    return Value::list(std::move(items));
  }

  Value readRecord(Form form, std::string alias) {
    auto value = Value::record();
    auto& record = *value.asRecord();
    record.form = form;
    record.alias = std::move(alias);
    while (input_.ok()) {
      const auto key = readName();
      // An empty name alone does not end the record: without the end marker behind it, it is the
      // key of an entry.
      if (key.empty() && input_.skip(OBJECT_END)) break;
      record.set(key, read());
    }
    return value;
  }

  Input& input_;
  ObjectTable objects_;
};

}  // namespace

Bytes encodeAmf0(const Value& value) {
  Output output;
  Encoder(output).write(value);
  return output.finish();
}

Decoded<Value> decodeAmf0(const Bytes& data) {
  Input input(data);
  auto value = readAmf0(input);
  // Data left over after the one value counts as an error.
  input.requireEnd();
  return input.outcome(std::move(value));
}

Value readAmf0(Input& input) {
  return Decoder(input).read();
}

}  // namespace qv::amf
