#pragma once

#include "client/view/custcomps/TextInput.h"
#include "ui/Box.h"
#include "ui/Image.h"

namespace qv {

/// The mandatory mark and a field. The error text and the focus are the field's; its CHANGE and ENTER are raised again
/// from here. Type selector: "TextInputMandatory", with backgroundDisabledColor and disabledOverlayAlpha.
class TextInputMandatory : public ui::HBox {
public:
  TextInputMandatory();

  TextInput& input() { return input_; }

  const std::string& text() const { return input_.text(); }
  void setText(std::string text) { input_.setText(std::move(text)); }
  double textFWidth() const { return input_.width(); }
  void setTextFWidth(double width) { input_.setWidth(width); }
  /// The mark keeps its room while it is hidden, so that the fields of a form line up.
  bool mandatory() const { return mandatory_.visible(); }
  void setMandatory(bool mandatory) { mandatory_.setVisible(mandatory); }
  bool displayAsPassword() const { return input_.displayAsPassword(); }
  void setDisplayAsPassword(bool masked) { input_.setDisplayAsPassword(masked); }
  void setRestrict(std::string allowed) { input_.setRestrict(std::move(allowed)); }

  /// False veils the field, which then takes neither the pointer nor the focus.
  bool enabledContent() const { return input_.enabled(); }
  void setEnabledContent(bool enabled);

  const std::string& errorString() const override { return input_.errorString(); }
  void setErrorString(std::string text) override { input_.setErrorString(std::move(text)); }
  void setFocus() override { input_.setFocus(); }

protected:
  void styleChanged() override;

private:
  ui::Image& mandatory_;
  TextInput& input_;
  ui::Component& blocker_;
};

}  // namespace qv
