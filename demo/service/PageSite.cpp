#include "demo/service/PageSite.h"

#include <algorithm>

#include "core/Json.h"
#include "demo/service/DemoService.h"
#include "demo/service/Files.h"

namespace qv::demo {

Response PageSite::answer(const Request& request) const {
  constexpr std::string_view WIDGET = "/widget/";
  const std::string authority = request.header("host");
  const std::string host = authority.substr(0, authority.find(':'));
  // Any other name would be a foreign site that resolves to this machine in order to read the key.
  if (std::ranges::count(LOCAL_HOSTS, host) == 0) return {.status = 403, .body = "This host name is not allowed."};
  if (request.method != "GET") return notFound();

  if (request.path == "/config.json") {
    const std::string service = "http://" + host + ":" + std::to_string(servicePort);
    return {.contentType = "application/json",
            .body = toJson(Value::record({{"service", service}, {"authKey", authKey}})),
            .headers = {{"cache-control", "no-store"}}};
  }
  if (request.path.starts_with(WIDGET)) return serveFile(widgetFolder, request.path.substr(WIDGET.size() - 1));
  return serveFile(sourceFolder("demo/page"), request.path == "/" ? "/index.html" : request.path);
}

}  // namespace qv::demo
