#pragma once

#include <QString>

#include "platform/Storage.h"

namespace qv::native {

/// The files of one directory, which is made at the first write. Only the owner can enter it or read them.
class DirectoryStore final : public FileStore {
public:
  explicit DirectoryStore(QString directory) : directory_(std::move(directory)) {}

  std::optional<Bytes> read(std::string_view name) override;
  bool write(std::string_view name, const Bytes& content) override;
  void remove(std::string_view name) override;

private:
  /// Nothing when `name` is not a plain file name.
  std::optional<QString> pathOf(std::string_view name) const;

  QString directory_;
};

/// The settings, as one JSON file. Where that cannot be written they last for the run.
class PropsStore final : public KeyValueStore {
public:
  static constexpr std::string_view FILE_NAME = "props.json";

  explicit PropsStore(FileStore& files) : files_(files) {}

  Value read() override;
  void write(const Value& changes) override;
  void clear() override;

private:
  void save(const Value& settings);

  FileStore& files_;
  std::optional<Value> unsaved_;  ///< The settings, while the disk does not have them.
};

}  // namespace qv::native
