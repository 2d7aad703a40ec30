/*
 * Runs the form for adding an account, from the choice of a program to the confirming request.
 * Each showing fills the chooser at once from the model's lists and also asks for them anew; the
 * answer refills it and restores a choice made meanwhile, if it is still listed. Choosing a
 * program refits the inherited fields through resetFields, and confirm hands the chosen id to
 * submit.
 */
#include "client/view/lprogram/AddProgramView.h"

#include <algorithm>

#include "client/messages/MessageStore.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/objects/Account.h"
#include "client/objects/Utils.h"
#include "client/view/custcomps/Button.h"
#include "client/view/custcomps/ComboBox.h"
#include "client/view/lprogram/LProgramEvent.h"
#include "client/view/mainview/ViewHelper.h"

namespace qv {

using namespace MessageStore;

AddProgramView::AddProgramView()
    : AccountForm({.header1 = APV_HEADER1,
                   .header2 = APV_HEADER2,
                   .comment = APV_ADD_PROGRAM_COMMENT,
                   .program = APV_SELECT_PROGRAM,
                   .account = APV_ACCT,
                   .password = APV_PWD,
                   .additional = APV_ADDTNL,
                   .emptyAccount = APV_EMPTY_ACCT,
                   .emptyPassword = APV_EMPTY_PWD,
                   .confirm = APV_ADD},
                  ui::make<ComboBox>(APV_PROGRAMS_LIST)),
      txtProgramName_(static_cast<ComboBox&>(*programControl_)),
      lnkProgramUrl_(links_->add<CLinkButton>({.name = "lnkProgramUrl"}, "The program's sign-in page", "flushLink")) {
  txtProgramName_.parent()->addChild(ui::make<ui::Image>({.style = "mandatoryImage"}), 1);
  txtProgramName_.setAccessibleName(APV_SELECT_PROGRAM);
  programField_->required(APV_EMPTY_PROGRAM);
  txtProgramName_.on(ui::UiEvent::CHANGE, [this] { onProgramChosen(); });
  lnkProgramUrl_.onClick([this] { Utils::navigateToURL(ViewHelper::urlFormat(chosen().loginPage)); });
  on(ui::UiEvent::SHOW, [this] { onShow(); });
  // Without this, a late answer would refill the chooser of a hidden form.
  on(ui::UiEvent::HIDE, [this] { availablePrograms_.cancel(); });
}

void AddProgramView::onShow() {
  fillChooser();
  // Nothing is chosen yet, so there is no sign-in page to open; onProgramChosen turns the link on.
  lnkProgramUrl_.setEnabled(false);
  // A preselection serves one showing, even one that ends before the programs arrive.
  auto& preselection = QuorvaneModelLocator::getInstance().lAvailSelectedProgramId;
  availablePrograms_.send(QuorvaneEvent::GET_AVAIL_LPS,
                          [this, id = preselection.get()](const RequestResult&) { onProgramsArrived(id); });
  // The handler above holds its own copy of the id, so clearing the model here does not lose it.
  preselection = "";
}

void AddProgramView::fillChooser() {
  const auto& model = QuorvaneModelLocator::getInstance();
  std::vector<std::string> names;
  choices_.clear();
  // The model's lists are parallel: the ids set the count, and every other list needs an entry for
  // each id. Names and choices_ grow together, so an index in the chooser is also an index into
  // choices_.
  for (std::size_t i = 0; i < model.lAvailProgramsIds->size(); ++i) {
    names.push_back(model.lAvailProgramsNames->at(i).text());
    choices_.push_back({.id = model.lAvailProgramsIds->at(i),
                        .extraFields = model.lAvailProgramAddits->at(i),
                        .loginPage = model.lAvailProgramsUrls->at(i).text(),
                        .tags = model.lAvailProgramsTags->at(i).text(),
                        .isOutOfOrder = looselyEqual(model.lAvailProgramsOOOs->at(i), 1)});
  }
  txtProgramName_.setItems(std::move(names));
  txtProgramName_.setSelectedIndex(-1);
}

void AddProgramView::onProgramsArrived(const std::string& preselectedId) {
  // The user may have chosen from the earlier list meanwhile, and begun to type.
  const Value ownChoice = chosen().id;
  // The user's own choice wins over the preselection. It is kept as an id because refilling clears
  // the selection and may move the program, say from index 3 to 4.
  const Value wanted = ownChoice.isNone() && !preselectedId.empty() ? Value(preselectedId) : ownChoice;
  fillChooser();
  if (wanted.isNone()) return;

  const auto found =
      std::find_if(choices_.begin(), choices_.end(), [&](const Choice& each) { return looselyEqual(each.id, wanted); });
  if (found != choices_.end()) txtProgramName_.setSelectedIndex(static_cast<int>(found - choices_.begin()));
  // A restored choice equals ownChoice, so the form is not reset and what the user typed survives.
  // A preselection that was found, or a choice gone from the new list, differs and refits the
  // form.
  if (!looselyEqual(chosen().id, ownChoice)) onProgramChosen();
}

void AddProgramView::onProgramChosen() {
  const Choice program = chosen();
  resetFields(program.tags, program.extraFields);
  lnkProgramUrl_.setEnabled(!program.id.isNone());
  if (program.isOutOfOrder) showAlert("Warning", APV_OOO_ERROR);
}

AddProgramView::Choice AddProgramView::chosen() const {
  const int index = txtProgramName_.selectedIndex();
  // The default Choice has no id, tags or extra fields, so onProgramChosen can use it unchecked to
  // empty the form and disable the link.
  return index < 0 ? Choice() : choices_[index];
}

void AddProgramView::confirm() {
  submit(QuorvaneEvent::ADD_LOYALTY_PROGRAM, chosen().id.numberOr(0), [this](const Value& added) {
    QuorvaneEvent(QuorvaneEvent::GET_AVAIL_LPS).dispatch();
    dispatchEvent(LProgramEvent(LProgramEvent::PROGRAM_ADDED, Account{added}.recID()));
  });
}

std::string AddProgramView::privacyUrl() const {
  return ViewHelper::urlFormat(APV_TRUST_PRIVACY_URL.get());
}

void AddProgramView::onUnknownFieldRefused() {
  showAlert(APV_LP_ADD_ERR_TITLE, APV_LP_ADD_ERROR);
}

}  // namespace qv
