#pragma once

#include <string>

#include "client/controller/PendingRequest.h"
#include "ui/Box.h"
#include "ui/Image.h"
#include "ui/TextInput.h"

namespace qv {

/// The airports that the service suggests for what is being typed, in a panel that points at the field. The focus stays
/// in the field: the arrow keys walk the entries, Enter picks one, and Escape closes the panel.
///
/// One panel serves all airport fields of a screen. Lay it over the area that it may cover:
///
///     auto& suggestPanel = bottomItems().addOverlay(ui::make<CalculatorSuggestView>());
///     suggestPanel.serve(txtFrom.input());
class CalculatorSuggestView : public ui::Canvas {
public:
  /// The length of an airport code. Shorter texts ask for nothing.
  static constexpr std::size_t MIN_LENGTH = 3;
  /// The pause in typing, in milliseconds, after which the service is asked.
  static constexpr double DELAY = 500;

  /// How the panel stands to a field.
  struct Placement {
    ui::Align thumbAlign = ui::Align::Center;  ///< Where along the panel, and the field, the pointer is.
    bool alwaysBelow = false;                  ///< Otherwise a field in the lower half gets the panel above it.
  };

  CalculatorSuggestView();

  /// Suggests airports whenever the user types in `field`, which must live as long as the panel.
  void serve(ui::TextInput& field, Placement placement);
  void serve(ui::TextInput& field) { serve(field, {}); }
  /// Hides the panel, and drops whatever it was about to ask or to show. A field that loses the focus does so too.
  void dismiss();

private:
  void onTextChange(ui::TextInput& field, Placement placement);
  void changeList(const std::string& text);
  void onSuggestResult(const std::string& typed, const RequestResult& result);
  void setAlign();
  void onKeyDown(ui::KeyEvent& event);
  void highlight(int index);
  void pick(std::string id);

  ui::Canvas& contCanvas_;
  ui::VBox& insideCont_;  ///< The entries.
  ui::Image& thumb_;

  ui::TextInput* target_ = nullptr;  ///< The field that was last typed in.
  Placement placement_;
  int highlighted_ = -1;  ///< The entry that Enter would pick.
  Subscription timer_;
  Subscription pressElsewhere_;
  PendingRequest request_;
};

}  // namespace qv
