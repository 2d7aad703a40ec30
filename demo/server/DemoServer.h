#pragma once

#include "demo/server/HttpServer.h"
#include "demo/service/DemoService.h"

namespace qv::demo {

/// The stand-in service on a real socket.
class DemoServer : public HttpServer {
public:
  explicit DemoServer(DemoService& service, int port = 0)
      : HttpServer([&service](const Request& request) { return service.answer(request); }, port) {}
};

}  // namespace qv::demo
