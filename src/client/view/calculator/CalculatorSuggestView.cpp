/*
 * Asks for matching airports after a pause in typing and lists the answer in a panel that points
 * at the field. A change of text runs through onTextChange(), a timer, changeList() and
 * onSuggestResult(), which fills the list before it places and shows the panel. The change sets
 * target_ and placement_, which setAlign() and pick() read later, so neither may run before the
 * user has typed. dismiss() cuts this chain at any stage, and each new change begins with it.
 */
#include "client/view/calculator/CalculatorSuggestView.h"

#include <algorithm>

#include "client/messages/MessageStore.h"
#include "client/view/custcomps/SuggestEl.h"
#include "client/view/iscroller/IPhoneScrollerManager.h"
#include "core/Strings.h"
#include "ui/Stage.h"

namespace qv {

using ui::FILL;
using ui::PointerEvent;

namespace {

constexpr double WIDTH = 225;
constexpr double MAX_HEIGHT = 250;
constexpr Size THUMB{20, 7};
constexpr double THUMB_INSET = 20;  ///< From the end that the pointer is aligned to.
constexpr double MARGIN = 6;        ///< To the edges of the area that the panel may cover.

/// The middle of the pointer, along something that is `width` wide.
double thumbCenter(ui::Align align, double width) {
  // The pointer is aligned within the width less the inset at both ends. Centred on the panel, 225
  // - 40 leaves 185, the offset is 82.5, and the middle lies at 20 + 82.5 + 10 = 112.5.
  return THUMB_INSET + ui::alignedOffset(align, width - 2 * THUMB_INSET, THUMB.width) + THUMB.width / 2;
}

}  // namespace

CalculatorSuggestView::CalculatorSuggestView()
    : contCanvas_(add<ui::Canvas>({.style = "calculatorSuggestContCanvas", .width = FILL})),
      insideCont_(contCanvas_.add<ui::VBox>({.width = FILL, .height = FILL})),
      thumb_(add<ui::Image>({.width = THUMB.width, .height = THUMB.height})) {
  set({.name = "suggestPanel", .style = "calculatorSuggest", .width = WIDTH});
  setVisible(false);
  setTabChildren(false);
  insideCont_.setRole(Role::List);
  enableDragScrolling(insideCont_);
}

void CalculatorSuggestView::serve(ui::TextInput& field, Placement placement) {
  keep(field.addEventListener(ui::UiEvent::CHANGE, [this, &field, placement] { onTextChange(field, placement); }));
  keep(field.addEventListener(ui::FocusEvent::OUT, [this] { dismiss(); }));
  // Ahead of the field's own listener, for which Enter submits the form.
  keep(field.addEventListener(ui::KeyEvent::DOWN, [this](ui::KeyEvent& key) { onKeyDown(key); }, {.priority = 1}));
}

void CalculatorSuggestView::dismiss() {
  timer_.cancel();
  request_.cancel();
  pressElsewhere_.cancel();
  setVisible(false);
}

void CalculatorSuggestView::onTextChange(ui::TextInput& field, Placement placement) {
  // Drops the timer, the request and the panel of the earlier text, so that no answer to it
  // appears under the new one. This comes before the length test because a text that has become
  // too short must close the panel too.
  dismiss();
  target_ = &field;
  placement_ = placement;
  if (characterCount(field.text()) < MIN_LENGTH) return;
  timer_ = ui::Stage::current().clock().setTimeout(DELAY, [this, text = field.text()] { changeList(text); });
}

void CalculatorSuggestView::changeList(const std::string& text) {
  request_.send(QuorvaneEvent::GET_SUGGEST_AIRPORTS, Value::record({{"str", text}}),
                [this, text](const RequestResult& result) { onSuggestResult(text, result); });
}

void CalculatorSuggestView::onSuggestResult(const std::string& typed, const RequestResult& result) {
  insideCont_.removeAllChildren();
  insideCont_.setVerticalScrollPosition(0);
  highlighted_ = -1;

  const Rgb color = style().color("colorSuggest").value_or(0);
  for (const auto& airport : result.isSuccessfull ? result.data.items() : List()) {
    if (!airport.isRecord()) continue;
    // Counted from the children and not from the answer's items, since items that are no records
    // are skipped and highlight() needs the child's position.
    const int index = static_cast<int>(insideCont_.childCount());
    auto& entry = insideCont_.add<SuggestEl>(airport["id"].text(), airport["value"].text(), typed, color);
    entry.on(PointerEvent::CLICK, [this, &entry] { pick(entry.idLabel); });
    entry.on(PointerEvent::ROLL_OVER, [this, index] { highlight(index); });
    entry.on(PointerEvent::ROLL_OUT, [this, index] {
      if (highlighted_ == index) highlighted_ = -1;
    });
  }
  // A failed request ends here too, as it is read as an empty list.
  if (insideCont_.childCount() == 0) {
    insideCont_.add<ui::Text>({.style = "calculatorSuggestNone", .width = FILL}, MessageStore::CSV_NO_RESULT);
  }

  setAlign();
  setVisible(true);
  // A press on something that takes no focus leaves the field focused, yet means that the user has moved on.
  const auto onPress = [this](PointerEvent& press) {
    if (!contains(press.target) && press.target != target_) dismiss();
  };
  pressElsewhere_ = ui::Stage::current().root().addEventListener(PointerEvent::DOWN, onPress, {.capture = true});
}

void CalculatorSuggestView::setAlign() {
  const Rect area = parent()->bounds();
  const Point field = parent()->stageToLocal(target_->localToStage({}));
  const double fieldBottom = field.y + target_->height();
  const bool above = !placement_.alwaysBelow && field.y > area.height / 2;

  // The pointer covers the box's border, so that the two are one outline.
  const double reach = THUMB.height - 1;
  // In an area 600 high, a field at 400 is in the lower half, so the panel goes above it: the room
  // is 400 - 6 - 6 = 388, a long list is cut to 250, and the top becomes 400 - 250 - 6 = 144.
  const double room = (above ? field.y : area.height - fieldBottom) - MARGIN - reach;
  const Insets padding = contCanvas_.style().padding;
  const double needed = insideCont_.preferredHeight(WIDTH - padding.horizontal()) + padding.vertical();
  const double boxHeight = std::min({needed, room, MAX_HEIGHT});

  const double tip = field.x + thumbCenter(placement_.thumbAlign, target_->width());
  // The left margin wins if the area is too narrow for both. The pointer's own offset is taken
  // from the final x, so it still marks the same spot on the field when the panel has been pushed
  // sideways.
  const double x =
      std::max(MARGIN, std::min(tip - thumbCenter(placement_.thumbAlign, WIDTH), area.width - MARGIN - WIDTH));
  set({.height = boxHeight + reach, .left = x, .top = above ? field.y - boxHeight - reach : fieldBottom});
  contCanvas_.set({.height = boxHeight, .top = above ? 0 : reach});
  thumb_.set({.style = above ? "calculatorSuggestThumbDown" : "calculatorSuggestThumbCanvas",
              .left = tip - x - THUMB.width / 2,
              .top = above ? boxHeight - 1 : 0});
}

void CalculatorSuggestView::onKeyDown(ui::KeyEvent& event) {
  if (!visible()) return;
  const int count = static_cast<int>(insideCont_.childCount());
  // Null for the text that is shown when there are no airports, as it is no SuggestEl. The arrow
  // keys are then left to the field.
  const auto entryAt = [this](int index) { return dynamic_cast<SuggestEl*>(&insideCont_.childAt(index)); };

  if (event.key == Key::Escape) {
    dismiss();
  } else if (event.key == Key::Enter && highlighted_ >= 0) {
    pick(entryAt(highlighted_)->idLabel);
  } else if ((event.key == Key::Down || event.key == Key::Up) && entryAt(0)) {
    // From -1, Down gives 0 and Up gives count - 1. Past either end the walk wraps round.
    highlight(event.key == Key::Down ? (highlighted_ + 1) % count : (highlighted_ > 0 ? highlighted_ : count) - 1);
    entryAt(highlighted_)->scrollIntoView();
  } else {
    return;
  }
  // Reached only by keys that the panel has used. Enter with nothing highlighted has returned
  // above, so the field's own listener still gets it.
  event.preventDefault();
  event.stopImmediatePropagation();
}

void CalculatorSuggestView::highlight(int index) {
  highlighted_ = index;
  for (auto* entry : insideCont_.children()) {
    static_cast<SuggestEl*>(entry)->setHighlighted(entry == &insideCont_.childAt(index));
  }
}

void CalculatorSuggestView::pick(std::string id) {
  target_->setText(std::move(id));
  dismiss();
}

}  // namespace qv
