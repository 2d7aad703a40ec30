/*
 * Fills the cards of limited-time bonuses, for a category's list and for search results, and turns
 * their clicks into events. A new row is stored first, then the virtual readRecord shows the
 * partner and takes the identifier and the amount, and only then are the award, the dates and the
 * radio button brought up to date. Selections travel the other way, as a record of the bonus with
 * a pointer to the card's radio button. The model keeps one current button for each category, so a
 * card that is reused for another bonus also has to correct that shared entry.
 */
#include "client/view/offerinfo/OfferRenderer.h"

#include "client/controller/QuorvaneEvent.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/objects/Utils.h"
#include "client/properties/Properties.h"
#include "client/view/custcomps/ButtonMultiLine.h"
#include "core/Strings.h"

namespace qv {
namespace {

using ui::FILL;

// Goes to both the partner's and the award's column, so what stands to the right of them starts at
// the same place in both lines.
constexpr double SEARCH_COLUMN_WIDTH = 36;

// One date alone stands without the separator. With neither, the result is empty and fill() takes
// the line off the card.
std::string limitsOf(const BonusOffer& offer) {
  std::vector<std::string> limits;
  if (!offer.bookingTill().empty()) limits.push_back("Book by " + offer.bookingTill());
  if (!offer.travelTill().empty()) limits.push_back("Travel by " + offer.travelTill());
  return join(limits, " · ");
}

/// Empty for a type outside the four categories.
std::string_view actionWordOf(std::string_view type) {
  if (type == ConfigConstants::OFFER_TYPE_AIRLINE) return "FLY";
  if (type == ConfigConstants::OFFER_TYPE_HOTEL) return "STAY";
  if (type == ConfigConstants::OFFER_TYPE_CAR_RENTAL) return "RENT";
  if (type == ConfigConstants::OFFER_TYPE_CREDIT_CARD) return "CREDIT";
  return {};
}

}  // namespace

OfferRenderer::OfferRenderer() : OfferRenderer(Properties::imgLPLogoWidth) {}

// Children are added in the order in which the header declares the members: the award line, the
// dates, then the radio button. awardNumber_ and award_ go into textAward_, so it has to stay
// declared before them.
OfferRenderer::OfferRenderer(double columnWidth)
    : OfferRow(columnWidth),
      textAward_(details_.add<ui::HBox>({.style = "bestOfferLine", .width = FILL})),
      awardNumber_(textAward_.add<ui::Label>({.style = "countShortItemLabel"})),
      award_(textAward_.add<ui::Label>({.style = "bestOfferWord", .width = FILL})),
      textBook_(details_.add<ui::Text>({.style = "offerAwardDateText", .width = FILL})),
      rButton_(details_.add<CRadioButton>({.width = FILL}, "add to my miles summary", "addMilesRadioButton")) {
  partnerLine_.add<ButtonMultiLine>({.width = 58, .height = 32}, "Get this bonus!!!", "buttonGreenMultiline")
      .onClick([this] { onGetBonusClick(); });
  rButton_.setIsUncheckable(true);
  rButton_.on(CRadioButtonEvent::SELECT, [this] { onSelectionChange(true); });
  rButton_.on(CRadioButtonEvent::UNSELECT, [this] { onSelectionChange(false); });
}

void OfferRenderer::setData(BonusRow row) {
  row_ = std::move(row);
  // Has to come before the fills: it sets amount_, which still belongs to the previous bonus until
  // then.
  readRecord(row_);
  fill(awardNumber_, Utils::formatString(amount_.text()));
  fill(award_, row_.data.award());
  fill(textBook_, limitsOf(row_.data));
  restoreSelection();
}

void OfferRenderer::readRecord(const BonusRow& row) {
  showPartner(row.data, row.data.image());
  id_ = row.data.id();
  amount_ = row.data.amount();
}

// Works on the button and on the model's entry for it. A preselected row enters its button under
// its own category; under the other categories, or when it is not preselected, it withdraws the
// button if a previous bonus left it there. A hotel row that is reused for a selected airline
// bonus thus moves its button from the hotel entry to the airline one.
void OfferRenderer::restoreSelection() {
  auto& model = QuorvaneModelLocator::getInstance();
  // A position says nothing in a list other than the calculator's.
  const bool isPreselected = row_.isInteractive && model.isBonusSelected(row_.offerType, row_.index);
  rButton_.setPresent(row_.isInteractive);
  rButton_.setSelected(isPreselected);
  rButton_.setGroup(row_.bonusGroup);
  for (const auto type : OFFER_CATEGORIES) {
    auto& current = *model.currentRB(type);
    if (isPreselected && type == row_.offerType) {
      current.set(&rButton_);
    } else if (current.get() == BonusRadio(&rButton_)) {
      current.set({});  // Or the next selection in that category would clear what the row shows now.
    }
  }
}

void OfferRenderer::onGetBonusClick() {
  QuorvaneModelLocator::getInstance().trackPage("/Button - Get This Bonus ");
  QuorvaneEvent(QuorvaneEvent::REGISTER_BONUS, Value::record({{"bonusId", bonusId()}})).dispatch();
  Utils::navigateToURL(row_.data.url());
}

// Identifies the bonus by category and index, the same pair that restoreSelection() asks the model
// about. The pointer to the button stays valid only as long as this row does, and the button may
// show another bonus later.
void OfferRenderer::onSelectionChange(bool selected) {
  const Value& partnerId = row_.data.partnerId();
  // The amount is a display text: "12,500" loses its comma and is sent as 12500, and a text that
  // is not a number counts as 0.
  const BonusRecord bonus{.id = bonusId(),
                          .type = row_.offerType,
                          .award = row_.data.award(),
                          .index = row_.index,
                          .partnerId = partnerId.isNone() ? Value(nullptr) : partnerId,
                          .rb = &rButton_,
                          .value = Value(replaceAll(amount_.text(), ",", "")).numberOr(0)};
  QuorvaneEvent(selected ? QuorvaneEvent::BONUS_SELECTED : QuorvaneEvent::BONUS_UNSELECTED, bonus).dispatch();
}

// The base has already filled the columns, so index 0 puts the action word above the partner's
// logo, "EARN" above the program's logo, and the program's name above the award line.
OfferSearchRenderer::OfferSearchRenderer()
    : OfferRenderer(SEARCH_COLUMN_WIDTH),
      actionText_(partnerColumn_.addChild(ui::make<ui::Label>({.style = "offerSearchLabel"}), 0)),
      lpLogo_(
          awardColumn_.add<SmartImage>({.width = Properties::imgLPLogoWidth, .height = Properties::imgLPLogoHeight})),
      lpName_(details_.addChild(ui::make<ui::Label>({.style = "heading", .width = FILL}), 0)) {
  awardColumn_.addChild(ui::make<ui::Label>({.style = "offerSearchLabel"}, "EARN"), 0);
  actionText_.setTruncateToFit(false);
  // Appends to the base's style names, since setting the new one alone would drop "card
  // offerCard".
  setStyleName(styleName() + " offerSearchCard");
}

// Replaces the base's version without calling it, so it has to set id_ and amount_ itself; the
// button's events and the award number depend on them. It reads the same record through
// FoundOffer, while setData() still takes the award and the dates from the BonusOffer.
void OfferSearchRenderer::readRecord(const BonusRow& row) {
  const FoundOffer offer{row.data.record};
  // A reused row keeps its word for a type that has none.
  if (const auto word = actionWordOf(row.offerType); !word.empty()) actionText_.setText(word);
  showPartner(offer, offer.image());
  lpLogo_.setPath(offer.programLogo());
  fill(lpName_, offer.programName());
  id_ = offer.id();
  amount_ = offer.amount();
}

}  // namespace qv
