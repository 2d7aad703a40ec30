#pragma once

#include "client/view/custcomps/TextInputMandatory.h"

namespace qv {

/// A row of a form: a caption, which takes the width that is left, and a field. It raises CHANGE after each edit by
/// the user, and ENTER. Entering the field, or typing in it, takes its error mark away.
///
///     add<FormItem>(MessageStore::LF_PASSWORD, FormItem::MANDATORY | FormItem::PASSWORD);
class FormItem : public ui::HBox {
public:
  static constexpr unsigned MANDATORY = 1;
  static constexpr unsigned PASSWORD = 2;

  /// As wide as its parent, with the caption in the style "loginSignLbl".
  explicit FormItem(const ui::TextSource& label = {}, unsigned options = 0);

  ui::Label& labelField() { return labelField_; }
  TextInputMandatory& textField() { return textField_; }
  TextInput& input() { return textField_.input(); }

  std::string label() const { return labelField_.text(); }
  void setLabel(const ui::TextSource& label);
  const std::string& labelStyleName() const { return labelField_.styleName(); }
  void setLabelStyleName(std::string names) { labelField_.setStyleName(std::move(names)); }

  const std::string& text() const { return textField_.text(); }
  void setText(std::string text) { textField_.setText(std::move(text)); }
  bool mandatory() const { return textField_.mandatory(); }
  void setMandatory(bool mandatory) { textField_.setMandatory(mandatory); }
  bool displayAsPassword() const { return textField_.displayAsPassword(); }
  void setDisplayAsPassword(bool masked) { textField_.setDisplayAsPassword(masked); }
  double textFWidth() const { return textField_.textFWidth(); }
  void setTextFWidth(double width) { textField_.setTextFWidth(width); }
  /// The characters that may be typed, as in "0-9."; empty for any.
  void setRestrict(std::string allowed) { textField_.setRestrict(std::move(allowed)); }

  /// False greys the caption and veils the field.
  bool enableChilds() const { return textField_.enabledContent(); }
  void setEnableChilds(bool enabled);

  const std::string& errorString() const override { return textField_.errorString(); }
  void setErrorString(std::string text) override { textField_.setErrorString(std::move(text)); }
  void setFocus() override { textField_.setFocus(); }

private:
  ui::Label& labelField_;
  TextInputMandatory& textField_;
  Subscription labelBinding_;
};

}  // namespace qv
