#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

/// `address` itself when it begins with a scheme; otherwise `base` and `address` joined by exactly one "/".
std::string completeAddress(std::string_view base, std::string_view address);

enum class AddressUse {
  Open,  ///< Handed to the user's browser or mail program: http, https, ftp and mailto.
  Load,  ///< Fetched by the client: http and https.
};

bool isAddressAllowed(std::string_view address, AddressUse use);

/// "http://" and `address` when it has no scheme and begins with a host name, as "www.a.example/offers" does;
/// otherwise `address` itself. Services often write a website so.
std::string withDefaultScheme(std::string_view address);

/// The service's base address without a trailing slash, or nothing when `setting` cannot be one. It must be https;
/// plain http passes only for loopback and "*.localhost".
std::optional<std::string> parseServiceAddress(std::string_view setting);

}  // namespace qv
