#pragma once

#include <optional>
#include <string_view>

#include "core/Bytes.h"
#include "core/Value.h"

namespace qv {

/// The small settings of an installed build. Texts and Booleans read back with their kind.
class KeyValueStore {
public:
  virtual ~KeyValueStore() = default;

  /// A record of every key and its value.
  virtual Value read() = 0;
  /// Stores each entry of the record `changes`, where none removes the key. On the disk when the call returns.
  virtual void write(const Value& changes) = 0;
  virtual void clear() = 0;
};

/// The files of an installed build's private directory. A name is a plain file name, never a path.
class FileStore {
public:
  virtual ~FileStore() = default;

  virtual std::optional<Bytes> read(std::string_view name) = 0;
  /// Replaces the file whole, or not at all.
  virtual bool write(std::string_view name, const Bytes& content) = 0;
  virtual void remove(std::string_view name) = 0;
};

}  // namespace qv
