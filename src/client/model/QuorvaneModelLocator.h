#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/config/ConfigConstants.h"
#include "client/model/GraphicData.h"
#include "client/objects/BonusRecord.h"
#include "client/objects/ResultData.h"
#include "client/objects/SessionData.h"
#include "client/objects/ValueObjects.h"
#include "core/Observable.h"

namespace qv {

/// Reports page views to an analytics service. A deployment may attach one to the model.
class PageTracker {
public:
  virtual ~PageTracker() = default;

  virtual void setAccount(const std::string& account) = 0;
  virtual void trackPageview(std::string_view pageName) = 0;
};

/// An entry of a month picker.
struct Month {
  std::string data;    ///< "01"
  std::string label;   ///< "January"
  std::string label2;  ///< "01 - January"

  bool operator==(const Month&) const = default;
};

/// The state that screens and requests share. Requests and the events controller write it; screens bind to it.
class QuorvaneModelLocator : public GraphicData {
public:
  /// The label and the marker of the donation entry in the Totals and Bonus lists.
  static constexpr char DONATE_DATA[] = "Buy Vesk a coffee";
  /// `selectedLPId` while no program is selected.
  static constexpr char NO_PROGRAM[] = "-1";

  static QuorvaneModelLocator& getInstance();

  /// Throws when the run already has its model.
  QuorvaneModelLocator();
  ~QuorvaneModelLocator();

  // The session and the host.

  Observable<std::string> hash;  ///< The session code; HASH_OFFLINE while offline.
  Observable<bool> isNetworkAvailable{true};
  Observable<bool> isStandalone;    ///< An installed build, not a web page.
  Observable<bool> isAutoLoggedIn;  ///< The session has an auto-login value, so its answers may be cached.
  Observable<int> loginStatus{ConfigConstants::LOGIN_STATUS_UNKNOWN};
  /// The service itself has said that a user is signed in. `loginStatus` also passes through "signed in" for a visitor.
  bool hasConfirmedUser = false;
  Observable<bool> messagesFilled;
  Observable<std::string> reminderCode;  ///< The password-reminder code from the web page; empty for none.
  Observable<bool> preloaderVisible;
  Observable<bool> hasDeferredHide;            ///< The busy overlay of a sign-in stays until Totals has its list.
  Observable<bool> loginRegisterScreen{true};  ///< False once the user has said that they have an account.
  Observable<bool> userLPSReceived;
  Observable<bool> canPersonShow;
  Observable<bool> showGift{true};  ///< The donation entry may be offered.

  bool isLoggedIn() const { return loginStatus == ConfigConstants::LOGIN_STATUS_LOGGED_IN; }
  /// Whether the session code is the offline one.
  bool isOffline() const { return hash.get() == ConfigConstants::HASH_OFFLINE; }

  /// Forgets all that belongs to the user who is leaving.
  void clearUserData();
  /// Changes with each clearUserData, so that a late answer can be known for the last user's.
  unsigned userGeneration() const { return userGeneration_; }

  // The start options of a web page.

  Observable<std::string> itemPos;    ///< The page position of the calculation to open.
  Observable<std::string> requestId;  ///< The calculation or bonus search to open; "0" for none.
  Observable<bool> canCloseWidget{true};
  Observable<double> transparent{1};  ///< The widget's opacity while idle.
  Observable<std::string> styleSWFName{"styles/blue_style.json"};

  const std::string& startState() const { return startState_; }
  /// What is not one of the SUPPORTED_START_STATES becomes START_STATE_MILE_TRACKER.
  void setStartState(std::string_view state);

  // The host website.

  Observable<std::string> websiteType{ConfigConstants::WEBSITE_TYPE_QUORVANE};
  Observable<std::string> websiteName;
  Observable<std::string> headIconSource;
  Observable<std::shared_ptr<const PartnerMessage>> partnerMessage;

  void initPartnerData(const PartnerData& partnerData);

  const std::string& trackerId() const { return trackerId_; }
  void setTrackerId(std::string id);
  void setTracker(std::unique_ptr<PageTracker> tracker);
  /// Reports a page view, where there are both a tracker and a tracker id.
  void trackPage(std::string_view pageName);

  // The user's accounts. The three lists run in parallel, and are none until the service has been asked.

