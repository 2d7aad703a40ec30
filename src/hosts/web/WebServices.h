#pragma once

#include "hosts/web/Browser.h"
#include "platform/Platform.h"

// What the browser provides besides the scene. Each operation has its other half in js/Host.js.

namespace qv::web {

/// The page's timers and animation frames.
class WebClock final : public Clock {
public:
  explicit WebClock(Browser& browser) : browser_(browser) {}

  double elapsed() const override;
  Date now() const override;
  Subscription setTimeout(double milliseconds, std::function<void()> callback) override;
  Subscription requestFrame(std::function<void()> callback) override;

private:
  Browser& browser_;
};

/// Requests by fetch. The cookie jar is the browser's.
class WebHttpClient final : public HttpClient {
public:
  explicit WebHttpClient(Browser& browser) : browser_(browser) {}

  Subscription send(HttpRequest request, std::function<void(HttpResponse)> done) override;

private:
  Browser& browser_;
};

/// Reads XML with the browser's DOMParser.
class WebXmlParser final : public XmlParser {
public:
  explicit WebXmlParser(Browser& browser) : browser_(browser) {}

  std::optional<XmlElement> parse(std::string_view document) override;

private:
  Browser& browser_;
};

/// The browser's window around the widget.
class WebDevice final : public Device {
public:
  explicit WebDevice(Browser& browser);

  Size screenSize() const override { return Scene::SIZE; }
  void openAddress(std::string_view address, std::string_view window) override;

private:
  Browser& browser_;
  Subscription activation_;
  Subscription networkChange_;
};

/// The page's functions stand on `window`; the client's callbacks on the element that holds the widget.
class WebPageBridge final : public PageBridge {
public:
  explicit WebPageBridge(Browser& browser) : browser_(browser) {}

  Value call(std::string_view function, const List& arguments) override;
  Subscription addCallback(std::string_view name, std::function<void(const std::string&)> callback) override;
  void clearStatus() override;

private:
  Browser& browser_;
};

}  // namespace qv::web
