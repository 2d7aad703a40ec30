// What the requests make of their answers.

#include "client/objects/Account.h"
#include "client/objects/QVCookie.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

using E = QuorvaneEvent;

// Scripts one service reply at a time and looks at what it leaves in the model. It runs as the web
// host, where no cache steps in for a failed call, so a failure shows its own effect on the model.
class ModelWritesTest : public ServiceTest {
protected:
  ModelWritesTest() : ServiceTest(HostKind::Web) {}

  // The reply must be in place before the request is sent. The request carries no data, so
  // whatever reaches the model comes from the envelope.
  RequestResult answer(const RequestType& type, const std::string& method, const std::string& envelope) {
    backend.reply(method, json(envelope));
    return ask(type);
  }

  // The data is pasted into the envelope as text, so "null" gives a successful answer whose data
  // is null.
  void startUp(const std::string& data) {
    answer(E::GET_STARTUP_DATA, "WidgetService.startupData", "{'result': true, 'data': " + data + "}");
  }

  static std::string storedAutoLogin() { return QVCookie::getValueFromCookie(QVCookie::AUTO_LOGIN_VALUE).text(); }
};

// Compares by content, since the lists in the model are other objects than the one parsed here.
MATCHER_P(IsJson, text, "") {
  return deeplyEqual(arg.get(), json(text));
}

TEST_F(ModelWritesTest, StartUpTakesTheSession) {
  startUp(R"({'auth': {'auto_login_value': 'key=='}, 'whatever': {'show_gift': 0},
              'partner_data': {'website_name': 'Trips', 'website_api_type': 'type1', 'website_google_code': 'A-1',
                               'message': {'id': 7, 'title': 'Hello', 'content': 'News'}}})");
  EXPECT_TRUE(model.isAutoLoggedIn);
  EXPECT_EQ(storedAutoLogin(), "key==");
  EXPECT_FALSE(model.showGift);
  EXPECT_EQ(model.websiteType.get(), "type1");
  EXPECT_EQ(model.trackerId(), "A-1");
  EXPECT_EQ(model.partnerMessage.get()->id, "7");
  EXPECT_EQ(model.partnerMessage.get()->body, "News");

  // A failed start-up must not touch the stored key, even though it carries a data record.
  answer(E::GET_STARTUP_DATA, "WidgetService.startupData", "{'result': false, 'data': {}}");
  EXPECT_EQ(storedAutoLogin(), "key==");

  // A blank key is stored as it came but does not count as being signed in.
  startUp("{'auth': {'auto_login_value': '   '}}");
  EXPECT_FALSE(model.isAutoLoggedIn);
  EXPECT_EQ(storedAutoLogin(), "   ");

  startUp("null");
  EXPECT_EQ(storedAutoLogin(), "   ") << "that is no session at all";
  // An empty record, unlike null, is a session without a key, so the stored key is cleared. The
  // gift flag and website type fall back to their defaults, the tracker id and message are
  // emptied, and only the website name stays.
  startUp("{}");
  EXPECT_EQ(storedAutoLogin(), "");
  EXPECT_TRUE(model.showGift);
  EXPECT_EQ(model.websiteType.get(), "type2");
  EXPECT_EQ(model.websiteName.get(), "Trips");
  EXPECT_EQ(model.trackerId(), "");
  EXPECT_EQ(model.partnerMessage.get(), nullptr);
}

TEST_F(ModelWritesTest, EvenAFailedSignOutGivesUpTheAutoLogin) {
  signIn(true);
  // The reply has no result member and still replaces the stored key. The member is spelled
  // autoLoginValue here, unlike auto_login_value at start-up.
  answer(E::TRY_LOGIN, "AuthService.autoLogin", "{'data': {'autoLoginValue': 'successor'}}");
  EXPECT_EQ(storedAutoLogin(), "successor");
  EXPECT_FALSE(answer(E::USER_LOGOUT, "AuthService.logout", "{'result': false}").isSuccessfull);
  EXPECT_FALSE(model.isAutoLoggedIn);
  EXPECT_EQ(storedAutoLogin(), "");
}

