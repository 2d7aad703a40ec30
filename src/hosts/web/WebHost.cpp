/*
 * Checks the page's settings, then builds the browser's services and starts the program on them.
 * An address that is turned down is reported to the page through `refusal`, and nothing is
 * started.
 */
#include "hosts/web/WebHost.h"

#include "core/Address.h"
#include "hosts/web/WebScene.h"
#include "hosts/web/WebServices.h"

namespace qv::web {
namespace {

/// The parts of the platform, and the program that runs on them. It owns itself until the page removes the widget.
class WebHost {
public:
  // The order of the members carries the lifetimes. The services are ready before the program
  // starts, and on removal the program ends before the services it uses. `delete this` may run
  // inside the callback because Browser::deliver holds its own reference to the handler.
  WebHost(val host, LaunchSettings settings, const Program& program)
      : browser_(std::move(host)),
        platform_{.kind = HostKind::Web,
                  .settings = std::move(settings),
                  .scene = scene_,
                  .clock = clock_,
                  .http = http_,
                  .xml = xml_,
                  .device = device_,
                  .page = &page_},
        program_(program(platform_)),
        removal_(browser_.listen(browser_.host(), "onRemove", [this] { delete this; })) {}

private:
  Browser browser_;
  WebScene scene_{browser_};
  WebClock clock_{browser_};
  WebHttpClient http_{browser_};
  WebXmlParser xml_{browser_};
  WebDevice device_{browser_};
  WebPageBridge page_{browser_};
  Platform platform_;
  std::shared_ptr<void> program_;
  Subscription removal_;
};

}  // namespace

void run(const Program& program) {
  val host = val::module_property("host");
  const val settings = host["settings"];
  const auto serviceUrl = parseServiceAddress(settings["serviceUrl"].as<std::string>());
  if (!serviceUrl) {
    host.set("refusal", val("serviceUrl must be an https address (http only for loopback and *.localhost)"));
    return;
  }
  // No pointer is kept: the onRemove listener deletes the object.
  new WebHost(host, {*serviceUrl, settings["authKey"].as<std::string>(), settings["hash"].as<std::string>()}, program);
}

}  // namespace qv::web
