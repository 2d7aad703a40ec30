#include "core/Address.h"

#include <algorithm>

#include "core/Ascii.h"
#include "core/Scanner.h"
#include "core/Strings.h"

namespace qv {
namespace {

/// In lower case; empty when the address begins with none.
std::string takeScheme(Scanner& address) {
  const auto name =
      address.takeWhile([](char c) { return isAsciiAlphanumeric(c) || c == '+' || c == '-' || c == '.'; });
  return !name.empty() && isAsciiLetter(name.front()) && address.skip(":") ? toLower(name) : "";
}

/// What may stand between "//" and the path. Browsers end it at a backslash too.
bool isAuthorityCharacter(char c) {
  return c != '/' && c != '\\' && c != '?' && c != '#';
}

std::string_view takeAuthority(Scanner& address) {
  if (!address.skip("//")) return {};
  return address.takeWhile(isAuthorityCharacter);
}

/// In lower case; empty unless the authority is a plain host and, at most, a port.
std::string hostOf(std::string_view authority) {
  Scanner scanner(authority);
  const bool bracketed = scanner.skip("[");
  const auto host = scanner.takeWhile([=](char c) {
    return isAsciiAlphanumeric(c) || contains(bracketed ? ":." : "-._", {&c, 1});
  });
  if (bracketed && !scanner.skip("]")) return "";
  if (scanner.skip(":")) {
    const auto port = parseUnsigned(scanner.takeWhile(isAsciiDigit));
    if (!port || *port == 0 || *port > 65535) return "";
  }
  return scanner.atEnd() ? toLower(host) : "";
}

/// Dotted labels of letters, digits and hyphens, the last of them a word of letters, and at most a port.
bool isHostName(std::string_view authority) {
  const auto labels = split(hostOf(authority), ".");
  const auto isLabel = [](const std::string& label) {
    return !label.empty() && label.size() <= 63 && label.front() != '-' && label.back() != '-' &&
           std::all_of(label.begin(), label.end(), [](char c) { return isAsciiAlphanumeric(c) || c == '-'; });
  };
  const auto& last = labels.back();
  return labels.size() >= 2 && std::all_of(labels.begin(), labels.end(), isLabel) && last.size() >= 2 &&
         std::all_of(last.begin(), last.end(), isAsciiLetter);
}

bool isLoopback(std::string_view host) {
  if (host == "localhost" || host.ends_with(".localhost") || host == "::1") return true;
  const auto octets = split(host, ".");
  const auto isOctet = [](const std::string& each) { return parseUnsigned(each).value_or(256) < 256; };
  return octets.size() == 4 && octets.front() == "127" && std::all_of(octets.begin(), octets.end(), isOctet);
}

bool hasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), isAsciiControl);
}

std::string withoutTrailingSlashes(std::string_view address) {
  return std::string(address.substr(0, address.find_last_not_of('/') + 1));
}

}  // namespace

std::string completeAddress(std::string_view base, std::string_view address) {
  if (Scanner scanner(address); !takeScheme(scanner).empty()) return std::string(address);
  while (address.starts_with('/')) address.remove_prefix(1);
  return withoutTrailingSlashes(base).append("/").append(address);
}

bool isAddressAllowed(std::string_view address, AddressUse use) {
  // Browsers drop tabs and line breaks from an address, and would see another one than we checked.
  if (hasControlCharacter(address)) return false;

  Scanner scanner(address);
  const auto scheme = takeScheme(scanner);
  const bool opening = use == AddressUse::Open;
  if (scheme == "mailto") return opening && !scanner.atEnd();
  return (scheme == "http" || scheme == "https" || (opening && scheme == "ftp")) && !takeAuthority(scanner).empty();
}

std::string withDefaultScheme(std::string_view address) {
  // Checked before the scheme, which "www.a.example:8080" would seem to begin with.
  return isHostName(Scanner(address).takeWhile(isAuthorityCharacter)) ? "http://" + std::string(address)
                                                                      : std::string(address);
}

std::optional<std::string> parseServiceAddress(std::string_view setting) {
  const auto address = trim(setting);
  // Paths are appended to it, so it can have neither a query nor a fragment.
  if (hasControlCharacter(address) || address.find_first_of(" \\?#") != std::string_view::npos) return std::nullopt;

  Scanner scanner(address);
  const auto scheme = takeScheme(scanner);
  const auto host = hostOf(takeAuthority(scanner));
  if (host.empty() || !(scheme == "https" || (scheme == "http" && isLoopback(host)))) return std::nullopt;
  return withoutTrailingSlashes(address);
}

}  // namespace qv