TEST_F(ModelWritesTest, KeepsTheAccountList) {
  const auto list = [&](const std::string& envelope) {
    answer(E::GET_USER_LPS, "UserService.getUserLPrograms", envelope);
  };
  const auto refresh = [&](const std::string& record) {
    return answer(E::UPDATE_ACCOUNT, "UserService.updateUserTotal", "{'result': true, 'userTotal': " + record + "}")
        .data;
  };
  list("{'result': true, 'programs': [{'recID': 1}, {'recID': 2, 'program': {'prID': 20}}]}");
  // An account without a program leaves an undefined entry in the list of program ids, so that
  // positions match those of the accounts.
  EXPECT_EQ(model.lProgramsIds->items(), (List{Value(), 20}));
  EXPECT_THAT(model.lProgramsRecIds, IsJson("[1, 2]"));

  // Holds on to the list itself, while the next line copies its items; the two together show
  // whether the list was changed in place.
  const Value accounts = model.lPrograms;
  const List before = accounts.items();
  // None of these may change the list: a known recID with another program id, a record without a
  // program, null, and a successful answer without programs.
  refresh("{'recID': 2, 'program': {'prID': 21}}");
  refresh("{'recID': 1}");
  refresh("null");
  list("{'result': true}");
  EXPECT_EQ(accounts.items(), before);

  // Ids match by value even when they come as text: '2' and '20' find the second account. That
  // item is replaced inside the existing list, so the handle taken earlier sees the new record.
  const Value refreshed = refresh("{'recID': '2', 'program': {'prID': '20'}}");
  EXPECT_EQ(model.lPrograms.get(), accounts);
  EXPECT_EQ(accounts.items(), (List{before[0], refreshed}));

  // A failed call empties the accounts but leaves the list of record ids as it was, so the two can
  // differ in length.
  list("{'result': false}");
  EXPECT_THAT(model.lPrograms, IsJson("[]"));
  EXPECT_THAT(model.lProgramsRecIds, IsJson("[1, 2]"));
}

TEST_F(ModelWritesTest, SpreadsTheAvailableProgramsOverParallelLists) {
  answer(E::GET_AVAIL_LPS, "UserService.getAvailUserLProgram", R"({'result': true, 'programs': [
      {'lProgram_name': 'A', 'lProgram_id': 1, 'lProgram_login_page': 'a', 'lProgram_OOO': 0},
      {'lProgram_name': 'B', 'lProgram_id': 2, 'lProgram_login_page': 'b', 'lProgram_OOO': 1,
       'lProgram_tags': '|x|', 'fields': {'additional': [{'name': 'pin'}]}}]})");
  // The failed answer leaves all six lists alone. Program A has neither tags nor fields and gets
  // '' and [] in their place, which keeps B at index 1 in every list.
  answer(E::GET_AVAIL_LPS, "UserService.getAvailUserLProgram", "{'result': false, 'programs': []}");
  EXPECT_THAT(model.lAvailProgramsNames, IsJson("['A', 'B']"));
  EXPECT_THAT(model.lAvailProgramsIds, IsJson("[1, 2]"));
  EXPECT_THAT(model.lAvailProgramsUrls, IsJson("['a', 'b']"));
  EXPECT_THAT(model.lAvailProgramsOOOs, IsJson("[0, 1]"));
  EXPECT_THAT(model.lAvailProgramsTags, IsJson("['', '|x|']"));
  EXPECT_THAT(model.lAvailProgramAddits, IsJson("[[], [{'name': 'pin'}]]"));
}

TEST_F(ModelWritesTest, ReadsTheAccountToEdit) {
  const auto fetch = [&](const std::string& envelope) {
    answer(E::GET_USER_LP_INFO, "UserService.getUserLPInfo", envelope);
    return model.programToEdit.get();
  };
  EXPECT_TRUE(fetch("{'result': true, 'data': {'progOOO': 1}}")->ooo);
  // The text '0' is read as a number and so means false. A success without data gives a blank
  // account to edit, a failure gives none.
  EXPECT_FALSE(fetch("{'result': true, 'data': {'progOOO': '0'}}")->ooo);
  EXPECT_EQ(fetch("{'result': true, 'data': {'progID': '12'}}")->programId, 12);
  EXPECT_EQ(fetch("{'result': true}")->account, "");
  EXPECT_EQ(fetch("{'result': false}"), nullptr);
}

