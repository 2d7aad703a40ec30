#include "client/presentation/Handshake.h"

#include <fmt/format.h>

#include <random>

#include "core/Address.h"
#include "core/RichText.h"
#include "core/Strings.h"
#include "platform/Platform.h"

namespace qv {
namespace {

constexpr double TIME_LIMIT = 15'000;

/// Keeps caches along the way from answering; it guards no secret.
double cacheBuster() {
  std::random_device source;
  return source() / (std::random_device::max() + 1.0);
}

}  // namespace

HttpRequest makeHandshakeRequest(bool forceSessionReset) {
  const auto& settings = Platform::current().settings;
  const auto body = fmt::format(R"(<?xml version="1.0"?><qv-api-request><authorization key="{}" />)"
                                R"(<command name="GetLaunchCode"><data>{}</data></command></qv-api-request>)",
                                escapeMarkup(settings.authKey), forceSessionReset ? "<force-session-reset />" : "");
  return {.method = HttpRequest::Method::Post,
          .url = completeAddress(settings.serviceUrl, fmt::format("gatewaypartner.php?param={:.12f}", cacheBuster())),
          .contentType = "application/x-www-form-urlencoded",
          .body = toBytes(body),
          .timeLimit = TIME_LIMIT};
}

std::optional<std::string> readSessionCode(std::string_view answer) {
  if (!contains(answer, "<")) return "";
  const auto root = Platform::current().xml.parse(answer);
  if (!root) return std::nullopt;
  return std::string(trim((*root)["result"]["user-code"].text()));
}

}  // namespace qv
