#pragma once

#include "core/Scope.h"
#include "platform/Platform.h"

namespace qv {

/// One run of the client. A host makes it and turns its event loop; destroying it ends everything that it started.
class Application {
public:
  explicit Application(const Platform& platform);
  ~Application();

private:
  Scope scope_;
};

/// Gives the stage the built-in skin.
void installDefaultSkin();

}  // namespace qv
