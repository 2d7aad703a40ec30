#include "demo/server/HttpServer.h"

#include <httplib.h>

#include <stdexcept>

#include "core/Strings.h"

namespace qv::demo {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t LARGEST_BODY = 4 << 20;

}  // namespace

HttpServer::HttpServer(Handler handler, int port) : server_(std::make_unique<httplib::Server>()) {
  const auto answer = [handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
    Request request{.method = in.method, .path = in.path, .body = in.body};
    for (const auto& [name, value] : in.params) request.query.emplace(name, value);
    for (const auto& [name, value] : in.headers) request.headers[toLower(name)] = value;
    const Response response = handler(request);
    out.status = response.status;
    for (const auto& [name, value] : response.headers) out.set_header(name, value);
    out.set_content(response.body, response.contentType);
  };
  server_->Get(".*", answer).Post(".*", answer).Options(".*", answer);
  server_->set_payload_max_length(LARGEST_BODY);
  // An idle connection would tie up one of the few threads, and hold up the destructor.
  server_->set_keep_alive_max_count(1);
  // The library's default would let a second server share a port that is in use.
  server_->set_socket_options([](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });

  port_ = port == 0 ? server_->bind_to_any_port(LOOPBACK) : server_->bind_to_port(LOOPBACK, port) ? port : -1;
  if (port_ < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop() that came before this point would be lost.
  while (!server_->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
  server_->stop();
  thread_.join();
}

std::string HttpServer::address() const {
  return std::string("http://") + LOOPBACK + ":" + std::to_string(port_);
}

}  // namespace qv::demo
