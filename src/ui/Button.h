#pragma once

#include <string>

#include "ui/Box.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace qv::ui {

/// A push button: the style's "icon", if it has one, and a caption. Type selector: "Button".
class Button : public HBox {
public:
  explicit Button(const TextSource& label = {}, std::string styleName = {});

  std::string label() const { return caption_.text(); }
  void setLabel(const TextSource& label);

protected:
  Label& caption() { return caption_; }
  void styleChanged() override;

private:
  Image& icon_;
  Label& caption_;
  Subscription labelBinding_;
};

/// A button that looks like a link. Type selector: "LinkButton".
class LinkButton : public Button {
public:
  explicit LinkButton(const TextSource& label = {}, std::string styleName = {});
};

/// A button that stays selected, with a caption that wraps. Raises CHANGE and VALUE_COMMIT.
class ToggleButton : public Button {
public:
  bool selected() const { return isIn(Selected); }
  virtual void setSelected(bool selected);

protected:
  ToggleButton(const TextSource& label, std::string styleName);

  /// What a click does, before the listeners of others hear of it.
  virtual void clicked(const PointerEvent& event) = 0;
};

/// Type selector: "CheckBox".
class CheckBox : public ToggleButton {
public:
  explicit CheckBox(const TextSource& label = {}, std::string styleName = {});

protected:
  void clicked(const PointerEvent& event) override;
};

class RadioButton;

/// Keeps at most one of its buttons selected. Raises CHANGE when the user selects another.
class RadioButtonGroup : public EventDispatcher {
  friend class RadioButton;

  Weak<RadioButton> selection_;
};

/// Type selector: "RadioButton".
class RadioButton : public ToggleButton {
public:
  explicit RadioButton(const TextSource& label = {}, std::string styleName = {});

  void setGroup(RadioButtonGroup* group);
  void setSelected(bool selected) override;

protected:
  void clicked(const PointerEvent& event) override;

private:
  void claimGroup();
  void leaveGroup();

  Weak<RadioButtonGroup> group_;
};

}  // namespace qv::ui
