#include "client/Application.h"
#include "hosts/web/WebHost.h"

int main() {
  qv::web::run([](const qv::Platform& platform) { return std::make_shared<qv::Application>(platform); });
}
