/*
 * Fills a work area with three sections of text, a contact bar and a line of small print. The
 * texts come from the model; showing the screen requests the privacy statement and the help, and
 * hiding it folds the sections up.
 */
#include "client/view/help/HelpView.h"

#include "client/messages/MessageStore.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/view/support/SupportLinks.h"

namespace qv {

using namespace MessageStore;

HelpView::HelpView() : WorkArea(HV_HELP_CONTACT_HEADER) {}

void HelpView::createChildren() {
  auto& model = QuorvaneModelLocator::getInstance();
  setBottomStyle("screenBody");
  // The callback goes through mainArea_, which is null until add has returned.
  mainArea_ = &bottomItems().add<SectionStack>([this](int state) { setState(state); });
  mainArea_->addSection<TextRenderer>(STATE_HELP, HV_HELP).addHtmlText(model.helpString);
  mainArea_->addSection<TextRenderer>(STATE_TERMS, HV_TERMS_OF_USE).addHtmlText(model.termsOfUseString);
  mainArea_->addSection<TextRenderer>(STATE_CERTIFICATION, HV_CERTIFICATION).addHtmlText(model.certString);
  bottomItems().add<ContactBar>();
  bottomItems().add<ui::Label>({.style = "small muted", .width = ui::FILL}, HV_PATENTS_PEND);

  on(ui::UiEvent::SHOW, [this] {
    privacy_.request();
    help_.request();
  });
  on(ui::UiEvent::HIDE, [this] { setState(STATE_COLLAPSED); });
}

}  // namespace qv
