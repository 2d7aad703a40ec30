/*
 * Shows one label out of a set, with a list that opens as an overlay on the stage's root. Clicks
 * and keys lead to open, close or choose. A user's choice passes through setSelectedIndex, so
 * VALUE_COMMIT comes before CHANGE, while a selection made by code raises VALUE_COMMIT alone. The
 * weak dropdown_ decides whether the box is open, and whileOpen_ holds the listeners that last no
 * longer than the list.
 */
#include "ui/ComboBox.h"

#include <algorithm>

#include "core/Strings.h"
#include "ui/Stage.h"

namespace qv::ui {
namespace {

constexpr int VISIBLE_ROWS = 8;
constexpr double MARGIN = 4;          // Between the list and the panel's edges.
constexpr double TYPING_PAUSE = 800;  // After this long, a letter begins a new word.

}  // namespace

ComboBox::ComboBox() : display_(add<Label>({.width = FILL})) {
  setStyleType("ComboBox");
  setRole(Role::ComboBox);
  setFocusable(true);
  setHitMode(HitMode::Whole);
  setCursor(Cursor{Cursor::Shape::Hand});

  on(PointerEvent::CLICK, [this] { isOpen() ? close() : open(); });
  on(KeyEvent::DOWN, [this](KeyEvent& event) { handleKey(event); });
  on(FocusEvent::OUT, [this] { close(); });
  on(UiEvent::REMOVED_FROM_STAGE, [this] { close(); });
}

void ComboBox::setItems(std::vector<std::string> labels) {
  // The rows of an open list read items_ by index, so the list goes before the labels are
  // replaced.
  close();
  items_ = std::move(labels);
  selected_ = items_.empty() || promptBinding_ || !prompt_.empty() ? -1 : 0;
  updateDisplay();
  raise(UiEvent::VALUE_COMMIT);
}

void ComboBox::setPrompt(const TextSource& prompt) {
  promptBinding_ = prompt.bind([this](const std::string& text) {
    prompt_ = text;
    updateDisplay();
  });
}

void ComboBox::setSelectedIndex(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
  if (std::exchange(selected_, index) == index) return;
  updateDisplay();
  raise(UiEvent::VALUE_COMMIT);
}

void ComboBox::updateDisplay() {
  display_.setText(selected_ < 0 ? prompt_ : items_[selected_]);
}

void ComboBox::choose(int index) {
  // CLOSE is raised while selected_ still has its old value. An index of -1 only closes the list.
  close();
  if (index < 0 || index == selected_) return;
  setSelectedIndex(index);
  raise(UiEvent::CHANGE);
}

void ComboBox::open() {
  if (isOpen() || items_.empty() || !isUsable()) return;
  // With the focus here, losing it later closes the list through the OUT listener.
  setFocus();
  Component& root = Stage::current().root();
  auto& list = root.addOverlay(make<ListView>({.style = "dropdown " + style()["dropdownStyleName"].text()}));
  dropdown_ = &list;

  const double rowHeight = style().number("rowHeight", 20);
  if (prepareList_) {
    prepareList_(list);
  } else {
    list.setRenderer([rowHeight] { return make<Label>({.style = "dropdownRow", .height = rowHeight}); },
                     [this](Label& row, int index) { row.setText(items_[index]); });
  }
  const int count = static_cast<int>(items_.size());
  list.setRowCount(count);
  list.setSelectable(true);
  list.setFocusable(false);  // The keys stay with the box.
  list.setSelectedIndex(selected_);
  list.scrollToIndex(selected_);

  const Rect box = stageBounds();
  // With a row height of 20 and 4 of padding, 3 items give 64, and 12 items stop at eight rows,
  // 164.
  const double height = std::min(count, VISIBLE_ROWS) * rowHeight + list.style().padding.vertical();
  const bool fitsBelow = box.bottom() + height <= Scene::SIZE.height - MARGIN;
  list.set({.width = box.width, .height = height});
  list.move(std::max(0.0, std::min(box.x, Scene::SIZE.width - MARGIN - box.width)),
            fitsBelow ? box.bottom() + 1 : std::max(MARGIN, box.y - 1 - height));

  const auto closeIfOutside = [this, &list](PointerEvent& event) {
    // A press on the box is left to its own CLICK listener. Closing here would make that click
    // open the list again.
    const bool togglesAnyway = event.type() == PointerEvent::DOWN.name && contains(event.target);
    if (!list.contains(event.target) && !togglesAnyway) close();
  };
  whileOpen_.push_back(list.addEventListener(ListEvent::ITEM_CLICK, [this](ListEvent& event) { choose(event.index); }));
  whileOpen_.push_back(root.addEventListener(PointerEvent::DOWN, closeIfOutside, {.capture = true}));
  whileOpen_.push_back(root.addEventListener(PointerEvent::WHEEL, closeIfOutside, {.capture = true}));
  raise(OPEN);
}

void ComboBox::close() {
  if (!isOpen()) return;
  raise(CLOSE);
  whileOpen_.clear();
  // A CLOSE listener may have removed the list already. The pointer is emptied before the removal,
  // so isOpen() is false for whatever runs during it.
  if (dropdown_) Stage::current().root().removeChild(*std::exchange(dropdown_, nullptr));
}

void ComboBox::handleKey(KeyEvent& event) {
  const int current = isOpen() ? dropdown_->selectedIndex() : selected_;
  auto next = rowForKey(event.key, current, static_cast<int>(items_.size()), VISIBLE_ROWS - 1);
  if (event.key == Key::Other && !event.text.empty()) next = findByLetters(event.text, current);

  // While the list is open, keys move only its highlight, and selected_ waits for Enter or Space.
  // With the list closed, the new row is chosen at once.
  if (next && isOpen()) {
    dropdown_->setSelectedIndex(*next);
    dropdown_->scrollToIndex(*next);
  } else if (next) {
    choose(*next);
  } else if (event.key == Key::Enter || event.key == Key::Space) {
    isOpen() ? choose(current) : open();
  } else if (event.key == Key::Escape && isOpen()) {
    close();
  } else {
    return;
  }
  consume(event);
}

std::optional<int> ComboBox::findByLetters(const std::string& letter, int from) {
  const double now = Stage::current().clock().elapsed();
  // "b" and then "r" within the pause make "br", but "b" and "b" stay "b", so that a repeated
  // letter steps through its items.
  const bool continues = now - std::exchange(typedAt_, now) < TYPING_PAUSE && typed_ != toLower(letter);
  typed_ = (continues ? typed_ : "") + toLower(letter);

  // A first letter moves on to the next item that begins with it; further letters may stay where they are.
  const int count = static_cast<int>(items_.size());
  // For Apple, Banana, Blueberry with Banana current, "b" starts at 2 and finds Blueberry; another
  // "b" wraps past Apple to Banana. An "l" typed next searches for "bl" from Banana itself.
  const int start = typed_ == toLower(letter) ? from + 1 : std::max(0, from);
  for (int step = 0; step < count; ++step) {
    const int index = (start + step) % count;
    if (toLower(items_[index]).starts_with(typed_)) return index;
  }
  return std::nullopt;
}

}  // namespace qv::ui
