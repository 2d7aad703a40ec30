/*
 * Lays out the account screen as a stack of collapsible sections above a footer of links. Opening
 * and closing go through setState, which tells the stack what to show and then raises a
 * NavigationEvent that asks for a Back button or takes it away; pressing Back leads to setState
 * again. The rows are enabled and disabled by subscriptions to the model. The stack has to be
 * created first, because the helpers that add the sections write to it.
 */
#include "client/view/support/SupportView.h"

#include "client/messages/MessageStore.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/view/donation/DonateEvent.h"
#include "client/view/mainview/NavigationEvent.h"
#include "client/view/support/AlertSettings.h"
#include "client/view/support/ChangePasswordRenderer.h"
#include "client/view/support/ChangeProfileRenderer.h"
#include "client/view/support/RemoveAccountRenderer.h"
#include "client/view/support/SectionStack.h"
#include "client/view/support/SupportLinks.h"
#include "client/view/support/TextRenderers.h"

namespace qv {

using namespace MessageStore;
using ui::FILL;

SupportView::SupportView() : WorkArea("Account support:", "manage your account") {}

void SupportView::createChildren() {
  setBottomStyle("screenBody");
  // Whatever state the stack passes here takes the same path as a direct call of setState, Back
  // button included.
  mainArea_ = &bottomItems().add<SectionStack>([this](int state) { setState(state); });
  createAccountSections();
  createHelpSections();
  createFooter();

  // Without a word about Back, which is the next screen's by now.
  on(ui::UiEvent::HIDE, [this] { mainArea_->show(STATE_ALL_COLLAPSED); });
}

void SupportView::createAccountSections() {
  // Added without a text, which `update` below writes to suit the connection and the login.
  auto& heading = mainArea_->addHeading();
  mainArea_->addSection<AlertSettings>(STATE_ALERTS, AlertSettings::TITLE, &AlertSettings::requestSettings);
  mainArea_->addSection<ChangeProfileRenderer>(STATE_PROFILE, PV_CHANGE_PROFILE, &ChangeProfileRenderer::requestProfile,
                                               &ChangeProfileRenderer::clearForm);
  mainArea_->addSection<ChangePasswordRenderer>(STATE_CHANGE_PASSWORD, PV_CHANGE_PWD, nullptr,
                                                &ChangePasswordRenderer::clearForm);
  mainArea_->addSection<RemoveAccountRenderer>(STATE_REMOVE_ACCOUNT, PV_REMOVE_ACCT, nullptr,
                                               &RemoveAccountRenderer::clearForm);

  auto& model = QuorvaneModelLocator::getInstance();
  // Ignores the value it is called with, because two observables share it, and reads both
  // conditions from the model instead. `heading` is held by reference, so it must live as long as
  // the subscriptions kept below.
  const auto update = [this, &model, &heading](auto) {
    const bool online = model.isNetworkAvailable;
    // A further account section must be listed here too, or its row will not follow the connection
    // and the login.
    for (const int state : {STATE_ALERTS, STATE_PROFILE, STATE_CHANGE_PASSWORD, STATE_REMOVE_ACCOUNT}) {
      mainArea_->rowOf(state).setEnabled(online && model.isLoggedIn());
    }
    // Being offline takes precedence: a user who is neither connected nor signed in is told about
    // the connection, since signing in would not help yet.
    heading.setText(!online              ? "Your account (not available offline)"
                    : model.isLoggedIn() ? "Your account"
                                         : "Your account (please sign in first)");
  };
  keep(model.loginStatus.watch(update));
  keep(model.isNetworkAvailable.bind(update));
}

void SupportView::createHelpSections() {
  mainArea_->addHeading(HV_HELP_CONTACT_HEADER);
  mainArea_->addSection<HelpRenderer>(STATE_HELP, HV_HELP);
  mainArea_->addSection<CertRenderer>(STATE_CERTIFICATION, HV_CERTIFICATION, &CertRenderer::requestCertData);
  mainArea_->addSection<TermsRenderer>(STATE_TERMS, HV_TERMS_OF_USE, &TermsRenderer::requestTermsData);
  mainArea_->addSection<ContactsRenderer>(STATE_CONTACTS, HV_CONTACTS);

  // This row has no state of its own: a click raises an event instead of going through setState.
  auto& donation = mainArea_->addRow(DF_BUY_VESK_SMTHNG);
  donation.items().add<ui::Image>({.style = "imageCoffee", .width = 22, .height = 22});
  donation.hideLine();
  donation.onRowClick([this] { raise(DonateEvent::DONATE); });
  // Only the connection counts here, whereas the account rows need a login as well.
  keep(QuorvaneModelLocator::getInstance().isNetworkAvailable.bind(
      [&donation](bool online) { donation.setEnabled(online); }));
}

void SupportView::createFooter() {
  bottomItems().add<ContactBar>();
  auto& partners = bottomItems().add<ui::HBox>({.style = "badgeRow", .width = FILL});
  addSeals(partners);
  // Takes up the spare width, which keeps the seals apart from the community links.
  partners.add<ui::Spacer>({.width = FILL});
  partners.add<PartnerLink>({.name = "facebook"}, "Our community", GraphicData::FacebookImage,
                            HV_PARTNER_FACEBOOK_DATA);
  partners.add<PartnerLink>({.name = "twitter"}, "Our news", GraphicData::TwitterImage, HV_PARTNER_TWITTER_DATA);
  bottomItems().add<ui::Label>({.style = "small muted", .width = FILL}, HV_PATENTS_PEND);
}

void SupportView::setState(int state) {
  mainArea_->show(state);
  if (state == STATE_ALL_COLLAPSED) {
    raise(NavigationEvent::HIDE_BACK);
  } else {
    // The event carries the way back: its callback closes the section and thereby raises
    // HIDE_BACK. It captures `this`, so the view must outlive its use.
    dispatchEvent(NavigationEvent(NavigationEvent::SHOW_BACK, MV_BACK, [this] { setState(STATE_ALL_COLLAPSED); }));
  }
}

}  // namespace qv
