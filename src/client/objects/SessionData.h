#pragma once

#include <string>

#include "client/objects/RecordView.h"
#include "client/objects/ValueObjects.h"

namespace qv {

/// What the service knows of the website that hosts the client.
struct PartnerData : RecordView {
  using RecordView::RecordView;

  std::string websiteName() const { return record["website_name"].text(); }
  /// The website's account at its analytics service.
  std::string trackerId() const { return record["website_google_code"].text(); }
  std::string websiteType() const { return record["website_api_type"].text(); }
  /// The header icon, relative to the service's base address.
  std::string headerUrl() const { return record["widget_header_url"].text(); }
  std::optional<PartnerMessage> message() const;
};

/// The data of a start-up answer and of a sign-in answer.
struct SessionData : RecordView {
  using RecordView::RecordView;

  bool isLoggedIn() const { return looselyEqual(record["auth"]["is_login"], true); }
  /// A credential: it stands for the password at the next start.
  const Value& autoLoginValue() const { return record["auth"][AUTO_LOGIN_KEY]; }
  bool grantsAutoLogin() const;
  /// A copy with another auto-login value, or with none at all.
  SessionData withAutoLoginValue(const Value& value) const;
  PartnerData partnerData() const { return PartnerData{record["partner_data"]}; }
  /// Whether a donation may be suggested.
  bool showGift() const;

private:
  static constexpr char AUTO_LOGIN_KEY[] = "auto_login_value";
};

}  // namespace qv
