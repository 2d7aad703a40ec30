/*
 * Fills the bodies of the sections that show text, from the message store or from the model. A
 * fetched text takes two separate paths: the request goes out as an event, while the text area is
 * tied to the model's string and changes with it. FetchedText never sees the text itself; it only
 * notes whether an answer succeeded.
 */
#include "client/view/support/TextRenderers.h"

#include "client/controller/QuorvaneEventDispatcher.h"
#include "client/messages/MessageStore.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/view/custcomps/DynamicTextArea.h"
#include "client/view/iscroller/IPhoneScrollerManager.h"
#include "ui/Image.h"

namespace qv {

using ui::FILL;

// Listens for every answer of this type, including one that another object asked for. With `|=`, a
// later failure does not undo an earlier success.
FetchedText::FetchedText(const RequestType& type)
    : type_(type),
      listener_(QuorvaneEventDispatcher::getInstance().addEventListener(
          type.result, [this](QuorvaneEvent& event) { filled_ |= event.result().isSuccessfull; })) {}

void FetchedText::request() const {
  // A failed answer leaves `filled_` false, so the next call asks again. So does a call made while
  // an answer is still due.
  if (!filled_) QuorvaneEvent(type_).dispatch();
}

TextRenderer::TextRenderer() {
  setStyleName("sectionBody textSection");
  enableDragScrolling(*this);
}

void TextRenderer::addHtmlText(const ui::TextSource& markup) {
  add<DynamicTextArea>({.style = "loginSignTextArea"}, markup);
}

void HelpRenderer::createChildren() {
  add<ui::Text>({.style = "loginSignTextArea", .width = FILL}, MessageStore::HELP_TEXT);
  auto& pictures = add<ui::HBox>({.style = "helpPictures", .width = FILL});
  pictures.add<ui::Image>(GraphicData::SupportHelp1Image);
  pictures.add<ui::Image>(GraphicData::SupportHelp2Image);
}

void CertRenderer::createChildren() {
  addHtmlText(QuorvaneModelLocator::getInstance().certString);
}

void TermsRenderer::createChildren() {
  addHtmlText(QuorvaneModelLocator::getInstance().termsOfUseString);
}

void ContactsRenderer::createChildren() {
  addHtmlText(MessageStore::HV_CONTACTS_DATA);
}

}  // namespace qv
