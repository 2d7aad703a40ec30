#include "demo/service/PageSite.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "core/Json.h"
#include "demo/service/DemoService.h"
#include "demo/service/Files.h"

namespace qv::demo {
namespace {

/// What the sample page begins with in each mode in which a browser may lay out a partner's page: standards, almost
/// standards (an old transitional doctype) and quirks (none).
std::optional<std::string_view> doctypeOf(std::string_view mode) {
  static constexpr std::pair<std::string_view, std::string_view> doctypes[] = {
      {"standards", "<!doctype html>\n"},
      {"almost",
       "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"},
      {"quirks", ""},
  };
  for (const auto& [name, doctype] : doctypes) {
    if (name == mode) return doctype;
  }
  return std::nullopt;
}

/// The sample page, with its doctype replaced by that of the mode that the query's `doctype` names.
Response servePage(const Request& request) {
  Response page = serveFile(sourceFolder("demo/page"), "/index.html");
  const auto mode = request.query.find("doctype");
  if (page.status != 200 || mode == request.query.end()) return page;
  const auto doctype = doctypeOf(mode->second);
  if (!doctype) return {.status = 400, .body = "The doctype is standards, almost or quirks."};
  // The file's own doctype is its first line.
  page.body.replace(0, page.body.find('\n') + 1, *doctype);
  return page;
}

}  // namespace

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
  if (request.path == "/" || request.path == "/index.html") return servePage(request);
  return serveFile(sourceFolder("demo/page"), request.path);
}

}  // namespace qv::demo
