#pragma once

#include <string>

#include "client/view/custcomps/ItemCollapsed.h"
#include "client/view/custcomps/ItemExpanded.h"
#include "ui/Animation.h"

namespace qv {

class ItemExpandable;

/// The parent of expandable items, if it wants to know of their changes. It hears of each after the item's own
/// listeners, and of an expansion before that begins.
class IItemGroup {
public:
  virtual void onItemCollapsed(ItemExpandable& item) = 0;
  virtual void onItemExpanded(ItemExpandable& item) = 0;

protected:
  ~IItemGroup() = default;
};

/// A list item that opens from a row into a section and closes again. Raises the ItemEvents of its transitions.
/// DataItemExpandable adds a record, and a renderer that shows it in the body.
class ItemExpandable : public ui::VBox {
public:
  // A subclass may add states of its own; changing to one of those starts and stops no transition.
  static constexpr int STATE_COLLAPSED = 0;
  static constexpr int STATE_EXPANDED = 1;

  static constexpr double TRANSITION_DURATION = 250;
  static constexpr double ROW_HEIGHT = 30;  ///< Of the closed item.

  ItemExpandable();

  /// Changes at once; what the user sees follows in a transition, which starts from the item's present height.
  int state() const { return state_; }
  virtual void setState(int state);
  void collapse() { setState(STATE_COLLAPSED); }
  void expand() { setState(STATE_EXPANDED); }

  /// The height of the open item, its header included. An item that is expanded follows a change at once.
  double expandedAreaHeight() const { return expandedAreaHeight_; }
  void setExpandedAreaHeight(double height);
  /// The area height at which the body shows all that it holds without scrolling.
  double fittingAreaHeight();

  /// Makes expansions wait for `expandDelay_`, as that is now.
  bool useExpandDelay() const { return startDelay_ > 0; }
  void setUseExpandDelay(bool use) { startDelay_ = use ? expandDelay_ : 0; }
  /// The body fades in and out; on by default.
  void setAnimateAlphaOnTransition(bool fade) { fades_ = fade; }

  /// Replace all that follows the sign, which at first is a label with `itemLabel`.
  template <class T>
  T& setCollapsedHeaderChildren(std::unique_ptr<T> content) {
    itemCollapsed_.dropItems();
    return itemCollapsed_.items().addChild(std::move(content));
  }
  template <class T>
  T& setExpandedHeaderChildren(std::unique_ptr<T> content) {
    itemExpanded_.dropTopItems();
    return itemExpanded_.topItems().addChild(std::move(content));
  }
  void setHeaderToolTip(const ui::TextSource& text);

  /// Takes away the record, if the item has one.
  virtual void clearDataProvider() {}

  Observable<std::string> itemLabel;

protected:
  virtual void onCreationComplete() {}
  /// What a click on the collapsed row does.
  virtual void setExpandedState() { expand(); }
  /// What a click on the expanded header does.
  virtual void setCollapsedState() { collapse(); }

  // The body takes input and can be dragged, until one of these says otherwise.
  void enableItemExpanded();
  void disableItemExpanded();
  void enableItemExpandedScroll();
  void disableItemExpandedScroll();

  ItemCollapsed& itemCollapsed_;
  ItemExpanded& itemExpanded_;
  ui::Canvas& itemExpandedBtnContainer_;  ///< All below the header; what is added to it lies over the body.
  ui::VBox& itemExpandedBtm_;             ///< The body.
  ui::Component& lowerEdge_;              ///< The line under an open item; it covers the row's own once that is shown.
  double expandDelay_ = 400;              ///< Milliseconds.

private:
  void beginExpanding();
  void beginCollapsing();
  void showExpanded(bool expanded);
  double collapsedHeight();
  IItemGroup* group() const { return dynamic_cast<IItemGroup*>(parent()); }

  int state_ = STATE_COLLAPSED;
  double expandedAreaHeight_ = 274;
  double startDelay_ = 0;
  bool fades_ = true;
  ui::Animation transition_;  ///< One for both ways, so that each ends the other.
};

}  // namespace qv
