/*
 * Reads the options and the environment, checks them, and runs the Qt client until its event loop
 * ends. Options come first, so help and the version print without any settings or display. Then
 * the address, the key and the display are checked in that order, and the first one to fail ends
 * the run with one line on stderr and USAGE_ERROR. Only after that does Qt start.
 */
#include <QApplication>
#include <QIcon>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

#include "BuildSettings.h"
#include "client/Application.h"
#include "client/Assets.h"
#include "core/Address.h"
#include "core/Strings.h"
#include "hosts/native/NativeHost.h"
#include "hosts/native/Pictures.h"
#include "hosts/native/QtField.h"

namespace qv::native {
namespace {

constexpr int USAGE_ERROR = 2;

constexpr char HELP[] = R"(Usage: quorvane [--mobile]
Keeps track of your airline, hotel, car-rental and credit-card loyalty accounts.

Options:
  --mobile   scale the panel to fit its window, for touch screens
  --help     show this text
  --version  show the version

Environment:
  QUORVANE_SERVICE_URL  the service's base address: https, or http on this machine only
  QUORVANE_AUTH_KEY     the authorization key that the service gave out
  XDG_DATA_HOME         settings and offline data are kept in quorvane/ below it
)";

int fail(const std::string& message) {
  std::fprintf(stderr, "quorvane: %s\n", message.c_str());
  return USAGE_ERROR;
}

// The fallback is chosen before trimming: an unset or empty variable gives `builtIn`, while one of
// blanks alone hides it.
std::string setting(const char* name, const char* builtIn = "") {
  const char* value = std::getenv(name);
  return std::string(trim(value && *value ? value : builtIn));
}

/// Without one Qt would abort.
bool hasDisplay() {
  // One non-empty variable is enough. QT_QPA_PLATFORM counts because it can name a Qt platform
  // that needs no display server.
  return !(setting("DISPLAY") + setting("WAYLAND_DISPLAY") + setting("QT_QPA_PLATFORM")).empty();
}

int runClient(char* program, HostKind kind, LaunchSettings settings) {
  // QApplication keeps a reference to the count and uses the array for as long as it lives, so
  // both are declared before it. It sees only the program's name, as run() has already dealt with
  // the options.
  int argumentCount = 1;
  char* arguments[] = {program, nullptr};
  QApplication::setApplicationName("Quorvane");
  QApplication::setDesktopFileName("quorvane");
  const QApplication qt(argumentCount, arguments);
  installFieldStyle();
  if (const auto icon = decodePicture(toBytes(findAsset("quorvane.svg")))) {
    QApplication::setWindowIcon(rasterize(*icon, {128, 128}));
  }

  // The generic location does not include the application's name, hence the suffix.
  const QString storage = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quorvane";
  // Locals end in reverse order: the application before the host whose platform it uses, and both
  // before `qt`.
  NativeHost host(kind, std::move(settings), storage);
  const Application application(host.platform());
  host.show();
  return QApplication::exec();
}

int run(int argc, char** argv) {
  HostKind kind = HostKind::Desktop;
  // The first option that settles the matter wins: `--mobile --help` prints the help, while
  // `--bogus --help` fails on `--bogus`.
  for (const std::string& option : std::vector<std::string>(argv + 1, argv + argc)) {
    if (option == "--mobile") {
      kind = HostKind::Mobile;
    } else if (option == "--help" || option == "-h") {
      std::fputs(HELP, stdout);
      return EXIT_SUCCESS;
    } else if (option == "--version") {
      std::printf("quorvane %s\n", build::VERSION);
      return EXIT_SUCCESS;
    } else {
      return fail("unknown option '" + option + "' (try --help)");
    }
  }

  const std::string address = setting("QUORVANE_SERVICE_URL", build::SERVICE_URL);
  if (address.empty()) return fail("QUORVANE_SERVICE_URL is not set: it names the service's base address");
  const auto serviceUrl = parseServiceAddress(address);
  if (!serviceUrl) return fail("QUORVANE_SERVICE_URL must be an https address (http only for this machine)");
  const std::string authKey = setting("QUORVANE_AUTH_KEY", build::AUTH_KEY);
  if (authKey.empty()) return fail("QUORVANE_AUTH_KEY is not set: it holds the key that the service gave out");
  if (!hasDisplay()) return fail("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");

  return runClient(argv[0], kind, {.serviceUrl = *serviceUrl, .authKey = authKey});
}

}  // namespace
}  // namespace qv::native

int main(int argc, char** argv) {
  return qv::native::run(argc, argv);
}
