#pragma once

#include <functional>
#include <map>

#include "client/view/custcomps/ItemCollapsed.h"
#include "client/view/custcomps/ItemExpanded.h"
#include "ui/ViewStack.h"

namespace qv {

/// A list of collapsed rows, or in its place the one section that is open. Each section has a number, its state.
class SectionStack : public ui::ViewStack {
public:
  static constexpr int COLLAPSED = 0;

  /// `choose` hears the state that the user asks for, by a click on a row or on the open section's header.
  explicit SectionStack(std::function<void(int)> choose);

  /// Appends a section, and returns its body. `opened` and `closed` are called on that as the section comes and goes.
  template <class Renderer>
  Renderer& addSection(int state, const ui::TextSource& caption, void (Renderer::*opened)() = nullptr,
                       void (Renderer::*closed)() = nullptr) {
    ItemExpanded& page = addPageWithRow(state, caption);
    auto& renderer = page.bottomItems().add<Renderer>({.width = ui::FILL, .height = ui::FILL});
    if (opened) page.on(ui::UiEvent::SHOW, [&renderer, opened] { (renderer.*opened)(); });
    if (closed) page.on(ui::UiEvent::HIDE, [&renderer, closed] { (renderer.*closed)(); });
    return renderer;
  }
  /// Appends a row that opens no section.
  ItemCollapsed& addRow(const ui::TextSource& caption);
  /// Appends a heading for the rows that follow.
  ui::Label& addHeading(const ui::TextSource& text = {});

  ItemCollapsed& rowOf(int state) const { return *sections_.at(state).row; }

  int state() const { return state_; }
  /// A state without a section shows the list.
  void show(int state);

private:
  struct Section {
    ItemCollapsed* row;
    ItemExpanded* page;
  };

  ItemExpanded& addPageWithRow(int state, const ui::TextSource& caption);

  std::function<void(int)> choose_;
  ui::Box& collapsedItems_;
  std::map<int, Section> sections_;
  int state_ = COLLAPSED;
};

}  // namespace qv
