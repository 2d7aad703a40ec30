#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "client/objects/RecordView.h"

// Views of a program account and of the records inside it. Ids arrive as numbers or as texts, so they stay Values:
// compare them with looselyEqual. So do the figures whose absence a screen shows as "not provided".

namespace qv {

/// What counts towards an elite tier: qualifying miles, points, segments, nights and stays.
inline constexpr std::array<std::string_view, 5> ELITE_KINDS{"eqm", "eqp", "eqs", "eqn", "eqst"};

struct Alliance : RecordView {
  using RecordView::RecordView;

  std::string name() const { return record["name"].text(); }
  std::string logo() const { return record["logo"].text(); }
  std::string description() const { return record["desc"].text(); }
  std::string url() const { return record["url"].text(); }
};

/// A loyalty program.
struct Program : RecordView {
  using RecordView::RecordView;

  const Value& id() const { return record["prID"]; }
  std::string name() const { return record["prName"].text(); }
  /// Relative to the service's base address.
  std::string logo() const { return record["prLogo"].text(); }
  /// "miles" or "points".
  std::string type() const { return record["type"].text(); }
  /// What the program calls its unit.
  std::string milesDescription() const { return detail("milesDesc"); }
  std::string website() const { return detail("website"); }
  std::string phone() const { return detail("phone"); }
  Alliance alliance() const { return Alliance{record["alliance"]}; }
  /// The flag that says whether the program counts one of the ELITE_KINDS.
  const Value& eliteFlag(std::string_view kind) const { return record[kind]; }

private:
  /// The service writes "null" for a detail that it lacks.
  std::string detail(std::string_view key) const {
    auto text = record[key].text();
    return text == "null" ? std::string() : text;
  }
};

/// An award that a balance can be redeemed for.
struct Milestone : RecordView {
  using RecordView::RecordView;

  std::string name() const { return record["name"].text(); }
  double value() const { return record["value"].numberOr(0); }
};

/// An elite tier.
struct MemberClass : RecordView {
  using RecordView::RecordView;

  std::string name() const { return record["name"].text(); }
  /// What the tier takes of one of the ELITE_KINDS.
  const Value& threshold(std::string_view kind) const { return record[kind]; }
};

/// One change of a balance.
struct Activity : RecordView {
  using RecordView::RecordView;

  /// "YYYY-MM-DD".
  std::string date() const { return record["date"].text(); }
  std::string description() const { return record["descr"].text(); }
  /// What was earned; negative for what was spent.
  const Value& total() const { return record["total"]; }
  /// Whatever else it earned, by kind.
  std::vector<Record::Entry> furtherValues() const {
    auto values = record.entries();
    std::erase_if(values,
                  [](auto& each) { return each.first == "date" || each.first == "descr" || each.first == "total"; });
    return values;
  }
};

/// The best partner bonus that an account can have.
struct BestOffer : RecordView {
  using RecordView::RecordView;

  std::string bonusRule() const { return record["bonusRule"].text(); }
  const Value& bonusAward() const { return record["bonusAward"]; }
  /// Relative to the service's base address.
  std::string image() const { return record["image"].text(); }
  /// The award kind; it contains "elite" for an elite award.
  std::string award() const { return record["award"].text(); }
  std::string unit() const { return record["unit"].text(); }
  /// The offer's category.
  std::string type() const { return record["type"].text(); }
};

/// One tracked account of the user.
struct Account : RecordView {
  using RecordView::RecordView;

  const Value& recID() const { return record["recID"]; }
  Program program() const { return Program{record["program"]}; }

  /// The member's own values, from which the next eight are read.
  const Value& userValues() const { return record["userValues"]; }
  const Value& balance() const { return userValues()["userTotal"]; }
  /// When the balance expires.
  std::string expDate() const { return userValues()["expDate"].text(); }
  std::string lifetimeMiles() const { return userValues()["lifetimeMiles"].text(); }
  std::string memberSince() const { return userValues()["memberSince"].text(); }
  std::string nickname() const { return userValues()["nickname"].text(); }
  std::string accountNumber() const { return userValues()["accountNumber"].text(); }
  /// The name of the member's elite tier.
  std::string memberClass() const { return userValues()["memberClass"].text(); }
  /// What the member has of one of the ELITE_KINDS.
  const Value& eliteValue(std::string_view kind) const { return userValues()[kind]; }

  std::vector<Milestone> milestones() const { return viewsOf<Milestone>(record["milestones"]); }
  std::vector<MemberClass> memberClasses() const { return viewsOf<MemberClass>(record["memberClasses"]); }
  /// Newest first.
  std::vector<Activity> activities() const { return viewsOf<Activity>(record["activities"]); }
  /// Empty when it has to be asked for with GET_BEST_PARTNER.
  BestOffer bestOffer() const { return BestOffer{record["bestOffer"]}; }

  /// Takes into the shared record what an edit of the account can change.
  void takeEditedValues(const Account& saved) const {
    for (const char* key : {"memberClasses", "milestones", "program", "userValues"}) record.set(key, saved.record[key]);
  }
};

/// The first account of a list that has the record id; a view of nothing when none has.
inline Account findAccount(const Value& accounts, const Value& recID) {
  for (auto& account : viewsOf<Account>(accounts)) {
    if (looselyEqual(account.recID(), recID)) return account;
  }
  return {};
}

/// A warning about an account, as a rule that its balance will expire.
struct AccountAlert : RecordView {
  using RecordView::RecordView;

  const Value& id() const { return record["alert_id"]; }
  std::string title() const { return record["alert_title"].text(); }
  std::string description() const { return record["alert_desc"].text(); }
  std::string message() const { return record["alert_message"].text(); }
};

}  // namespace qv
