/*
 * Looks up a request's headers and cookies, the latter by searching the cookie header.
 */
#include "demo/service/Exchange.h"

#include "core/Strings.h"

namespace qv::demo {

std::string Request::header(const std::string& name) const {
  const auto found = headers.find(name);
  return found == headers.end() ? "" : found->second;
}

std::string Request::cookie(const std::string& name) const {
  // With the "=" included, asking for "id" passes over "idx=5" and finds "id=7".
  const std::string prefix = name + "=";
  for (const std::string& piece : split(header("cookie"), ";")) {
    if (const auto pair = trim(piece); pair.starts_with(prefix)) return std::string(pair.substr(prefix.size()));
  }
  return {};
}

}  // namespace qv::demo
