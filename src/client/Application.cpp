/*
 * Puts the platform in the scope, loads the skin and then adds the root view, which needs the
 * platform as it creates its children.
 */
#include "client/Application.h"

#include "client/Assets.h"
#include "client/QuorvaneBrowser.h"
#include "ui/Stage.h"

namespace qv {

Application::Application(const Platform& platform) {
  Scope::emplace<Platform>(platform);
  installDefaultSkin();
  ui::Stage::current().root().add<QuorvaneBrowser>();
}

Application::~Application() {
  // Runs while scope_ still exists: members are destroyed after this body.
  ui::Stage::current().clear();
}

void installDefaultSkin() {
  auto& stage = ui::Stage::current();
  stage.setPictureSource([](std::string_view name) { return findAsset("pictures/" + std::string(name) + ".svg"); });
  stage.addStyles(findAsset("styles/blue_style.json"));
}

}  // namespace qv
