#pragma once

#include <string>

#include "demo/service/Exchange.h"

namespace qv::demo {

/// The web site of a partner who embeds the widget: the sample page, the widget's files below /widget/, and
/// /config.json, which tells the page where the service is.
struct PageSite {
  std::string widgetFolder;
  int servicePort = 0;
  std::string authKey;

  Response answer(const Request& request) const;
};

}  // namespace qv::demo
