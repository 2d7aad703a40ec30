#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "ui/Component.h"
#include "ui/FocusManager.h"
#include "ui/PointerRouter.h"
#include "ui/ToolTipManager.h"

namespace qv::ui {

/// The top of the component tree, on the scene of the running platform. It turns the host's input into events and
/// brings the tree up to date before a frame; while nothing changes it does nothing.
class Stage final : private InputSink {
public:
  Stage();
  ~Stage();

  /// The stage of the running Scope, made on first use.
  static Stage& current() { return Scope::get<Stage>(); }

  /// Fills the panel, and sees every event that travels. Type selector: "Stage".
  Component& root() { return *root_; }
  /// Destroys every component now. Call it before the Scope ends, while all that they use still stands.
  void clear();

  const StyleSheet& styleSheet() const { return styleSheet_; }
  void setPictureSource(StyleSheet::PictureSource source) { styleSheet_.setPictureSource(std::move(source)); }
  /// Lays a style sheet over the present one and restyles the tree. False when the text is none.
  bool addStyles(std::string_view json);

  Scene& scene() { return platform_.scene; }
  Clock& clock() { return platform_.clock; }
  FocusManager& focus() { return focus_; }
  PointerRouter& pointer() { return pointer_; }
  ToolTipManager& toolTips() { return toolTips_; }

  /// Does all pending work now, creation notices included.
  void validate();

private:
  friend class Component;

  static void requestValidation();
  void layOut();
  void completeAfterLayout(Component& component) { awaitingCompletion_.emplace_back(&component); }
  void retire(std::unique_ptr<Component> component);
  void destroyRetired();

  FieldSurface* pointer(const PointerInput& input) override;
  bool wheel(Point position, Point delta) override;
  bool key(const KeyInput& input) override;
  void activeChanged(bool active) override;

  Platform& platform_;
  StyleSheet styleSheet_;
  FocusManager focus_{*this};
  PointerRouter pointer_{*this};
  ToolTipManager toolTips_{*this};
  std::unique_ptr<Component> root_;
  std::vector<Weak<Component>> awaitingCompletion_;
  std::vector<std::unique_ptr<Component>> retired_;  ///< Removed, and waiting for their handlers to return.
  Subscription frame_;
  bool layingOut_ = false;
};

}  // namespace qv::ui
