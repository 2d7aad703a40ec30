/*
 * Lays out an account in four cards and refills them whenever another account is given. Each
 * create method adds its components and passes follow() a callback that sets their text and
 * presence; fillData() assigns the observed account, which runs those callbacks. A callback also
 * writes what is missing, as blank or absent, so that nothing of the previous account shows
 * through. The link handlers capture this and read the account when clicked, so they act on the
 * present one.
 */
#include "client/view/lprogram/AccountDetails.h"

#include "client/messages/MessageStore.h"
#include "client/objects/Utils.h"
#include "client/view/custcomps/Button.h"
#include "client/view/custcomps/SmartImage.h"
#include "client/view/lprogram/AccountTexts.h"
#include "client/view/lprogram/ActivityList.h"
#include "client/view/lprogram/LastActivityChart.h"
#include "client/view/mainview/ViewHelper.h"
#include "client/view/offerinfo/TriGraph.h"
#include "core/Strings.h"
#include "ui/Stage.h"

namespace qv {
namespace {

using ui::Align;
using ui::FILL;

/// A value under its caption, in one of the columns of a row.
class Fact : public ui::VBox {
public:
  explicit Fact(const char* caption) {
    set({.width = FILL, .gap = 1});
    add<ui::Label>({.style = "memberLabel"}, caption);
    value_ = &add<ui::Text>();
  }

