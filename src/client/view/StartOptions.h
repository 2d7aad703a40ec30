#pragma once

#include <string>

#include "client/objects/RecordView.h"

namespace qv {

/// What the hosting web page asks of the widget.
struct StartOptions : RecordView {
  using RecordView::RecordView;

  /// Asks the page; a view of nothing where there is no page, or it has no options.
  static StartOptions fromPage();

  /// The page's session code.
  std::string auth() const { return record["auth"].truthy() ? record["auth"].text() : ""; }
  std::string itemPos() const { return record["extraData"]["itemPos"].text(); }
  /// The stored calculation or search to open; "0" for none.
  std::string requestId() const;
  std::string state() const { return record["style"]["state"].text(); }
  /// The widget lies over the page, and is not part of its flow.
  bool isOverPage() const { return record["style"]["mode"].text() == "over"; }
  /// The opacity while the pointer is away: above 0, and at most 1.
  double transparent() const;
  bool namesSkin() const { return !record["style"]["skin"].text().empty(); }
  /// Safe to put into a path: a name of anything but letters, digits, "-" and "_" counts as "blue".
  std::string skin() const;
};

}  // namespace qv
