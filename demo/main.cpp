/*
 * Runs the demo service from the command line until it is interrupted. The arguments are parsed
 * into ports and a folder, then serve() starts the service on a local port and, if asked, a sample
 * page on another, prints how to reach them and waits for a signal. Wrong usage ends with 2, a
 * failed start with 1.
 */
#include <fmt/core.h>

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <optional>

#include "demo/server/DemoServer.h"
#include "demo/service/Files.h"
#include "demo/service/PageSite.h"

namespace qv::demo {
namespace {

constexpr const char* USAGE = R"(Usage: quorvane-demo-service [--port N] [--page-port N] [--widget DIR]

  --port N       where the service listens; 0, the default, picks a free port
  --page-port N  also serve the sample host page, on this port
  --widget DIR   the built widget for that page (default: build/web/dist)

QUORVANE_AUTH_KEY sets the authorization key, QUORVANE_DEMO_PASSWORD the demo user's password.
)";

struct Arguments {
  int port = 0;
  // Empty means that no page is served, whereas 0 asks for a page on a free port.
  std::optional<int> pagePort;
  std::string widgetFolder = sourceFolder("build/web/dist");
};

std::optional<int> parsePort(std::string_view text) {
  // The 16-bit type sets the range: 65535 is read, while 65536 is reported as an error.
  std::uint16_t port = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
  // The whole text must be used up, so "80x" is refused, and so is an empty text.
  return error == std::errc() && end == text.end() ? std::optional<int>(port) : std::nullopt;
}

std::optional<Arguments> parseArguments(int count, char** words) {
  // The program's name counts too, so complete pairs make an odd count: 3 for one option. This
  // also keeps index + 1 inside the array below.
  if (count % 2 == 0) return std::nullopt;
  Arguments arguments;
  for (int index = 1; index < count; index += 2) {
    const std::string_view name = words[index];
    const std::string_view value = words[index + 1];
    // Tried on each value, also on a folder, where the result is not used.
    const auto port = parsePort(value);
    if (name == "--widget") {
      arguments.widgetFolder = value;
    } else if (name == "--port" && port) {
      arguments.port = *port;
    } else if (name == "--page-port" && port) {
      arguments.pagePort = port;
    } else {
      // Reached by an unknown name and by a port that could not be read.
      return std::nullopt;
    }
  }
  return arguments;
}

std::string setting(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as not set.
  return value && *value ? value : fallback;
}

void printMail(const Mail& mail) {
  fmt::print("\nMail to {}: {}\n{}\n", mail.to, mail.subject, mail.body);
  // Shows the mail at once even when standard output is a pipe, which would otherwise be buffered.
  std::fflush(stdout);
}

void serve(const Arguments& arguments) {
  // Blocked before any thread starts, so that only sigwait() sees them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // New threads inherit this mask, so it has to be in place before the servers below start theirs.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  const Options options{.authKey = setting("QUORVANE_AUTH_KEY", ""),
                        .demoPassword = setting("QUORVANE_DEMO_PASSWORD", DEMO_PASSWORD),
                        .onMail = printMail};
  // The servers answer through references to the service and the site, so those are declared
  // before their users and destroyed after them.
  DemoService service(options);
  const DemoServer server(service, arguments.port);
  // Takes the port from the server because the argument may be 0.
  const PageSite site{arguments.widgetFolder, server.port(), service.authKey()};
  std::optional<HttpServer> page;
  if (arguments.pagePort) {
    page.emplace([&site](const Request& request) { return site.answer(request); }, *arguments.pagePort);
    // Comes after the page has started, since a port picked by the system is known only then.
    service.allowPagePort(page->port());
  }

  fmt::print("Service: {}\n", server.address());
  if (page) fmt::print("Page: http://quorvane.localhost:{}/\n", page->port());
  fmt::print("Authorization key: {}\nSign in: {} / {}\n", service.authKey(), DEMO_LOGIN, options.demoPassword);
  std::fflush(stdout);

  int received = 0;
  // Blocks until SIGINT or SIGTERM. Returning then destroys the servers, which stop and join their
  // threads.
  sigwait(&signals, &received);
}

}  // namespace
}  // namespace qv::demo

int main(int argc, char** argv) {
  const auto arguments = qv::demo::parseArguments(argc, argv);
  if (!arguments) {
    fmt::print(stderr, "{}", qv::demo::USAGE);
    return 2;
  }
  try {
    qv::demo::serve(*arguments);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "quorvane-demo-service: {}\n", error.what());
    return 1;
  }
}
