#include "client/presentation/OfflineCache.h"

#include "amf/Amf3.h"
#include "client/Assets.h"
#include "client/controller/QuorvaneEventDispatcher.h"
#include "client/objects/QVCookie.h"
#include "client/objects/SessionData.h"
#include "client/view/custcomps/ImagesCache.h"
#include "platform/Platform.h"

namespace qv {
namespace {

constexpr char STARTUP_FILE[] = "sd.dat";
constexpr char ACCOUNTS_FILE[] = "lps.dat";
constexpr char CERTIFICATION_FILE[] = "cert.dat";
constexpr char PRIVACY_FILE[] = "privacy.dat";
constexpr char IMAGES_FILE[] = "imagesCache.dat";

void writeFileToAppStorage(std::string_view name, const Value& value) {
  if (auto* files = Platform::current().files) files->write(name, amf::encodeAmf3(value));
}

Value readFileFromAppStorage(std::string_view name) {
  auto* files = Platform::current().files;
  const auto content = files ? files->read(name) : std::nullopt;
  if (!content) return {};
  const auto value = amf::decodeAmf3(*content);
  return value ? *value : Value();
}

void deleteUserData() {
  if (auto* files = Platform::current().files) {
    files->remove(ACCOUNTS_FILE);
    files->remove(STARTUP_FILE);
  }
}

/// The auto-login value is a credential, and the settings store is the one place that keeps it.
void writeAnswer(std::string_view file, RequestResult answer) {
  if (file == STARTUP_FILE) answer.data = SessionData{answer.data}.withAutoLoginValue(nullptr).record;
  writeFileToAppStorage(file, answer.toValue());
}

/// A stored session gets its auto-login value back, and counts only for as long as there is one.
std::optional<RequestResult> readAnswer(std::string_view file) {
  auto answer = RequestResult::fromValue(readFileFromAppStorage(file));
  if (!answer || file != STARTUP_FILE) return answer;
  const auto session =
      SessionData{answer->data}.withAutoLoginValue(QVCookie::getValueFromCookie(QVCookie::AUTO_LOGIN_VALUE));
  answer->data = session.record;
  return session.grantsAutoLogin() ? answer : std::nullopt;
}

}  // namespace

OfflineCache::OfflineCache() {
  keep(QuorvaneEvent::GET_STARTUP_DATA, STARTUP_FILE, RequestResult(false, Value::record()));
  keep(QuorvaneEvent::GET_USER_LPS, ACCOUNTS_FILE, RequestResult());
  keep(QuorvaneEvent::GET_CERTIFICATION, CERTIFICATION_FILE,
       RequestResult(true, findAsset("texts/certification.html")));
  keep(QuorvaneEvent::GET_PRIVACY_STMT, PRIVACY_FILE, RequestResult(true, findAsset("texts/termsOfUse.html")));

  // A sign-in answer has the shape of a start-up answer, and stands for it at the next offline start.
  listen(QuorvaneEvent::USER_LOGIN_RESULT, [this](QuorvaneEvent& answer) { store(STARTUP_FILE, answer); });
  listen(QuorvaneEvent::USER_LOGOUT, [](QuorvaneEvent&) { deleteUserData(); });
  initImagesCache();
}

void OfflineCache::initImagesCache() {
  listen(ImagesCache::UPDATE, [](QuorvaneEvent& update) { writeFileToAppStorage(IMAGES_FILE, update.data()); });
  ImagesCache::getInstance().restore(readFileFromAppStorage(IMAGES_FILE));
}

void OfflineCache::listen(QuorvaneEvent::Type type, std::function<void(QuorvaneEvent&)> handler) {
  subscriptions_.push_back(topLevelEventTarget().addEventListener(type, std::move(handler)));
}

void OfflineCache::keep(const RequestType& request, const char* file, RequestResult fallback) {
  listen(request.result, [this, file](QuorvaneEvent& answer) { store(file, answer); });
  listen(request, [this, request, file, fallback](QuorvaneEvent&) {
    dispatchEventToQuorvane(request.result, readAnswer(file).value_or(fallback));
  });
}

void OfflineCache::dispatchEventToQuorvane(QuorvaneEvent::Type type, const RequestResult& answer) {
  answering_ = true;
  topLevelEventTarget().dispatchEvent(QuorvaneEvent(type, answer));
  answering_ = false;
}

void OfflineCache::store(std::string_view file, const QuorvaneEvent& answer) const {
  if (answering_) return;
  const auto* result = answer.find<RequestResult>();
  if (result && result->isSuccessfull) writeAnswer(file, *result);
  // A session that is not to be remembered takes the last user's files with it.
  if (!result && file == STARTUP_FILE) deleteUserData();
}

}  // namespace qv
