#pragma once

#include "client/objects/Offers.h"
#include "client/view/custcomps/SmartImage.h"
#include "ui/Box.h"
#include "ui/Label.h"

namespace qv {

/// The card of one offer: the partner's logo, name and text, over what the offer earns.
class OfferRow : public ui::VBox {
protected:
  explicit OfferRow(double columnWidth);

  void showPartner(const Offer& offer, std::string_view logo);
  /// Shows the text, or gives up the label's room when there is none.
  static void fill(ui::Label& label, const std::string& text);

  ui::HBox& partnerLine_;    ///< What is added to it stands at the right of the name.
  ui::VBox& partnerColumn_;  ///< Holds the logo.
  ui::HBox& awardLine_;
  ui::VBox& awardColumn_;  ///< Below the logo; empty.
  ui::VBox& details_;      ///< Below the name; empty.

private:
  SmartImage& programLogo_;
  ui::VBox& texts_;
  ui::Label& textName_;
  ui::Text& textDescription_;
};

/// A partner's standing offer.
class OfferRegularRenderer : public OfferRow {
public:
  OfferRegularRenderer();

  void setData(const Offer& offer);

private:
  ui::Text& textAward_;
};

}  // namespace qv
