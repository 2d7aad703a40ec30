#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "demo/service/Exchange.h"

namespace httplib {
class Server;
}

namespace qv::demo {

/// Serves HTTP on the loopback interface, from threads of its own, for as long as it lives.
class HttpServer {
public:
  using Handler = std::function<Response(const Request&)>;

  /// Port 0 picks a free one. Throws std::runtime_error when the port cannot be had.
  explicit HttpServer(Handler handler, int port = 0);
  ~HttpServer();

  int port() const { return port_; }
  /// "http://127.0.0.1:" and the port.
  std::string address() const;

private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace qv::demo
