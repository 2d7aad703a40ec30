#pragma once

#include <string>
#include <string_view>

#include "client/objects/ValueObjects.h"
#include "client/view/custcomps/ModalPopup.h"

namespace qv {

class CCheckBox;

/// A message over the whole panel, which the user can ask not to be shown again. Hidden until it is due.
class DismissableOverlay : public ModalPopup {
protected:
  DismissableOverlay();

  /// Where the message goes; it scrolls when it is long.
  ui::Box& content() { return *content_; }
  virtual void onContinue(bool notAgain) = 0;

  CCheckBox* showAgain_;

private:
  ui::Box* content_;
};

/// The welcome text, cut where its picture stands.
struct WelcomeText {
  std::string str1;       ///< Before the image.
  std::string str_image;  ///< Beside it: the rest of its paragraph.
  std::string str2;       ///< After that.

  /// All three are empty when the text has no complete image tag.
  static WelcomeText split(std::string_view text);
};

/// Greets the user of an installed build.
class WelcomeScreen : public DismissableOverlay {
public:
  /// Shows the screen, unless the user has asked not to see it again.
  void canShow();

private:
  void onContinue(bool notAgain) override;
};

/// The host website's message to the user.
class PartnerAlert : public DismissableOverlay {
public:
  /// Shows the message, unless it is the one that the user dismissed for good. Null hides it, and forgets that one.
  void setMessage(const PartnerMessage* message);

protected:
  void createChildren() override;

private:
  void onContinue(bool notAgain) override;

  ui::Label* title_ = nullptr;
  ui::Label* body_ = nullptr;
  std::string messageId_;
};

}  // namespace qv
