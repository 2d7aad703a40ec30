#pragma once

#include <string>

#include "core/Scope.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/PageBridge.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/Xml.h"

namespace qv {

enum class HostKind { Web, Desktop, Mobile };

/// What a deployment decides.
struct LaunchSettings {
  std::string serviceUrl;  ///< The service's base address, as parseServiceAddress gives it.
  std::string authKey;     ///< The authorization key of the session handshake.
  std::string hash;        ///< A session code to start with; usually empty.
};

/// All that a host provides. The host owns the parts, and they outlive the client.
struct Platform {
  HostKind kind;
  LaunchSettings settings;
  Scene& scene;
  Clock& clock;
  HttpClient& http;
  XmlParser& xml;
  Device& device;
  KeyValueStore* store = nullptr;  ///< Installed builds only.
  FileStore* files = nullptr;      ///< Installed builds only.
  PageBridge* page = nullptr;      ///< In a web page only.

  /// The platform of the running Scope.
  static Platform& current() { return *Scope::find<Platform>(); }
};

}  // namespace qv
