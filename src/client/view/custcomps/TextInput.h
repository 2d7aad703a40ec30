#pragma once

#include "ui/Label.h"
#include "ui/TextInput.h"

namespace qv {

/// A field with a rim while it has an error text, and a placeholder while it is empty and unfocused. The placeholder
/// has the style name "placeholder", and is never the field's text.
class TextInput : public ui::TextInput {
public:
  TextInput();
  /// With the placeholder switched on.
  explicit TextInput(const ui::TextSource& defaultText);

  std::string defaultText() const { return placeholder_.text(); }
  void setDefaultText(const ui::TextSource& text);
  bool showDefault() const { return showDefault_; }
  void setShowDefault(bool show);

protected:
  void draw(Drawing& drawing) override;

private:
  void handleShowDefaultFlag();

  ui::Label& placeholder_;
  Subscription defaultTextBinding_;
  bool showDefault_ = false;
};

}  // namespace qv
