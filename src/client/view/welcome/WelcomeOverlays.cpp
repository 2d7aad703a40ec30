/*
 * Shows messages over the panel that the user can dismiss for good. The base class builds the
 * content box, the checkbox and the Continue button; pressing the button passes the checkbox's
 * state to onContinue, where the subclass stores it in a cookie, and then hides the overlay.
 * Before showing anything, each subclass looks at its cookie: the welcome screen keeps a flag
 * there, the partner alert the id of the dismissed message.
 */
#include "client/view/welcome/WelcomeOverlays.h"

#include "client/messages/MessageStore.h"
#include "client/objects/QVCookie.h"
#include "client/view/custcomps/Button.h"
#include "client/view/iscroller/IPhoneScrollerManager.h"
#include "client/view/mainview/ViewHelper.h"

namespace qv {

using ui::FILL;

namespace {

ui::Text& addFormatted(ui::Component& parent, const std::string& markup) {
  auto& text = parent.add<ui::Text>({.style = "loginSignLbl", .width = FILL, .present = !markup.empty()});
  text.setHtmlText(markup);
  return text;
}

}  // namespace

DismissableOverlay::DismissableOverlay() : ModalPopup("welcomeScreen") {
  setVisible(false);
  panel().set({.width = 300, .maxWidth = 300, .gap = 12});
  // Only this inner box is limited in height and scrolls, so the checkbox and the button stay in
  // sight below a long message.
  content_ = &panel().add<ui::VBox>({.width = FILL, .maxHeight = 400, .gap = 8});
  enableDragScrolling(*content_);
  showAgain_ = &panel().add<CCheckBox>({.name = "showAgain", .width = FILL}, MessageStore::WS_DONT_SHOW);

  auto& continueBox = panel().add<ui::HBox>({.style = "buttonRow", .width = FILL});
  auto& btnContinue = continueBox.add<Button>(MessageStore::WS_CONTINUE, "continueButton");
  btnContinue.onClick([this] {
    onContinue(showAgain_->selected());
    setVisible(false);
  });
  // Confirming and cancelling both go through Continue, so the checkbox's state is stored either
  // way.
  setDefaultButton(&btnContinue);
  setCancelButton(&btnContinue);
}

WelcomeText WelcomeText::split(std::string_view text) {
  const auto tag = text.find("<img");
  // Without an image tag `tag` is npos, and a search from there finds nothing either, so the one
  // check below covers both cases.
  const auto tagEnd = text.find("/>", tag);
  if (tagEnd == std::string_view::npos) return {};

  const auto rest = text.substr(tagEnd + 2);
  const auto paragraphEnd = rest.find("</p>");
  // The 4 keeps the closing paragraph tag in the middle part. Without such a tag `beside` is 0:
  // the middle part stays empty and all that follows the image goes to `str2`.
  const auto beside = paragraphEnd == std::string_view::npos ? 0 : paragraphEnd + 4;
  return {std::string(text.substr(0, tag)), std::string(rest.substr(0, beside)), std::string(rest.substr(beside))};
}

void WelcomeScreen::canShow() {
  if (QVCookie::getValueFromCookie(QVCookie::SKIP_WELCOME).text() == "true") return;

  const auto& whole = MessageStore::WS_TEXT.get();
  const auto [str1, str_image, str2] = WelcomeText::split(whole);
  // Also true for a text that is nothing but an image tag, which is then shown whole as well.
  if (str1.empty() && str_image.empty() && str2.empty()) {
    addFormatted(content(), whole);
  } else {
    addFormatted(content(), str1);
    auto& row = content().add<ui::HBox>({.width = FILL, .gap = 10, .valign = ui::Align::Center});
    auto& picture = row.add<ui::Image>({.width = 100, .minHeight = 80, .valign = ui::Align::Center});
    // Registered before the load starts, so that an early failure is not missed.
    picture.on(ui::Image::FAILED, [&picture] { picture.setPresent(false); });
    picture.load(ViewHelper::urlFormat("/images/site/w_welcome.gif"));
    addFormatted(row, str_image);
    addFormatted(content(), str2);
  }
  setVisible(true);
}

void WelcomeScreen::onContinue(bool notAgain) {
  QVCookie::setValueToCookie(QVCookie::SKIP_WELCOME, notAgain);
}

void PartnerAlert::createChildren() {
  // setMessage writes to both labels, so they must exist before its first call.
  title_ = &content().add<ui::Text>({.style = "dialogTitle partnerTitle", .width = FILL});
  body_ = &content().add<ui::Text>({.style = "loginSignLbl", .width = FILL});
}

void PartnerAlert::setMessage(const PartnerMessage* message) {
  const Value dismissed = QVCookie::getValueFromCookie(QVCookie::SKIP_PARTNER_MESSAGE);
  if (message && !dismissed.isNone() && dismissed.text() == message->id) return;
  if (!message) QVCookie::setValueToCookie(QVCookie::SKIP_PARTNER_MESSAGE, nullptr);

  // Null turns into an empty message, which clears the texts and the remembered id through the
  // same lines.
  const PartnerMessage shown = message ? *message : PartnerMessage{};
  // The tick is cleared only when the id changes, so an update of the same message keeps it. The
  // exchange also stores the id that onContinue needs.
  if (std::exchange(messageId_, shown.id) != shown.id) showAgain_->setSelected(false);
  title_->setHtmlText(shown.title);
  body_->setHtmlText(shown.body);
  setVisible(message != nullptr);
}

void PartnerAlert::onContinue(bool notAgain) {
  // Continuing without the tick overwrites an id stored earlier, so that message can appear again.
  QVCookie::setValueToCookie(QVCookie::SKIP_PARTNER_MESSAGE, notAgain ? Value(messageId_) : nullptr);
}

}  // namespace qv
