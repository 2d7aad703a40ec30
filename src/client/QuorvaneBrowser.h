#pragma once

#include <memory>

#include "client/presentation/QuorvanePM.h"
#include "ui/Component.h"

namespace qv {

class WidgetContent;

/// The top-level view. It stays black until the presentation model has a session code, and then adds the root view.
class QuorvaneBrowser : public ui::Component {
public:
  /// Goes back one screen. False when there is none to go back to.
  bool back();

protected:
  void createChildren() override;

private:
  /// Adds the root view, the first time that the flag is true.
  void setIsInitialized(bool flag);

  std::unique_ptr<QuorvanePM> pm_;
  WidgetContent* widgetContent_ = nullptr;
  Subscription initializationWatcher_;
};

}  // namespace qv
