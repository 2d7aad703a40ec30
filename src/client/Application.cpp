#include "client/Application.h"

namespace qv {

Application::Application(const Platform& platform) {
  Scope::emplace<Platform>(platform);
}

}  // namespace qv
