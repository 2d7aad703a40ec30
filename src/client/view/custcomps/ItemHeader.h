#pragma once

#include "client/view/custcomps/HighLightBox.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace qv {

/// The clickable head of a collapsible item: a sign, and after it whatever is added. It is one button as a whole.
class ItemHeader : public HighLightBox {
public:
  /// `signStyle` is the style name that gives the sign its picture.
  explicit ItemHeader(std::string signStyle);

  /// Removes all but the sign.
  void dropItems();
  void bindToolTip(const ui::TextSource& text);

private:
  ui::Image& sign_;
  Subscription toolTipBinding_;
};

}  // namespace qv
