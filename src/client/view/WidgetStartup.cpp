/*
 * Takes the root view from its initialization to a working main view. onInitialize fetches the
 * messages, registers the sign-in and sign-out handlers and reads the page's options into the
 * shared model; once the messages and the first layout are both there, getStartupData asks the
 * service who is visiting. The answer, or a later sign-in, goes through initPartnerData, which
 * settles the status, and getPageData opens the calculator or the bonus page if the start state
 * names one. autoLoggedIn_ has to be set before initPartnerData runs, which branches on it.
 */
#include "client/Assets.h"
#include "client/controller/QuorvaneEventDispatcher.h"
#include "client/messages/MessageStore.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/objects/Logger.h"
#include "client/objects/QVCookie.h"
#include "client/presentation/QuorvanePM.h"
#include "client/properties/Properties.h"
#include "client/view/Alerts.h"
#include "client/view/StartOptions.h"
#include "client/view/WidgetContent.h"
#include "client/view/mainview/MainView.h"
#include "client/view/welcome/WelcomeOverlays.h"
#include "core/Address.h"
#include "core/Strings.h"
#include "ui/Stage.h"

// The start-up of the root view. Several of its roads end by lowering the busy count, and some of them meet; the
// count never goes below zero, so a surplus HIDE_PRELOADER does no harm.