TEST_F(ModelWritesTest, AFailedCalculationCarriesItsErrorsAsDataAndKeepsTheLastResult) {
  const auto search = [&](const std::string& envelope) {
    return answer(E::GET_USER_OFFERS, "WidgetService.userSearch", envelope);
  };
  const ResultData trip{search("{'result': true, 'returnData': {'awards': 5, 'ticketData': {'price': 9}}}").data};
  EXPECT_EQ(trip.ticketData()["price"].number(), 9);
  // The awards value 5 is not of a usable shape and reads as absent, without spoiling the rest of
  // the result.
  EXPECT_TRUE(trip.awards().isNone());
  EXPECT_FALSE(trip.isHotel());

  // Success without returnData counts as a failure. For a refusal the errors move into the data
  // and the errors member is empty; in both cases the model still holds the earlier trip.
  EXPECT_FALSE(search("{'result': true}").isSuccessfull);
  const auto refused = search("{'result': false, 'errors': {'points': {'_1': 'Unknown'}}}");
  EXPECT_EQ(refused.data["points"]["_1"].text(), "Unknown");
  EXPECT_TRUE(refused.errors().isNone());
  EXPECT_EQ(model.resultData.get(), trip);
}

TEST_F(ModelWritesTest, KeepsTheAirlinesUntilACallFails) {
  const auto fetch = [&](const std::string& envelope) {
    answer(E::GET_AIRLINES, "WidgetService.getAirlinesListWithTC", envelope);
  };
  fetch("{'result': true, 'data': [1]}");
  fetch("{'result': true}");
  EXPECT_THAT(model.AvailAirline, IsJson("[1]"));
  // Only an outright failure empties the list; a success without data has just left [1] standing.
  fetch("{'result': false}");
  EXPECT_THAT(model.AvailAirline, IsJson("[]"));
}

TEST_F(ModelWritesTest, TakesFontFacesOutOfTheTerms) {
  // Lower-case face attributes go if they are quoted and hold only simple characters, with
  // semicolons allowed at the end. The space before them stays, hence two spaces before size. The
  // match is not tied to the start of a word, so typeface="X" leaves type. Values with a blank, a
  // semicolon in the middle or no closing quote remain, as does upper-case FACE.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<font face="Arial" size="9">a</font><font face="A_1,b-2;;">)", R"(<font  size="9">a</font><font >)"},
      {R"(<font face="Two Words"><font typeface="X">)", R"(<font face="Two Words"><font type>)"},
      {R"(FACE="A" face="a;b" face="open)", R"(FACE="A" face="a;b" face="open)"},
  };
  for (const auto& [received, kept] : cases) {
    backend.reply("WidgetService.getPrivacyStatement", Value::record({{"result", true}, {"privacy", received}}));
    // The caller gets the text as received; only the copy in the model is stripped.
    EXPECT_EQ(ask(E::GET_PRIVACY_STMT).data.text(), received);
    EXPECT_EQ(model.termsOfUseString.get(), kept);
  }
}

TEST_F(ModelWritesTest, AFailedCallLeavesAFetchedTextAlone) {
  for (const auto& [type, method, text] :
       {std::tuple(E::GET_HELP, "WidgetService.getHelp", &model.helpString),
        {E::GET_CERTIFICATION, "WidgetService.getCert", &model.certString},
        {E::GET_PRIVACY_STMT, "WidgetService.getPrivacyStatement", &model.termsOfUseString}}) {
    // Both text members are in each envelope, so the same pair of replies serves all three
    // requests.
    answer(type, method, "{'result': true, 'privacy': 'good', 'cert': 'good'}");
    answer(type, method, "{'result': false, 'privacy': 'bad', 'cert': 'bad'}");
    EXPECT_EQ(text->get(), "good") << method;
  }
}

}  // namespace
}  // namespace qv::test
