#include "ui/Stage.h"

namespace qv::ui {
namespace {

/// Layout may ask for more layout (a list fills its rows, a handler resizes). Whatever still asks after this many
/// rounds waits for the next frame, so that no loop can freeze the panel.
constexpr int MAX_ROUNDS = 16;

}  // namespace

Stage::Stage() : platform_(Platform::current()), root_(std::make_unique<Component>()) {
  root_->styleType_ = "Stage";
  root_->onStage_ = true;
  root_->setClipped(true);
  scene().root().insertChild(root_->surface(), nullptr);
  scene().setInputSink(this);
}

Stage::~Stage() {
  scene().setInputSink(nullptr);
  scene().focusField(nullptr);
  root_->dropSubscriptions();
  destroyRetired();
}

void Stage::clear() {
  root_->dropSubscriptions();
  for (auto* node : root_->childrenAndOverlays()) root_->removeChild(*node);
  focus_.update();
  destroyRetired();
}

bool Stage::addStyles(std::string_view json) {
  if (!styleSheet_.add(json)) return false;
  root_->invalidateStyle();
  return true;
}

void Stage::requestValidation() {
  auto* stage = Scope::find<Stage>();
  if (!stage || stage->frame_) return;
  stage->frame_ = stage->clock().requestFrame([stage] {
    stage->frame_.cancel();
    stage->validate();
    stage->destroyRetired();
  });
}

void Stage::layOut() {
  if (std::exchange(layingOut_, true)) return;
  for (int round = 0; round < MAX_ROUNDS && (root_->treeNeedsCommit_ || root_->needsLayout_); ++round) {
    root_->place({0, 0, Scene::SIZE.width, Scene::SIZE.height});
  }
  layingOut_ = false;
}

void Stage::validate() {
  for (int round = 0; round < MAX_ROUNDS; ++round) {
    // Outside the layout, so that a component may still validate at once from its property pass.
    root_->commitTree();
    layOut();
    for (const auto& component : std::exchange(awaitingCompletion_, {})) {
      if (component && component->onStage_ && !std::exchange(component->creationComplete_, true)) {
        component->raise(UiEvent::CREATION_COMPLETE);
      }
    }
    focus_.update();
    pointer_.update();
    if (!root_->treeNeedsCommit_ && !root_->needsLayout_ && awaitingCompletion_.empty()) {
      if (retired_.empty()) frame_.cancel();
      return;
    }
  }
  requestValidation();
}

void Stage::retire(std::unique_ptr<Component> component) {
  retired_.push_back(std::move(component));
  requestValidation();
}

void Stage::destroyRetired() {
  while (!retired_.empty()) {
    const auto leaving = std::exchange(retired_, {});
    // First, so that nothing that a destructor sets off reaches a component that is half gone.
    for (const auto& component : leaving) component->dropSubscriptions();
  }
}

// Input meets the tree as the user sees it, and leaves it up to date.

FieldSurface* Stage::pointer(const PointerInput& input) {
  validate();
  pointer_.handle(input);
  validate();
  auto* target = pointer_.target();
  return target ? target->field() : nullptr;
}

bool Stage::wheel(Point position, Point delta) {
  validate();
  const bool scrolled = pointer_.wheel(position, delta);
  validate();
  return scrolled;
}

bool Stage::key(const KeyInput& input) {
  validate();
  if (input.down) toolTips_.dismiss();
  const bool used = focus_.handle(input);
  validate();
  return used;
}

void Stage::activeChanged(bool active) {
  // In a page the keyboard has gone on to something else; a window gets it back where it was.
  if (!active && platform_.kind == HostKind::Web) focus_.moveTo(nullptr);
}

}  // namespace qv::ui