  // An empty value gives way to whenMissing in the muted style: show("", "unknown") reads as a
  // muted unknown, while show("2004", "unknown") reads 2004 in the memberValue style. With no
  // second argument the text is blank.
  void show(const std::string& value, const std::string& whenMissing = {}) {
    value_->setText(value.empty() ? whenMissing : value);
    value_->setStyleName(value.empty() ? "muted" : "memberValue");
  }

private:
  ui::Text* value_;
};

ui::HBox& addColumns(ui::Box& section) {
  return section.add<ui::HBox>({.style = "factRow", .width = FILL});
}

}  // namespace

void AccountDetails::createChildren() {
  set({.style = "accountDetails", .width = FILL});
  // The return type is written out because a lambda would otherwise return the box by value
  // instead of a reference to the child.
  const auto section = [this]() -> ui::Box& { return add<ui::VBox>({.style = "card", .width = FILL}); };
  createBalance(section());
  createMembership(section());
  createEliteProgress(section());
  createLastActivity(section());
}

void AccountDetails::createBalance(ui::Box& section) {
  auto& title = section.add<ui::Label>({.style = "graphTitle"});
  auto& genGraph = section.add<RedeembleGraph>();
  genGraph.setDoubleStringValue(true);

  auto& footnote = section.add<ui::HBox>({.width = FILL, .align = Align::End});
  auto& standardAwards = footnote.add<ui::HBox>({.style = "standAwardsOut", .gap = 2});
  standardAwards.add<ui::Label>("standard awards");
  standardAwards.add<ui::Label>({.style = "starLabel"}, "*");
  standardAwards.setHitMode(ui::HitMode::Whole);
  // A finger and a key cannot hover.
  standardAwards.onClick([&] { ui::Stage::current().toolTips().pin(standardAwards); });

  auto& expiration = section.add<ui::HBox>({.width = FILL, .align = Align::Center});
  expiration.add<ui::Label>("Expiration Date:  ");
  auto& expDate = expiration.add<ui::Label>({.style = "expirationValue"});

  // The callback outlives this method; what it captures are references to child components, which
  // the section keeps.
  follow([&](const Account& account) {
    const Program program = account.program();
    // The type is asked only of a program that exists; without one the unit is empty.
    const std::string unitString = program ? ViewHelper::getUnitExtFromType(program.type()) : "";
    const bool hasBalance = account.balance().truthy();
    title.setText("Redeemable " + unitString + " - " + balanceText(account));

    std::vector<RedeemablePointObject> tiers;
    for (const auto& milestone : account.milestones()) tiers.emplace_back(milestone.name(), milestone.value());
    genGraph.setPresent(!tiers.empty());  // Without a scale, any balance would look like none.
    // Moved only after the emptiness test above, which would otherwise look at a vector already
    // given away.
    genGraph.setDataProvider(std::move(tiers));
    genGraph.setCorrectMinMaxOrangeValues(hasBalance);
    genGraph.setBaseValue(account.balance().numberOr(0));
    genGraph.unitTxt().setText(toUpper(unitString));

    // The footnote exists for its tooltip, so both depend on the same text: without a description
    // it leaves the section.
    standardAwards.setToolTip(program.milesDescription());
    footnote.setPresent(!program.milesDescription().empty());

    expDate.setText(account.expDate().empty() ? MessageStore::LPV_NOT_PROVIDED.get() : account.expDate());
    // Judged by the account's own date, not by the label, which may hold the not-provided message.
    expiration.setStyleName(Utils::checkDateIsLess6Month(account.expDate()) ? "expiryNearDate" : "expiryFarDate");
  });
}

void AccountDetails::createMembership(ui::Box& section) {
  auto& columns = addColumns(section);
  auto& memberClass = columns.add<Fact>("Member Class:");
  auto& memberNumber = columns.add<Fact>("Member No:");
  createContacts(section);
  createAlliance(section);
  // Until this line runs actions() has nothing to return, so callers must wait for
  // createChildren().
  actions_ = &section.add<ui::HBox>({.style = "accountActions", .width = FILL});

  follow([&](const Account& account) {
    memberClass.show(account.memberClass());
    memberClass.setPresent(!account.memberClass().empty());
    memberNumber.show(memberLine(account));
  });
}

void AccountDetails::createContacts(ui::Box& section) {
  auto& programContacts = addColumns(section);
  auto& websiteColumn = programContacts.add<ui::VBox>({.width = FILL});
  websiteColumn.add<CLinkButton>("Program Website", "flushLink").onClick([this] {
    Utils::navigateToURL(account_->program().website());
  });
  auto& phone = programContacts.add<ui::Label>({.width = FILL});

  follow([&](const Account& account) {
    // Blanks count as missing. With a website of two spaces and a phone of 555, the website column
    // goes but the row stays; with both blank the whole row goes.
    const bool hasWebsite = !trim(account.program().website()).empty();
    const bool hasPhone = !trim(account.program().phone()).empty();
    websiteColumn.setPresent(hasWebsite);
    phone.setText(account.program().phone());
    programContacts.setPresent(hasWebsite || hasPhone);
  });
}

void AccountDetails::createAlliance(ui::Box& section) {
  auto& allncContainer = section.add<ui::HBox>({.style = "allianceRow", .width = FILL});
  auto& logo = allncContainer.add<SmartImage>({.name = "allianceLogo", .width = 20, .height = 20});
  auto& description = allncContainer.add<ui::Text>({.style = "allianceText", .maxWidth = 150});
  auto& name = allncContainer.add<ui::VBox>({.width = FILL}).add<ui::Label>({.style = "allianceText allianceName"});
  const auto openSite = [this] { Utils::navigateToURL(account_->program().alliance().url()); };
  logo.onClick(openSite);
  logo.setFocusable(false);  // The name stands for both.
  name.onClick(openSite);

  follow([&](const Account& account) {
    const Alliance alliance = account.program().alliance();
    // The setters below run even when there is no alliance, so the absent row keeps no logo or
    // name of the last account.
    allncContainer.setPresent(static_cast<bool>(alliance));
    logo.setPath(alliance.logo());
    logo.setAccessibleName(alliance.name());
    description.setText(alliance.description());
    description.setPresent(!alliance.description().empty());
    name.setText(alliance.name());
  });
}

void AccountDetails::createEliteProgress(ui::Box& section) {
  auto& columns = addColumns(section);
  auto& memberSince = columns.add<Fact>("Member Since:");
  auto& lifetimeMiles = columns.add<Fact>("Lifetime miles:");
  auto& rule = section.add<ui::Rule>();
  auto& triGraph = section.add<TriGraph>();
  triGraph.setShowWide(false);
  triGraph.setShowProperties(false);

  follow([&](const Account& account) {
    memberSince.show(account.memberSince(), MessageStore::LPV_MEMBER_SINCE_NOT_PROVIDED);
    lifetimeMiles.show(account.lifetimeMiles(), MessageStore::LPV_LIFETIME_MILES_NOT_PROVIDED);
    triGraph.setData(account.record);
    // Counted after setData(), so the number is that of the new account. With no values the graph
    // and the rule above it go together.
    triGraph.setPresent(triGraph.valuesCount() > 0);
    rule.setPresent(triGraph.valuesCount() > 0);
  });
}

void AccountDetails::createLastActivity(ui::Box& section) {
  section.add<ui::Label>({.style = "graphTitle"}, MessageStore::LPV_LINECHART_TITLE);
  auto& lastActivityChart = section.add<LastActivityChart>();
  auto& activities = section.add<ActivityList>();

  follow([&](const Account& account) {
    // The time is read once for each account given, so the chart does not move on by itself as
    // time passes.
    lastActivityChart.setPoints(walkBalance(account, Platform::current().clock.now()));
    activities.show(account);
  });
}

}  // namespace qv
