#include "client/view/profile/ProfileView.h"

#include "client/controller/Popups.h"
#include "client/messages/MessageStore.h"
#include "client/view/custcomps/ExpandableItemsVBox.h"
#include "client/view/profile/RemoveConfirmation.h"
#include "client/view/support/ChangePasswordRenderer.h"
#include "client/view/support/ChangeProfileRenderer.h"

namespace qv {

using namespace MessageStore;
using ui::FILL;

namespace {

/// An item that opens just as far as its body needs.
class FormSection : public ItemExpandable {
public:
  explicit FormSection(const ui::TextSource& caption) {
    keep(caption.bind([this](const std::string& text) { itemLabel = text; }));
  }

  ui::Box& body() { return itemExpandedBtm_; }

  void setState(int state) override {
    if (state == STATE_EXPANDED) setExpandedAreaHeight(fittingAreaHeight());
    ItemExpandable::setState(state);
  }
};

}  // namespace

ProfileView::ProfileView() : WorkArea(PV_HEADER1, PV_HEADER2) {}

void ProfileView::createChildren() {
  setBottomStyle("screenBody");
  auto& mainArea = bottomItems().add<ExpandableItemsVBox>({.style = "card sectionCard", .width = FILL});
  auto& profileSection = mainArea.add<FormSection>(PV_CHANGE_PROFILE);
  auto& passwordSection = mainArea.add<FormSection>(PV_CHANGE_PWD);
  auto& profileForm = profileSection.body().add<ChangeProfileRenderer>();
  auto& passwordForm = passwordSection.body().add<ChangePasswordRenderer>();
  changeProfile_ = &profileSection;
  changePassword_ = &passwordSection;

  auto& removal = bottomItems().add<ui::VBox>({.style = "card", .width = FILL, .align = ui::Align::End});
  removal.add<ui::Text>({.style = "loginSignTextArea", .width = FILL}, PV_REMOVE_ACCT_COMMENT);
  removal.add<Button>({.height = 25}, PV_REMOVE_ACCT, "buttonRed").onClick([this] { openRemoveWindow(); });

  on(ui::UiEvent::SHOW, [] { QuorvaneEvent(QuorvaneEvent::GET_PROFILE).dispatch(); });
  on(ui::UiEvent::HIDE, [this, &profileForm, &passwordForm] {
    profileForm.clearForm();
    passwordForm.clearForm();
    closeRemoveWindow();
    setState(STATE_COLLAPSED);
  });
}

int ProfileView::state() const {
  if (changeProfile_->state() == ItemExpandable::STATE_EXPANDED) return STATE_PROFILE;
  return changePassword_->state() == ItemExpandable::STATE_EXPANDED ? STATE_PASSWORD : STATE_COLLAPSED;
}

void ProfileView::setState(int state) {
  // The list closes the other section by itself, and has this one wait for that.
  if (state == STATE_PROFILE) return changeProfile_->expand();
  if (state == STATE_PASSWORD) return changePassword_->expand();
  changeProfile_->collapse();
  changePassword_->collapse();
}

void ProfileView::openRemoveWindow() {
  // One removal at a time: a second would drop the answer of the first, and with it the signing out.
  if (removeProfileWindow_ || removal_.isPending()) return;
  auto dialog = ui::make<RemoveConfirmation>(removal_);
  for (const auto end : {RemoveConfirmation::COMPLETE, RemoveConfirmation::CANCEL}) {
    dialog->on(end, [this] { closeRemoveWindow(); });
  }
  removeProfileWindow_ = showPopup(std::move(dialog));
}

void ProfileView::closeRemoveWindow() {
  if (const auto dialog = std::exchange(removeProfileWindow_, nullptr)) dialog->close();
}

}  // namespace qv
