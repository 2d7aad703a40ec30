#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "core/Value.h"

// The plain values that pass between the screens, the requests and the model.

namespace qv {

/// Names a calculation that the hosting web page has stored at the service.
struct OffersRequest {
  std::string calculationId;
  std::string pagePosition;
};

/// The host website's message to the user. Title and body are formatted text.
struct PartnerMessage {
  std::string id;
  std::string title;
  std::string body;
};

/// One program account, as the account forms send it and as the service returns it for editing.
struct UserLPInfo {
  double programId = 0;  ///< The program's id; when an edit is sent, the account's record id.
  bool ooo = false;      ///< The program is out of order.
  std::string programName;
  std::string account;                  ///< The user's login at the program.
  std::optional<std::string> password;  ///< Never returned by the service.
  Value additional = nullptr;           ///< Extra fields by name: their texts when sent, descriptors when returned.
  std::string tags;                     ///< "|no_password|" among them marks a program that needs none.
};

/// The user's own account at the service.
struct UserProfile {
  std::string account;  ///< The e-mail address.
  std::string firstName;
  std::string lastName;
  std::string password;  ///< Only on its way to the service.
  std::optional<std::string> captcha;
  std::string signUpURL;  ///< The page that a sign-up came from.
};

struct ChangePassword {
  std::string oldPassword;
  std::string newPassword;
};

/// One category of an offer list.
struct OfferData {
  std::string type;                 ///< One of ConfigConstants::OFFER_TYPE_...
  Value data;                       ///< The offers of that category.
  bool isBonusInteractive = false;  ///< Its bonuses can be selected for the calculator.
};

/// One tier of a graph.
class RedeemablePointObject {
public:
  RedeemablePointObject(std::string label, double value) : label_(std::move(label)) { setValue(value); }

  const std::string& label() const { return label_; }
  void setLabel(std::string label) { label_ = std::move(label); }

  double value() const { return value_; }
  /// What is no finite number becomes 0.
  void setValue(double value) { value_ = std::isfinite(value) ? value : 0; }

  bool operator==(const RedeemablePointObject&) const = default;

private:
  std::string label_;
  double value_ = 0;
};

}  // namespace qv
