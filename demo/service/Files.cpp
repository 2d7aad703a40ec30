/*
 * Reads files from disk and wraps them in responses, with a content type chosen by the path's
 * ending; a path that is refused and a file that cannot be read both end in the same 404.
 */
#include "demo/service/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Strings.h"

namespace qv::demo {
namespace {

std::string contentTypeOf(std::string_view path) {
  static constexpr std::pair<std::string_view, const char*> types[] = {
      {".css", "text/css; charset=utf-8"},
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".json", "application/json"},
      {".svg", "image/svg+xml"},
      {".wasm", "application/wasm"},
      {".xml", "application/xml"},
  };
  for (const auto& [extension, type] : types) {
    if (path.ends_with(extension)) return type;
  }
  return "application/octet-stream";
}

}  // namespace

std::string sourceFolder(const std::string& name) {
  return QUORVANE_SOURCE_DIR "/" + name;
}

std::optional<std::string> readFile(const std::string& path) {
  std::error_code error;
  // The error_code overload reports trouble as false instead of throwing; folders stop here too.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

Response serveFile(const std::string& folder, const std::string& path) {
  // Ruling out "/." covers "/../" as well as hidden files, and the leading slash keeps "page" +
  // "2/x" from reaching a sibling folder "page2".
  const bool staysInside = path.starts_with('/') && !contains(path, "/.") && path.find('\0') == std::string::npos;
  auto content = staysInside ? readFile(folder + path) : std::nullopt;
  if (!content) return notFound();
  return {.contentType = contentTypeOf(path), .body = std::move(*content)};
}

Response notFound() {
  return {.status = 404, .body = "Not found."};
}

}  // namespace qv::demo
