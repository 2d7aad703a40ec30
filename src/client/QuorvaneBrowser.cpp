/*
 * Shows a styled blank view until the presentation model is initialized, then adds the widget
 * content once and passes back() on to it.
 */
#include "client/QuorvaneBrowser.h"

#include "client/model/QuorvaneModelLocator.h"
#include "client/presentation/QuorvaneMobilePM.h"
#include "client/properties/Properties.h"
#include "client/view/WidgetContent.h"
#include "platform/Platform.h"

namespace qv {

void QuorvaneBrowser::createChildren() {
  set({.style = "awaitingSession", .width = Properties::appWidth, .height = Properties::appHeight});
  QuorvaneModelLocator::getInstance().hash = Platform::current().settings.hash;

  pm_ = std::make_unique<QuorvaneMobilePM>();
  // Listens before initialize() runs, so that an event raised during the call is not missed.
  initializationWatcher_ =
      pm_->addEventListener(QuorvanePM::INITIALIZED, [this] { setIsInitialized(pm_->isInitialized()); });
  pm_->initialize(*this);
  // Covers a model that is ready without an event; if one came, widgetContent_ is set and this
  // returns early.
  setIsInitialized(pm_->isInitialized());
}

void QuorvaneBrowser::setIsInitialized(bool flag) {
  if (!flag || widgetContent_) return;
  initializationWatcher_.cancel();
  setStyleName("");  // A widget that fades must show the page behind it, not black.
  widgetContent_ = &add<WidgetContent>({.style = "topCanvasContainer", .width = ui::FILL, .height = ui::FILL});
}

bool QuorvaneBrowser::back() {
  return widgetContent_ && widgetContent_->back();
}

}  // namespace qv
