/*
 * Carries out the platform's services by calling the script's host object. Deferred results arrive
 * through Browser::listen, so dropping the returned subscription cancels the wait. Failures come
 * back from the script as null or as a value of another type, and are turned here into an outcome,
 * an empty optional or a default Value.
 */
#include "hosts/web/WebServices.h"

#include "core/Address.h"
#include "core/Json.h"

namespace qv::web {
namespace {

/// The DOM's Node.nodeType.
enum NodeType { ELEMENT_NODE = 1, TEXT_NODE = 3, CDATA_SECTION_NODE = 4 };

// Returns nothing if any element lies deeper than MAX_DEPTH, which also bounds the recursion; the
// failure passes up through every level, so a document is never cut short. Text and elements go to
// separate lists: `<a>x<b/>y</a>` gives the characters x and y and the child b, without their
// relative order. Comments and other nodes are skipped, and names lose their prefix.
std::optional<XmlElement> readElement(const val& source, int depth) {
  if (depth > XmlParser::MAX_DEPTH) return std::nullopt;
  XmlElement element{.name = source["localName"].as<std::string>()};
  for (val node = source["firstChild"]; !node.isNull(); node = node["nextSibling"]) {
    const int type = node["nodeType"].as<int>();
    if (type == ELEMENT_NODE) {
      auto child = readElement(node, depth + 1);
      if (!child) return std::nullopt;
      element.children.push_back(std::move(*child));
    } else if (type == TEXT_NODE || type == CDATA_SECTION_NODE) {
      element.characters.push_back({node["data"].as<std::string>(), type == CDATA_SECTION_NODE});
    }
  }
  return element;
}

}  // namespace

double WebClock::elapsed() const {
  return browser_.host().call<double>("elapsed");
}

Date WebClock::now() const {
  return {browser_.host().call<double>("now")};
}

// listen() appends its callback after the other arguments, so the script's function takes the
// delay first.
Subscription WebClock::setTimeout(double milliseconds, std::function<void()> callback) {
  return browser_.listen(browser_.host(), "setTimeout", std::move(callback), milliseconds);
}

Subscription WebClock::requestFrame(std::function<void()> callback) {
  return browser_.listen(browser_.host(), "requestFrame", std::move(callback));
}

Subscription WebHttpClient::send(HttpRequest request, std::function<void(HttpResponse)> done) {
  using Outcome = HttpResponse::Outcome;
  // The refusal is sent through a timer, so `done` does not run before the caller holds the
  // subscription, just as with a real answer.
  if (!isAddressAllowed(request.url, AddressUse::Load)) {
    return browser_.listen(
        browser_.host(), "setTimeout", [done = std::move(done)] { done({Outcome::Refused}); }, 0);
  }
  // A browser does not tell why a request failed, so a bad certificate also counts as unreachable.
  auto finished = [done = std::move(done)](const val& answer) {
    if (answer.isNull()) return done({Outcome::Unreachable});
    done({Outcome::Answered, answer["status"].as<int>(), bytesOf(answer["body"])});
  };
  // The view looks into `request`, which ends with this call, so the script has to take its copy
  // before `send` returns.
  const val body = request.method == HttpRequest::Method::Post ? viewOf(asText(request.body)) : val::null();
  return browser_.listen(browser_.host(), "send", std::move(finished), request.url, request.contentType, body,
                         request.timeLimit);
}

std::optional<XmlElement> WebXmlParser::parse(std::string_view document) {
  const val root = browser_.host().call<val>("parseXml", viewOf(document));
  // The root counts as depth 1.
  return root.isNull() ? std::nullopt : readElement(root, 1);
}

// Both listeners capture `this`; as members, they end with the device.
WebDevice::WebDevice(Browser& browser)
    : browser_(browser),
      activation_(browser.listen(browser.host(), "onActivate", [this] { raise(ACTIVATE); })),
      networkChange_(browser.listen(browser.host(), "onNetworkChange", [this] { raise(NETWORK_CHANGE); })) {}

void WebDevice::openAddress(std::string_view address, std::string_view window) {
  browser_.host().call<void>("openAddress", std::string(address), std::string(window));
}

// Arguments and result cross as JSON text. A result that is not a string, or does not parse, gives
// a default Value.
Value WebPageBridge::call(std::string_view function, const List& arguments) {
  const val result = browser_.host().call<val>("callPage", std::string(function), toJson(Value::list(arguments)));
  return result.isString() ? parseJson(result.as<std::string>()).value_or(Value()) : Value();
}

Subscription WebPageBridge::addCallback(std::string_view name, std::function<void(const std::string&)> callback) {
  auto called = [callback = std::move(callback)](const val& text) { callback(text.as<std::string>()); };
  return browser_.listen(browser_.host(), "offerToPage", std::move(called), std::string(name));
}

// Sets the property on the global object itself, without going through the host.
void WebPageBridge::clearStatus() {
  val::global().set("status", val(""));
}

}  // namespace qv::web
