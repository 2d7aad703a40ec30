/*
 * Lets a client talk to the service by direct calls in place of a network. A remote call is
 * encoded as AMF, posted through fetch and decoded again, so it takes the same path through the
 * service as any other request. The cookie kept from one answer goes out with the next request,
 * which is what carries a sign-in over to later calls.
 */
#include "demo/service/DemoConnection.h"

#include "amf/Packet.h"

namespace qv::demo {
namespace {

std::string pathOf(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  const auto scheme = url.find("://");
  const auto path = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
  return path == std::string_view::npos ? "/" : std::string(url.substr(path));
}

}  // namespace

HttpResponse DemoConnection::fetch(const HttpRequest& request) {
  const Response response = service_.answer({.method = request.method == HttpRequest::Method::Post ? "POST" : "GET",
                                             .path = pathOf(request.url),
                                             .headers = {{"cookie", cookie_}},
                                             .body = std::string(asText(request.body))});
  if (const auto cookie = response.headers.find("set-cookie"); cookie != response.headers.end()) {
    // Keeps only the name and value, without attributes such as Path. A new cookie replaces the
    // old one, so one is held at a time.
    cookie_ = cookie->second.substr(0, cookie->second.find(';'));
  }
  return {.outcome = HttpResponse::Outcome::Answered, .status = response.status, .body = toBytes(response.body)};
}

Value DemoConnection::call(const std::string& method, List arguments) {
  const HttpResponse response = fetch({.method = HttpRequest::Method::Post,
                                       .url = "/gateway.php",
                                       .body = amf::encodeCall(method, std::move(arguments))});
  const amf::Reply reply = amf::decodeReply(response.body);
  return reply.kind == amf::Reply::Kind::Result ? reply.value : Value();
}

bool DemoConnection::signIn(const std::string& login, const std::string& password) {
  return call("WidgetService.loginWidget", {login, password, false})["result"].truthy();
}

}  // namespace qv::demo
