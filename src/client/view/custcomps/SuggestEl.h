#pragma once

#include "ui/Container.h"
#include "ui/Label.h"

namespace qv {

/// `value` as formatted text, with each occurrence of `typed`, in whatever case, bold and in `color`.
std::string highlightMatches(std::string_view value, std::string_view typed, Rgb color);

/// One entry of a list of suggestions. It never takes the focus from the field that is being typed in, so listen for
/// its clicks with `on`, not `onClick`.
class SuggestEl : public ui::Canvas {
public:
  SuggestEl();
  /// Shows the plain text `value` with the `typed` part highlighted.
  SuggestEl(std::string id, std::string_view value, std::string_view typed, Rgb highlight);

  /// The look under the pointer; also for the entry that the arrow keys have reached.
  void setHighlighted(bool highlighted);

  Observable<std::string> textLabel;  ///< What is shown, as formatted text.
  std::string basicLabel;             ///< The suggestion as plain text, in lower case.
  std::string idLabel;                ///< What a click puts into the field.

private:
  ui::Canvas& container_;
};

}  // namespace qv