  Observable<Value> lPrograms;  ///< Account records. A refreshed one takes its place without notice.
  Observable<Value> lProgramsIds;
  Observable<Value> lProgramsRecIds;
  Observable<Value> dataOfExpandedProgram;  ///< The account record last opened in Totals.
  Observable<Value> programIDToEdit;        ///< The record id of the account being edited.
  Observable<std::shared_ptr<const UserLPInfo>> programToEdit;
  Observable<std::shared_ptr<const UserProfile>> userProfile;
  Observable<Value> programsAlerts{Value::record()};  ///< Lists of alert records under "_" + record id; may be none.

  /// The stored list itself, or a new empty one.
  Value getAlertsByLPId(const Value& recordId) const;
  /// Watchers of `programsAlerts` are not told.
  void updateAlertsByLPId(const Value& recordId, const Value& alerts);
  /// Takes that very record out of its account's list, in place.
  void removeAlert(const Value& recordId, const Value& alert);

  // The programs that can be added. The six lists run in parallel.

  Observable<Value> lAvailProgramsNames;
  Observable<Value> lAvailProgramsIds;
  Observable<Value> lAvailProgramAddits;  ///< Lists of extra-field descriptors.
  Observable<Value> lAvailProgramsUrls;   ///< The programs' own sign-in pages.
  Observable<Value> lAvailProgramsOOOs;   ///< 1 for a program that is out of order.
  Observable<Value> lAvailProgramsTags;
  Observable<std::string> lAvailSelectedProgramId;  ///< The one to preselect in the add-account form.
  Observable<bool> changeAddProgramView{true};      ///< That form starts afresh when it is next shown.

  // The calculator.

  Observable<ResultData> resultData;
  Observable<std::string> calculatorMode{ConfigConstants::AIRLINES_MODE};
  Observable<bool> advancedSetChange;  ///< The ranking settings changed since the last search.
  Observable<Value> AvailAirline{Value::list()};
  Observable<Value> AvailTicketClass;  ///< Of the airline chosen in the search form.
  Observable<std::string> selectedLPId{NO_PROGRAM};

  // The selected bonuses: at most one of each offer type, whatever the program.

  std::map<std::string, BonusRecord, std::less<>> bonusesByType;
  Observable<BonusRadio> currentRBHotel;
  Observable<BonusRadio> currentRBAirline;
  Observable<BonusRadio> currentRBCar;
  Observable<BonusRadio> currentRBCredit;

  /// The one of the four that belongs to an offer type; null for an unknown type.
  Observable<BonusRadio>* currentRB(std::string_view type);

  const std::string& lastUpdatedBonusLPId() const { return bonusLPId_.last; }
  const std::string& previouslyUpdatedLPId() const { return bonusLPId_.previous; }
  void setLastUpdatedBonusLPId(const std::string& lpId) { bonusLPId_.set(lpId); }
  const std::string& lastUpdatedBonusAward() const { return bonusAward_.last; }
  const std::string& previouslyUpdatedBonusAward() const { return bonusAward_.previous; }
  void setLastUpdatedBonusAward(const std::string& award) { bonusAward_.set(award); }

  /// The sum of a program's selected bonuses of one award kind.
  double getBonus(std::string_view lpId, std::string_view award) const;
  double getCurrentLPBonus(std::string_view award) const { return getBonus(selectedLPId.get(), award); }
  /// Records {bonusId, partnerId}, as EMAIL_DETAILS takes them.
  List getBonusesForLP(std::string_view lpId) const;
  /// Whether the offer at `index` of that type is selected for the selected program.
  bool isBonusSelected(std::string_view type, int index) const;
  /// Forgets the selection; the radio buttons themselves stay as they are.
  void clearBonusesData();

  // Formatted texts from the service; a failed call leaves them as they are.

  Observable<std::string> helpString;
  Observable<std::string> certString;
  Observable<std::string> termsOfUseString;

  Observable<std::vector<Month>> AvailMonth;

private:
  /// A text, and what it was before it last changed.
  struct History {
    void set(const std::string& value) {
      if (value != last) previous = std::exchange(last, value);
    }

    std::string last;
    std::string previous;
  };

  bool canTrack() const;

  std::string startState_ = ConfigConstants::START_STATE_MILE_TRACKER;
  std::string trackerId_;
  std::unique_ptr<PageTracker> tracker_;
  History bonusLPId_;
  History bonusAward_;
  unsigned userGeneration_ = 0;
};

}  // namespace qv
