/*
 * Builds the two-line frame that the offer cards share and fills the partner's half of it. Derived
 * cards add their own labels to the lines and columns after this constructor has run, then call
 * showPartner() and fill() for each offer they are given.
 */
#include "client/view/offerinfo/OfferRow.h"

#include "client/properties/Properties.h"

namespace qv {

using ui::FILL;

// Each container is created before what goes into it, in the header's order of declaration;
// reordering the members there would break this.
OfferRow::OfferRow(double columnWidth)
    : partnerLine_(add<ui::HBox>({.style = "offerLine", .width = FILL})),
      partnerColumn_(partnerLine_.add<ui::VBox>({.style = "offerColumn", .width = columnWidth})),
      awardLine_(add<ui::HBox>({.style = "offerLine", .width = FILL})),
      awardColumn_(awardLine_.add<ui::VBox>({.style = "offerColumn", .width = columnWidth})),
      details_(awardLine_.add<ui::VBox>({.width = FILL, .gap = 1})),
      programLogo_(
          partnerColumn_.add<SmartImage>({.width = Properties::imgLPLogoWidth, .height = Properties::imgLPLogoHeight})),
      texts_(partnerLine_.add<ui::VBox>({.width = FILL, .gap = 1})),
      textName_(texts_.add<ui::Label>({.style = "heading", .width = FILL})),
      textDescription_(texts_.add<ui::Text>({.style = "offerDescriptionText", .width = FILL})) {
  set({.style = "card offerCard", .width = FILL});
}

void OfferRow::showPartner(const Offer& offer, std::string_view logo) {
  programLogo_.setPath(logo);
  fill(textName_, offer.name());
  fill(textDescription_, offer.description());
}

// Sets the presence both ways, so a label hidden for one offer comes back when the card is reused
// for an offer that has the text.
void OfferRow::fill(ui::Label& label, const std::string& text) {
  label.setText(text);
  label.setPresent(!text.empty());
}

OfferRegularRenderer::OfferRegularRenderer()
    : OfferRow(Properties::imgLPLogoWidth), textAward_(details_.add<ui::Text>({.style = "tripText", .width = FILL})) {}

void OfferRegularRenderer::setData(const Offer& offer) {
  showPartner(offer, offer.image());
  fill(textAward_, offer.award());
}

}  // namespace qv
