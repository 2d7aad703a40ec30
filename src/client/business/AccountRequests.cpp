/*
 * Moves the replies of account requests into the shared model. Each onResult() first makes its
 * changes to the model and then calls ServiceRequest::onResult(), so the model is up to date by
 * the time the base class handles the result.
 */
#include "client/business/AccountRequests.h"

#include "client/model/QuorvaneModelLocator.h"
#include "client/objects/Account.h"

namespace qv {
namespace {

/// A new list of what `read` gives for each item of `list`.
template <class Reader>
Value column(const Value& list, Reader read) {
  // One value for each item, in the same order, so that index n means the same item in every list
  // made from one reply.
  List values;
  for (const auto& item : list.items()) values.push_back(read(item));
  return Value::list(std::move(values));
}

bool isSameAccount(const Account& a, const Account& b) {
  return looselyEqual(a.recID(), b.recID()) && looselyEqual(a.program().id(), b.program().id());
}

}  // namespace

void GetLPRequest::onResult(const RequestResult& result) {
  // A failure empties the list of accounts; a success whose data are no array leaves all three
  // fields as they were.
  if (!result.isSuccessfull) {
    model_.lPrograms = Value::list();
  } else if (result.data.isArray()) {
    // The ids first: those who watch the accounts read them.
    model_.lProgramsIds = column(result.data, [](const Value& each) { return Account{each}.program().id(); });
    model_.lProgramsRecIds = column(result.data, [](const Value& each) { return Account{each}.recID(); });
    model_.lPrograms = Value::list(result.data.items());
  }
  ServiceRequest::onResult(result);
}

void GetAvailLPRequest::onResult(const RequestResult& result) {
  if (result.isSuccessfull && result.data.isArray()) {
    const auto valuesOf = [&](const char* key) {
      return column(result.data, [key](const Value& program) { return program[key]; });
    };
    model_.lAvailProgramsNames = valuesOf("lProgram_name");
    model_.lAvailProgramsIds = valuesOf("lProgram_id");
    model_.lAvailProgramAddits =
        column(result.data, [](const Value& program) { return Value::list(program["fields"]["additional"].items()); });
    model_.lAvailProgramsUrls = valuesOf("lProgram_login_page");
    model_.lAvailProgramsOOOs = valuesOf("lProgram_OOO");
    model_.lAvailProgramsTags =
        column(result.data, [](const Value& program) { return program["lProgram_tags"].text(); });
  }
  ServiceRequest::onResult(result);
}

void GetUserLPRequest::onResult(const RequestResult& result) {
  const Value& data = result.data;
  const UserLPInfo info{.programId = data["progID"].numberOr(0),
                        // By its number first, so that the text "0" does not put a program out of order.
                        .ooo = data["progOOO"].numberOr(data["progOOO"].truthy()) != 0,
                        .programName = data["progName"].text(),
                        .account = data["progLogin"].text(),
                        .additional = data["progAdditional"],
                        .tags = data["progTags"].text()};
  // Set on failure too, to null, so that an earlier program does not stay up for editing.
  model_.programToEdit.set(result.isSuccessfull ? std::make_shared<const UserLPInfo>(info) : nullptr);
  ServiceRequest::onResult(result);
}

void UpdateAccountRequest::onResult(const RequestResult& result) {
  const Account refreshed{result.data};
  // Replaces the account in the list that the model already holds, and only the first match.
  // Nothing changes when the reply failed or carries no program, and an account that is not in the
  // list is not added.
  if (auto* accounts = model_.lPrograms->asList(); accounts && result.isSuccessfull && refreshed.program()) {
    for (auto& entry : *accounts) {
      if (!isSameAccount(Account{entry}, refreshed)) continue;
      entry = refreshed.record;
      break;
    }
  }
  ServiceRequest::onResult(result);
}

void GetAllAlertsRequest::onResult(const RequestResult& result) {
  model_.programsAlerts = result.data;
  ServiceRequest::onResult(result);
}

void ProfileReuqest::onResult(const RequestResult& result) {
  if (result.isSuccessfull) {
    // A new object each time, never a change to the old one, so whoever still holds the previous
    // profile keeps it whole. A failure leaves it in place.
    model_.userProfile = std::make_shared<const UserProfile>(UserProfile{
        .account = result.data["account_login"].text(),
        .firstName = result.data["profile_first_name"].text(),
        .lastName = result.data["profile_last_name"].text(),
    });
  }
  ServiceRequest::onResult(result);
}

}  // namespace qv
