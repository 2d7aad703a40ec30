/*
 * Adds a teaser to the expanded and collapsed states of an expandable item. When creation
 * completes, the body is opened to a limited height, disabled, and covered with a picture that
 * takes the press. Leaving the teaser removes the picture, enables the body, starts passing on its
 * events and lets its size set the height. The other methods tell a teaser by preOpenedImage_
 * being set, so that pointer has to change together with the picture.
 */
#include "client/view/calculator/ItemExpandableCalculator.h"

#include "client/view/calculator/CalculatorEvents.h"
#include "client/view/calculator/ExpandedRenderers.h"
#include "client/view/calculator/HeaderRenderers.h"

namespace qv {
namespace {

constexpr double TEASER_HEIGHT = 170;
constexpr double EXPAND_DELAY = 300;

/// Fades the body out towards an arrow, over its whole area.
class PreOpenedImage : public ui::Component {
public:
  PreOpenedImage() {
    setButtonMode(true);
    setAccessibleName("Show all");
    // The picture may arrive or change after this component is made. Until there is one, draw adds
    // nothing.
    keep(QuorvaneModelLocator::PreOpenedImage.watch([this](const PictureRef&) { invalidateDisplayList(); }));
  }

protected:
  void draw(Drawing& drawing) override {
    if (const PictureRef& picture = QuorvaneModelLocator::PreOpenedImage) {
      drawing.emplace_back(PictureShape{.rect = {0, 0, bounds().width, bounds().height}, .picture = picture});
    }
  }
};

}  // namespace

ItemExpandableCalculator::ItemExpandableCalculator()
    : isHotel_(QuorvaneModelLocator::getInstance().calculatorMode.get() == ConfigConstants::HOTELS_MODE) {
  // The mode is read once and kept, so the body and the headers made later stay of the same kind
  // even if the model's mode changes.
  setExpandedRenderer(isHotel_ ? rendererClass<HotelExpandedRenderer>()
                               : rendererClass<CalculatorItemExpandedRenderer>());
  setAnimateAlphaOnTransition(false);
  expandDelay_ = EXPAND_DELAY;
  itemExpanded_.setBottomStyleName("resultItemBody");
  lowerEdge_.setVisible(false);  // It would stick out of the body's round corners.
  // The list scrolls, never the body.
  disableItemExpandedScroll();
  itemExpandedBtm_.setScrolling(ui::Scrolling::ByCode);
  itemExpandedBtm_.setStyle("opacity", 1);  // A teaser is disabled, and is meant to be read all the same.
}

void ItemExpandableCalculator::onCreationComplete() {
  DataItemExpandable::onCreationComplete();
  setState(STATE_PREOPENED);
}

void ItemExpandableCalculator::setDataProvider(ResultItemData data) {
  DataItemExpandable::setDataProvider(std::move(data));
  initializeView();
}

void ItemExpandableCalculator::initializeView() {
  if (!dataProvider().all) {
    itemCollapsed_.dropItems();
    itemExpanded_.dropTopItems();
    return setHeaderToolTip({});
  }
  // A factory, because the collapsed and the expanded area each take ownership of a header of
  // their own.
  const auto header = [this]() -> std::unique_ptr<HeaderRenderer> {
    if (isHotel_) return ui::make<HotelHeaderRenderer>(dataProvider());
    return ui::make<AirlineHeaderRenderer>(dataProvider());
  };
  setHeaderToolTip(setCollapsedHeaderChildren(header()).toolTip());
  setExpandedHeaderChildren(header());
}

SelectedOffer ItemExpandableCalculator::getSelectedLPOffer() const {
  return rendererInstance() ? rendererInstance()->getSelectedLPOffer() : SelectedOffer();
}

// States

void ItemExpandableCalculator::setState(int state) {
  if (state == this->state()) return;
  // The picture goes before the height is set, since followRenderer does nothing while it is
  // there. The base changes state last, and so already has the full height to open to.
  state == STATE_PREOPENED ? makePreopenedState() : removePreopened();
  followRenderer();
  DataItemExpandable::setState(state);
}

void ItemExpandableCalculator::setExpandedState() {
  if (!preOpenedImage_) expand();
}

void ItemExpandableCalculator::setCollapsedState() {
  // A teaser counts as not yet opened, so a request to collapse it opens it instead, just as a
  // press on the picture does.
  preOpenedImage_ ? onPreOpenedMouseDown() : collapse();
}

void ItemExpandableCalculator::makePreopenedState() {
  // Otherwise the next removePreopened would add a second set of listeners, and each event would
  // be passed on twice.
  rendererListeners_.clear();
  disableItemExpanded();
  setExpandedAreaHeight(TEASER_HEIGHT);
  // Calls the base directly. The override would go through followRenderer, which would replace the
  // teaser height with the full one because the picture is not there yet.
  DataItemExpandable::setState(STATE_EXPANDED);

  preOpenedImage_ =
      &itemExpandedBtnContainer_.add<PreOpenedImage>({.name = "preOpenedImage", .width = ui::FILL, .height = ui::FILL});
  preOpenedImage_->on(ui::PointerEvent::DOWN, [this] { onPreOpenedMouseDown(); });
  preOpenedImage_->on(ui::PointerEvent::CLICK, [this] {
    itemExpanded_.topItems().setFocus();  // Only a key gets here, and the keyboard keeps its place.
    onPreOpenedMouseDown();
  });
}

void ItemExpandableCalculator::removePreopened() {
  if (!preOpenedImage_) return;
  // The member is cleared before the child is removed, so no code can reach the old picture
  // through it from then on.
  itemExpandedBtnContainer_.removeChild(*std::exchange(preOpenedImage_, nullptr));
  itemExpandedBtm_.setEnabled(true);

  auto* renderer = rendererComponent();
  if (!renderer) return;
  const auto passOn = [&](auto type) {
    rendererListeners_.push_back(renderer->addEventListener(type, [this](Event& event) { dispatchEvent(event); }));
  };
  passOn(ProgramChangedEvent::PROGRAM_CHANGED);
  passOn(ShowLoginFormEvent::SHOW_LOGIN_FORM);
  passOn(AddProgramEvent::ADD_PROGRAM);
  rendererListeners_.push_back(renderer->addEventListener(ui::UiEvent::RESIZE, [this] { followRenderer(); }));
}

void ItemExpandableCalculator::onPreOpenedMouseDown() {
  expand();
  raise(CalculatorItemEvent::ITEM_PREOPENED_CLICK);
}

void ItemExpandableCalculator::followRenderer() {
  if (!preOpenedImage_) setExpandedAreaHeight(fittingAreaHeight());
}

}  // namespace qv
