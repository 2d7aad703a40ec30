#include "client/properties/Properties.h"

#include "platform/Platform.h"

namespace qv::Properties {

static_assert(Size{appWidth, appHeight} == Scene::SIZE);

const std::string& domain() {
  return Platform::current().settings.serviceUrl;
}

std::string gateway() {
  return domain() + "/gateway.php";
}

std::string STANDALONE_SIGNUP_URL() {
  return domain() + "/";
}

std::string WIDGET_ID() {
  switch (Platform::current().kind) {
    case HostKind::Desktop: return STANDALONE_WIDGET;
    case HostKind::Mobile: return "android";  // The service knows the mobile builds by this, not by ANDROID_WIDGET.
    case HostKind::Web: break;
  }
  return WEB_WIDGET;
}

}  // namespace qv::Properties