namespace qv {
namespace {

constexpr double TOOL_TIP_WIDTH = 250;

void send(QuorvaneEvent::Type type) {
  QuorvaneEvent(type).dispatch();
}

std::string styleBundlePath(const std::string& skin) {
  return "styles/" + skin + "_style.json";
}

// Looks for a reason in three places, in this order: the data as plain text, the first error
// inside the data, and the result's own first error. The data are wrapped in a failed
// RequestResult just to use firstError on them.
void reportMissingOffers(const RequestResult& result) {
  // A calculation's failure comes with its errors as the data.
  auto reason = result.data.isText() ? result.data.text() : RequestResult(false, nullptr, result.data).firstError();
  if (reason.empty()) reason = result.firstError();
  showAlert("Error", "Can't get offers from server: " + (reason.empty() ? "no reason was given" : reason));
}

}  // namespace

// The skin

void WidgetContent::initGraphicDataFromStyle() {
  const auto& sheet = ui::Stage::current().styleSheet();
  for (const auto& [selector, property, field] : GraphicData::graphicSources()) {
    // The first undeclared selector ends the whole pass: the sources before it have their new
    // values, those after it keep what they had.
    if (sheet.rules(selector).empty()) {
      return Logger::log("initGraphicDataFromStyle error " + std::string(selector) + " is not declared");
    }
    const Value& value = sheet.property(selector, property);
    // The field points to one kind of observable, so at most one of these branches applies. A
    // colour that toRgb can't read becomes 0, which CalculatorLink takes as no colour.
    if (auto* picture = std::get_if<Observable<PictureRef>*>(&field)) **picture = sheet.picture(value);
    if (auto* color = std::get_if<Observable<Rgb>*>(&field)) **color = ui::toRgb(value).value_or(0);
    if (auto* name = std::get_if<Observable<std::string>*>(&field)) **name = value.text();
  }
}

void WidgetContent::loadSkin(const std::string& skin) {
  model_.styleSWFName = completeAddress(Properties::domain(), styleBundlePath(skin));
  // initGraphicDataFromStyle reads the stage's style sheet, so it has to wait until addStyles has
  // taken in the new rules. A failed download and rejected styles end in the same alert, and the
  // graphic data stay as they were.
  keep(Platform::current().http.send({.url = model_.styleSWFName}, [this](const HttpResponse& response) {
    if (response.ok() && ui::Stage::current().addStyles(asText(response.body))) {
      initGraphicDataFromStyle();
    } else {
      showAlert("Error", "Can't load styles for quorvane");
    }
  }));
}

// Before the first layout

void WidgetContent::onInitialize() {
  model_.isNetworkAvailable = !model_.isOffline();
  model_.styleSWFName = styleBundlePath(StartOptions::fromPage().skin());
  ui::Stage::current().toolTips().setMaxWidth(TOOL_TIP_WIDTH);
  fetchMessages();
  send(QuorvaneEvent::SHOW_PRELOADER);

  // A status that turns to signed in opens the start page, whichever road set it. startLoggedIn
  // calls getPageData too; the pending check there keeps a request that is under way from being
  // sent twice.
  keep(model_.loginStatus.watch([this](int) {
    if (model_.isLoggedIn()) getPageData();
  }));
  auto& bus = QuorvaneEventDispatcher::getInstance();
  keep(bus.addEventListener(QuorvaneEvent::USER_LOGIN_RESULT,
                            [this](QuorvaneEvent& event) { loginResult(event.result()); }));
  // The menu works while the network changes, and a sign-out meanwhile leaves the start-up answer nothing to settle.
  keep(bus.addEventListener(QuorvaneEvent::USER_LOGOUT_RESULT, [this](QuorvaneEvent& event) {
    if (event.result().isSuccessfull) startupData_.cancel();
  }));
  on(ui::UiEvent::CREATION_COMPLETE, [this] { onCreationComplete(); });
  initializeComponent();
}

void WidgetContent::initializeComponent() {
  if (model_.isStandalone) {
    model_.requestId = "0";
    return;
  }
  auto* page = Platform::current().page;
  if (!page) {
    showAlert("Error", "Please enable java script for next work and run widget again");
    return send(QuorvaneEvent::HIDE_PRELOADER);
  }

  // Only the service's own site hands out reminder codes.
  const auto code = qv::contains(Properties::domain(), "quorvane") ? page->call("getAndDeleteCookieRem").text() : "";
  if (code.empty()) return initStartOptions();
  // A reminder code takes the place of the page's options: initStartOptions is not called, so the
  // hash, the request id and the start state are not read.
  QuorvaneEvent(QuorvaneEvent::RESTORE_PWD_MODE, Value(code)).dispatch();
  send(QuorvaneEvent::HIDE_PRELOADER);
}

void WidgetContent::initStartOptions() {
  const auto options = StartOptions::fromPage();
  if (!options) return;
  model_.hash = options.auth();
  model_.itemPos = options.itemPos();
  model_.requestId = options.requestId();
  if (options.isOverPage()) model_.canCloseWidget = true;
  model_.transparent = options.transparent();
  model_.setStartState(options.state());
  if (options.namesSkin() && !qv::contains(model_.styleSWFName.get(), options.skin())) loadSkin(options.skin());
}

// Standalone, the messages are an asset and appLocale runs before this method returns; otherwise
// it waits for the answer. onSetHashOnNetworkAvailable also calls this, to try again while no
// messages are loaded.
void WidgetContent::fetchMessages() {
  if (model_.isStandalone) return appLocale(findAsset("messages.xml"));
  const HttpRequest request{.url = completeAddress(Properties::domain(), "messages.xml")};
  messagesFetch_ =
      Platform::current().http.send(request, [this](const HttpResponse& response) { onMessages(response); });
}

// On failure messagesLoaded_ stays false, so the first layout does not ask for the start-up data.
// A later hash from onSetHashOnNetworkAvailable starts the fetch again.
void WidgetContent::onMessages(const HttpResponse& response) {
  if (response.ok()) return appLocale(asText(response.body));
  send(QuorvaneEvent::HIDE_PRELOADER);
  MessageStore::showInitializationError();
}

// The start-up data are asked for by whichever comes second: the messages, or the first layout.

void WidgetContent::appLocale(std::string_view messages) {
  MessageStore::fillMessages(messages);
  messagesLoaded_ = true;
  if (isCreationComplete()) getStartupData();
}

void WidgetContent::onCreationComplete() {
  // Not earlier: the handshake that made this view announces its code too, and must not start it a second time.
  keep(topLevelEventTarget().addEventListener(ShellEvent::SET_HASH_ON_NETWORK_AVAILABLE,
                                              [this](ShellEvent& event) { onSetHashOnNetworkAvailable(event.hash); }));
  keep(QuorvaneEventDispatcher::getInstance().addEventListener(QuorvaneEvent::GO_OFFLINE, [this] {
    if (!model_.isOffline()) topLevelEventTarget().raise(ShellEvent::TURN_TO_OFFLINE_MODE);
  }));
  if (auto* page = Platform::current().page) {
    idleFade_.emplace(*mainContainer_, *borders_);
    keep(page->addCallback("sendFromJS", [this](const std::string& message) { idleFade_->recieveFromJS(message); }));
  }
  if (messagesLoaded_) getStartupData();
}

// Starts over with a new session. With the messages loaded, the start-up data are asked for at
// once; without them, appLocale does it after the fetch, as the first layout is already done.
void WidgetContent::onSetHashOnNetworkAvailable(const std::string& hash) {
  model_.hash = hash;
  model_.isNetworkAvailable = !model_.isOffline();
  model_.loginStatus = ConfigConstants::LOGIN_STATUS_UNKNOWN;  // So that the next status is a change for everybody.
  messagesLoaded_ ? getStartupData() : fetchMessages();
}

void WidgetContent::getStartupData() {
  const auto data = Value::record({{"widgetId", Properties::WIDGET_ID()},
                                   {"sessionId", model_.hash.get()},
                                   {"autoLogin", QVCookie::getValueFromCookie(QVCookie::AUTO_LOGIN_VALUE)}});
  startupData_.send(QuorvaneEvent::GET_STARTUP_DATA, data,
                    [this](const RequestResult& result) { onGetStartupDataResult(result); });
}

// Who is signed in

void WidgetContent::onGetStartupDataResult(const RequestResult& result) {
  // A failed request and a successful one without data are treated alike: the visitor counts as
  // signed out but still gets the main view. Without a network the alert is left out.
  if (!result.isSuccessfull || !result.data.truthy()) {
    autoLoggedIn_ = false;
    send(QuorvaneEvent::USER_LOGGED_OUT_STATUS);
    send(QuorvaneEvent::HIDE_PRELOADER);
    checkWelcomeToShow();
    if (model_.isNetworkAvailable) showErrorAlert("Error", "Service error");
    return;
  }

  // Every visitor passes through "signed in", which is what opens the start page that the web page asked for.
  const SessionData session{result.data};
  send(QuorvaneEvent::USER_LOGGED_IN_STATUS);
  send(QuorvaneEvent::HIDE_PRELOADER);
  autoLoggedIn_ = session.isLoggedIn();
  // initPartnerData returns early for a visitor outside a company's site, so in that case the main
  // view has to be built here.
  if (!autoLoggedIn_) checkWelcomeToShow();
  initPartnerData(session.partnerData());
  if (autoLoggedIn_ && model_.isStandalone) startLoggedIn();
}

void WidgetContent::loginResult(const RequestResult& result) {
  if (!result.isSuccessfull) return;
  send(QuorvaneEvent::USER_LOGGED_IN_STATUS);
  send(QuorvaneEvent::HIDE_PRELOADER);
  // Set before initPartnerData, so that it takes the signed-in road on every kind of site.
  autoLoggedIn_ = true;
  initPartnerData(SessionData{result.data}.partnerData());
}

// There are three roads. A visitor outside a company's site is signed out again and goes no
// further; a visitor on a company's site keeps the status and gets the main view; a signed-in
// user, on either kind of site, passes through startLoggedIn first, which opens the start page.
void WidgetContent::initPartnerData(const PartnerData& partnerData) {
  const auto icon = partnerData.headerUrl();
  model_.headIconSource = icon.empty() ? "" : completeAddress(Properties::domain(), icon);

  // A company's site keeps its visitors signed in.
  const bool isCompanySite = model_.websiteType.get() == ConfigConstants::WEBSITE_TYPE_COMPANY;
  if (!autoLoggedIn_ && !isCompanySite) return send(QuorvaneEvent::USER_LOGGED_OUT_STATUS);
  if (autoLoggedIn_) startLoggedIn();
  if (isCompanySite) send(QuorvaneEvent::HIDE_PRELOADER);
  checkWelcomeToShow();
}

void WidgetContent::startLoggedIn() {
  getPageData();
  send(QuorvaneEvent::USER_LOGGED_IN_STATUS);
  send(QuorvaneEvent::HIDE_PRELOADER);
}

void WidgetContent::checkWelcomeToShow() {
  mainView();
  // In a web page the test stops before the exchange, so isFirstShow_ is used up only by a
  // standalone start. From then on the welcome screen is not offered again, however often this
  // method runs.
  if (model_.isStandalone && std::exchange(isFirstShow_, false)) welcomeScreen_->canShow();
  partnerAlert_->setMessage(model_.partnerMessage.get().get());
}

// The start page

void WidgetContent::getPageData() {
  const bool wantsCalculator = model_.startState() == ConfigConstants::START_STATE_CALCULATOR;
  const bool wantsBonus = model_.startState() == ConfigConstants::START_STATE_BONUS;
  if (startPage_.isPending() || (!wantsCalculator && !wantsBonus)) return;

  const std::string id = model_.requestId;
  if (id.empty() || id == "0") {
    wantsCalculator ? mainView().showCalculatorSearchView()
                    : mainView().menu().selectItemByName(MessageStore::MV_BONUS);
    return finishStartPage(1);
  }

  // This is the second raise of the busy count, after the one in onInitialize. That is why the
  // roads with a request end in finishStartPage(2) and the one above in finishStartPage(1): 1 + 1
  // - 2 = 0.
  send(QuorvaneEvent::SHOW_PRELOADER);
  if (wantsCalculator) {
    startPage_.send(QuorvaneEvent::GET_OFFERS, OffersRequest{.calculationId = id, .pagePosition = model_.itemPos},
                    [this](const RequestResult& result) { onGetOffersResult(result); });
  } else {
    startPage_.send(QuorvaneEvent::SEARCH_PARTNER_OFFERS_BY_ID, Value(id),
                    [this](const RequestResult& result) { onSearchPartnerOffersResult(result); });
  }
}

void WidgetContent::onGetOffersResult(const RequestResult& result) {
  model_.canPersonShow = false;
  if (result.isSuccessfull) {
    mainView().showCalculatorView();
  } else {
    reportMissingOffers(result);
    mainView().showCalculatorSearchView();
  }
  finishStartPage(2);
}

void WidgetContent::onSearchPartnerOffersResult(const RequestResult& result) {
  if (!result.isSuccessfull) reportMissingOffers(result);
  // The result goes to the main view after a failure too, once the alert has been asked for.
  mainView().showSearchPartners(result);
  finishStartPage(2);
}

void WidgetContent::finishStartPage(int busyCounts) {
  for (int i = 0; i < busyCounts; ++i) send(QuorvaneEvent::HIDE_PRELOADER);
  checkWelcomeToShow();
}

}  // namespace qv
