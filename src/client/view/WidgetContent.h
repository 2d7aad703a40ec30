#pragma once

#include <optional>

#include "client/controller/PendingRequest.h"
#include "client/objects/SessionData.h"
#include "client/view/IdleFade.h"
#include "ui/Container.h"

namespace qv {

class MainView;
class PartnerAlert;
class QuorvaneModelLocator;
class WelcomeScreen;
struct HttpResponse;

/// The root view: the header, the main view, the overlays and the pop-ups. It also runs the start-up, from the page's
/// options over the messages and the start-up data to the hand-over to the main view (WidgetStartup.cpp).
class WidgetContent : public ui::Canvas {
public:
  WidgetContent();

  /// Made on first use.
  MainView& mainView();
  /// The device's Back key. False when there is no screen to go back to.
  bool back();
  void closeApplication();

protected:
  void createChildren() override;

private:
  // The layers
  void createHeader(ui::Component& parent);
  void createPreloader();
  void onShowPopUp(const Popup& popup);
  void onRemovePopUp(const Popup& popup);

  // The skin
  void initGraphicDataFromStyle();
  void loadSkin(const std::string& skin);

  // The start-up
  void onInitialize();
  void initializeComponent();
  void initStartOptions();
  void fetchMessages();
  void onMessages(const HttpResponse& response);
  void appLocale(std::string_view messages);
  void onCreationComplete();
  void getStartupData();
  void onGetStartupDataResult(const RequestResult& result);
  void loginResult(const RequestResult& result);
  void initPartnerData(const PartnerData& partnerData);
  void startLoggedIn();
  void onSetHashOnNetworkAvailable(const std::string& hash);
  /// The hand-over: builds the main view, and lets the welcome screen and the partner's message show if they are due.
  void checkWelcomeToShow();

  // The start page that a web page asks for
  void getPageData();
  void onGetOffersResult(const RequestResult& result);
  void onSearchPartnerOffersResult(const RequestResult& result);
  void finishStartPage(int busyCounts);

  QuorvaneModelLocator& model_;
  ui::Component* mainContainer_ = nullptr;
  ui::Component* workArea_ = nullptr;
  ui::Component* borders_ = nullptr;
  PartnerAlert* partnerAlert_ = nullptr;
  WelcomeScreen* welcomeScreen_ = nullptr;
  MainView* mainView_ = nullptr;
  std::optional<IdleFade> idleFade_;  ///< In a web page only.

  Subscription messagesFetch_;
  PendingRequest startupData_;
  PendingRequest startPage_;
  bool autoLoggedIn_ = false;  ///< The last start-up answer or sign-in says that a user is signed in.
  bool messagesLoaded_ = false;
  bool isFirstShow_ = true;  ///< The welcome screen has not been offered yet.
};

}  // namespace qv
