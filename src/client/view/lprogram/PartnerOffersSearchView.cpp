/*
 * Shows a finished search: a line naming its ends, then its offers by category.
 */
#include "client/view/lprogram/PartnerOffersSearchView.h"

#include "client/view/offerinfo/OffersListOpt.h"

namespace qv {

PartnerOffersSearchView::PartnerOffersSearchView()
    : searchResult_(headerContainer_.add<ui::Label>({.style = "heading searchResult", .width = ui::FILL})) {
  createExpandableItems<ItemExpandableBest, OffersListOptSearch>();
}

void PartnerOffersSearchView::setDataProvider(Value record) {
  dataProvider_ = std::move(record);
  const OfferSearch search{dataProvider_};
  std::string line = "Search result: ";
  // An empty end is left out: with only "Oslo" as the target the line reads "Search result: to
  // Oslo".
  if (!search.fromValue().empty()) line += "from " + search.fromValue() + " ";
  if (!search.toValue().empty()) line += "to " + search.toValue();
  searchResult_.setText(line);

  fillView(search.offers());
  // The flag is used up by the first result even if that has no offers, and hiding does not
  // restore it.
  if (std::exchange(opensFirstCategory_, false)) expandCategory();
}

void PartnerOffersSearchView::setViewDefaults() {
  PartnerOffersBase::setViewDefaults();
  searchResult_.setText("");
}

}  // namespace qv
