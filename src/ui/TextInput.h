#pragma once

#include <string>

#include "ui/Component.h"

namespace qv::ui {

/// A single-line field around the host's own editor. Raises CHANGE, VALUE_COMMIT and ENTER.
/// Type selector: "TextInput".
class TextInput : public Component {
public:
  TextInput();

  const std::string& text() const { return text_; }
  void setText(std::string text);

  bool displayAsPassword() const { return options_.masked; }
  void setDisplayAsPassword(bool masked);
  /// The ASCII characters that the user may enter, with ranges as in "0-9."; empty for any character.
  void setRestrict(std::string allowed) { restrict_ = std::move(allowed); }

  FieldSurface* field() override { return field_.get(); }

protected:
  void styleChanged() override { invalidateProperties(); }
  void commitProperties() override;
  double measureWidth() override;
  double measureHeight(double width) override;
  void layoutChildren() override;

private:
  void edited(const std::string& text);

  std::unique_ptr<FieldSurface> field_;
  FieldOptions options_;
  std::string text_;
  std::string restrict_;
};

}  // namespace qv::ui
