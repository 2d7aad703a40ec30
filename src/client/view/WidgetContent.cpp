#include "client/view/WidgetContent.h"

#include "client/controller/QuorvaneEventDispatcher.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/objects/Utils.h"
#include "client/presentation/QuorvanePM.h"
#include "client/view/Alerts.h"
#include "client/view/mainview/MainView.h"
#include "client/view/mainview/ViewHelper.h"
#include "client/view/welcome/WelcomeOverlays.h"
#include "platform/Platform.h"
#include "ui/Button.h"

namespace qv {

using ui::FILL;

WidgetContent::WidgetContent() : model_(QuorvaneModelLocator::getInstance()) {}

void WidgetContent::createChildren() {
  auto& bus = QuorvaneEventDispatcher::getInstance();
  keep(bus.addEventListener(QuorvaneEvent::SHOW_POPUP, [this](QuorvaneEvent& e) { onShowPopUp(e.as<Popup>()); }));
  keep(bus.addEventListener(QuorvaneEvent::REMOVE_POPUP, [this](QuorvaneEvent& e) { onRemovePopUp(e.as<Popup>()); }));
  initGraphicDataFromStyle();

  mainContainer_ = &add<ui::VBox>({.name = "mainContainer", .style = "appStyle", .width = FILL, .height = FILL});
  createHeader(*mainContainer_);
  workArea_ = &mainContainer_->add<ui::Canvas>({.width = FILL, .height = FILL});
  createPreloader();
  partnerAlert_ = &add<PartnerAlert>();
  welcomeScreen_ = &add<WelcomeScreen>();
  borders_ = &add<ui::Canvas>({.name = "borders", .style = "bordersStyle", .width = FILL, .height = FILL});
  borders_->setAlpha(0);
  borders_->setHitMode(ui::HitMode::None);

  // Every link in a formatted text ends here, wherever the text came from.
  on(ui::LinkEvent::LINK, [](ui::LinkEvent& link) { Utils::navigateToURL(ViewHelper::urlFormat(link.address)); });
  onInitialize();
}

void WidgetContent::createHeader(ui::Component& parent) {
  auto& dragArea = parent.add<ui::HBox>({.name = "dragArea", .style = "headerStyle", .width = FILL, .height = 23});
  auto& brand = dragArea.add<ui::HBox>({.style = "headerBrand", .width = FILL, .height = 20});
  auto& icon =
      brand.add<ui::Image>({.name = "header_icon", .style = "brokenImageNull", .maxWidth = 160, .maxHeight = 20});
  brand.add<ui::Label>("quorvane");
  auto& close = dragArea.add<ui::Button>({.name = "close", .style = "closeButtonSkin"});

  icon.setScaleContent(false);
  keep(model_.headIconSource.watch([&icon](const std::string& address) { icon.load(address); }));

  close.setAccessibleName("Close");
  close.onClick([this] { closeApplication(); });
  dragArea.on(ui::PointerEvent::DOWN, [this, &close](ui::PointerEvent& press) {
    if (press.target != &close) (model_.isStandalone ? topLevelEventTarget() : *this).raise(ShellEvent::DRAG_START);
  });
}

void WidgetContent::createPreloader() {
  auto& overlay = add<ui::VBox>({.name = "appPreloader", .style = "appPreloader", .width = FILL, .height = FILL});
  overlay.add<ui::Image>({.style = "imagePreloaderHeader"});
  overlay.add<ui::Image>({.style = "imagePreloader"});
  overlay.add<ui::Label>({.style = "labelLoading"}, "Loading...");
  overlay.makeModal();
  keep(model_.preloaderVisible.bind([&overlay](bool busy) { overlay.setVisible(busy); }));
}

void WidgetContent::onShowPopUp(const Popup& popup) {
  if (popup.owner && *popup.owner) addChild(std::move(*popup.owner));
}

void WidgetContent::onRemovePopUp(const Popup& popup) {
  if (popup.component) removeChild(*popup.component);
}

MainView& WidgetContent::mainView() {
  if (!mainView_) {
    mainView_ = &workArea_->add<MainView>({.style = "mainView", .width = FILL, .height = FILL});
    mainView_->start();
  }
  return *mainView_;
}

bool WidgetContent::back() {
  return mainView_ && mainView_->back();
}

void WidgetContent::closeApplication() {
  if (model_.isStandalone) {
    topLevelEventTarget().raise(ShellEvent::CLOSE_WIDGET);
  } else if (auto* page = Platform::current().page) {
    page->call("CloseWidget");
  } else {
    showAlert("Warning", "Please enable javascript to close widget");
  }
}

}  // namespace qv
