/*
 * Turns the offers of one category into a flat list of rows and shows each through a reusable
 * view. setDataProvider() keeps the data, renderData() builds the entries from it, and the list
 * then asks for them by index. The search's list differs only in the factory that makes its bonus
 * cards.
 */
#include "client/view/offerinfo/OffersListOpt.h"

#include "client/messages/MessageStore.h"
#include "client/view/iscroller/TouchListScrollerManager.h"

namespace qv {
namespace {

constexpr char generalCategoryPrefix[] = "Limited Time ";

/// The band over the bonuses, or over the regular offers.
class OfferCategory : public ui::Label {
public:
  OfferCategory() { set({.style = "windowSecondBackGround offerCategoryText", .width = ui::FILL}); }
};

/// Keeps a view ready for each kind of row, and shows the one that fits.
class OffersListOptRenderer : public ui::VBox {
public:
  // Takes the bonus card ready made, so that the same row view serves both the ordinary list and
  // the search's.
  explicit OffersListOptRenderer(std::unique_ptr<OfferRenderer> bonusView)
      : categoryView_(add<OfferCategory>()),
        regularView_(add<OfferRegularRenderer>()),
        bonusInstance_(addChild(std::move(bonusView))) {
    setStyleName("offersListRow");
  }

  // A row holds exactly one alternative, so one of the three pointers is set. Only that view gets
  // new content, but the presence of all three is set, because the view may have shown another
  // kind of row before.
  void setData(const OffersListOpt::Row& row) {
    const auto* heading = std::get_if<std::string>(&row);
    const auto* regular = std::get_if<Offer>(&row);
    const auto* bonus = std::get_if<BonusRow>(&row);
    if (heading) categoryView_.setText(*heading);
    if (regular) regularView_.setData(*regular);
    if (bonus) bonusInstance_.setData(*bonus);
    categoryView_.setPresent(heading);
    regularView_.setPresent(regular);
    bonusInstance_.setPresent(bonus);
  }

private:
  OfferCategory& categoryView_;
  OfferRegularRenderer& regularView_;
  OfferRenderer& bonusInstance_;
};

}  // namespace

OffersListOpt::OffersListOpt() : OffersListOpt([] { return ui::make<OfferRenderer>(); }) {}

OffersListOpt::OffersListOpt(std::function<std::unique_ptr<OfferRenderer>()> bonusRenderer) {
  set({.style = "offersList", .width = ui::FILL, .height = ui::FILL});
  setFocusable(true);  // Regular offers have nothing that takes the focus, and the keys must reach them too.
  enableDragScrolling(*this);
  // The first function makes a view, the second fills it from entries_ at the time of the call.
  // The row count must therefore never exceed the size of entries_.
  setRenderer([bonusRenderer = std::move(bonusRenderer)] { return ui::make<OffersListOptRenderer>(bonusRenderer()); },
              [this](OffersListOptRenderer& view, std::size_t index) { view.setData(entries_[index]); });
}

void OffersListOpt::setDataProvider(std::optional<OfferData> data) {
  data_ = std::move(data);
  if (data_) renderData();
}

void OffersListOpt::renderData() {
  const CategoryOffers offers{data_->data};
  const std::string subject = " " + data_->type + " " + MessageStore::OFL_OFFERS.get();
  entries_.clear();
  if (const auto bonuses = offers.bonuses(); !bonuses.empty()) {
    entries_.emplace_back(generalCategoryPrefix + MessageStore::OFL_BONUS.get() + subject);
    // Counts bonuses, not rows: the heading is entry 0, so the first bonus is entry 1 but has
    // index 0. The model's selection is looked up by this index.
    int index = 0;
    for (const auto& bonus : bonuses) {
      // Every bonus row points to the list's own group, so the rows must not outlive the list.
      entries_.emplace_back(BonusRow{bonus, data_->type, index++, &bonusesGroup_, data_->isBonusInteractive});
    }
  }
  if (const auto regular = offers.regular(); !regular.empty()) {
    entries_.emplace_back(MessageStore::OFL_REGULAR.get() + subject);
    entries_.insert(entries_.end(), regular.begin(), regular.end());
  }
  // Comes after the entries are complete, since the views read them by index. Without any offers
  // the count is 0 and no heading remains.
  setRowCount(static_cast<int>(entries_.size()));
  setVerticalScrollPosition(0);
}

OffersListOptSearch::OffersListOptSearch() : OffersListOpt([] { return ui::make<OfferSearchRenderer>(); }) {}

}  // namespace qv
