/*
 * Keeps named files in one private directory, and the settings as a JSON record in such a store.
 * Each change to the settings reads the whole record, merges and saves it. If saving fails, the
 * record stays in memory and is what later reads and merges start from.
 */
#include "hosts/native/Stores.h"

#include <QDir>
#include <QSaveFile>

#include "core/Json.h"
#include "hosts/native/Conversions.h"

namespace qv::native {
namespace {

constexpr auto OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner;

/// Takes away the rights of others, and gives the owner none that the directory lacks.
bool makePrivateDirectory(const QString& path) {
  constexpr auto ownerRights = OWNER_ONLY | QFile::ExeOwner;
  return QDir().mkpath(path) && QFile::setPermissions(path, QFile::permissions(path) & ownerRights);
}

}  // namespace

std::optional<QString> DirectoryStore::pathOf(std::string_view name) const {
  // The length is given because the zero character, itself forbidden in a name, would end the
  // literal early.
  constexpr std::string_view separators("/\\\0", 3);
  // Refusing a leading dot also rules out "." and "..".
  if (name.empty() || name.front() == '.' || name.find_first_of(separators) != name.npos) return std::nullopt;
  return directory_ + u'/' + toQt(name);
}

std::optional<Bytes> DirectoryStore::read(std::string_view name) {
  const auto path = pathOf(name);
  if (!path) return std::nullopt;
  QFile file(*path);
  if (!file.open(QFile::ReadOnly)) return std::nullopt;
  return fromQt(file.readAll());
}

bool DirectoryStore::write(std::string_view name, const Bytes& content) {
  const auto path = pathOf(name);
  if (!path || !makePrivateDirectory(directory_)) return false;
  QSaveFile file(*path);
  // QSaveFile replaces the old file only at the commit, so a failure at any step leaves it as it
  // was. The rights are narrowed before any content is written.
  return file.open(QFile::WriteOnly) && file.setPermissions(OWNER_ONLY) &&
         file.write(toQt(content)) == std::ssize(content) && file.flush() && file.commit();
}

void DirectoryStore::remove(std::string_view name) {
  if (const auto path = pathOf(name)) QFile::remove(*path);
}

Value PropsStore::read() {
  // A copy, so that changes made by the caller do not reach the kept settings.
  if (unsaved_) return unsaved_->clone();
  const auto content = files_.read(FILE_NAME);
  const auto settings = content ? parseJson(asText(*content)) : std::nullopt;
  return settings && settings->isRecord() ? *settings : Value::record();
}

void PropsStore::write(const Value& changes) {
  const Value settings = read();
  for (const auto& [key, value] : changes.entries()) {
    if (value.isNone()) {
      settings.erase(key);
    } else {
      settings.set(key, value);
    }
  }
  save(settings);
}

void PropsStore::clear() {
  save(Value::record());
}

void PropsStore::save(const Value& settings) {
  unsaved_.reset();
  // Writing waits for the disk, and each start-up stores what is there already.
  const Bytes content = toBytes(toJson(settings));
  // A missing file differs from any content and so is written too.
  if (files_.read(FILE_NAME) != content && !files_.write(FILE_NAME, content)) unsaved_ = settings;
}

}  // namespace qv::native
