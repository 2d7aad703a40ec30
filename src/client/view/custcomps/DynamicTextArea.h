#pragma once

#include "ui/Label.h"

namespace qv {

/// A long text that is as high as it needs, and a line more, up to its maximum height. What is around it scrolls.
class DynamicTextArea : public ui::Text {
public:
  /// `htmlText` is formatted text.
  explicit DynamicTextArea(const ui::TextSource& htmlText = {});

protected:
  double measureHeight(double width) override;
};

}  // namespace qv
