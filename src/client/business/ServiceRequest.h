#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/controller/QuorvaneEvent.h"
#include "client/properties/Properties.h"
#include "core/Subscription.h"

namespace qv {

class QuorvaneModelLocator;
struct HttpResponse;

class IRequest {
public:
  virtual ~IRequest() = default;

  virtual void sendRequest(List arguments) = 0;
};

/// Whom an answer is for. One that comes after its user has signed out is dropped for the empty failed result.
enum class Audience {
  Anyone,
  User,
  /// As User while the service knows one. A visitor's answer outlives the sign-out that ends their start-up.
  UserOrVisitor,
};

/// All that most requests differ in.
struct RemoteMethod {
  const char* service;  ///< One of the prefixes in Properties.
  const char* name;
  std::optional<QuorvaneEvent::Type> resultType;  ///< None when the answer is of no interest.
  Audience audience = Audience::Anyone;
  const char* dataProperty = "data";  ///< The key of the reply that holds the payload.
};

/// One remote call: the reply envelope, the special errors, signing in again, faults and connection failures.
/// Made with make_shared; it keeps itself alive while a call is out, but never beyond the run.
class ServiceRequest : public IRequest, public std::enable_shared_from_this<ServiceRequest> {
public:
  void sendRequest(List arguments) override;

  /// The id that the result event will carry.
  void setRequestId(unsigned id) { requestId_ = id; }

protected:
  explicit ServiceRequest(RemoteMethod method);

  /// The outcome. A subclass writes the model first, and then lets the base raise the result event.
  virtual void onResult(const RequestResult& result);
  /// The call brought no usable reply.
  virtual void onFault();

  QuorvaneModelLocator& model_;
  bool showErrorAlert_ = true;  ///< Whether a fault shows "Service error".

private:
  using ReplyHandler = void (ServiceRequest::*)(const Value& reply);
  using FaultHandler = void (ServiceRequest::*)();

  void call(const std::string& method, List arguments, ReplyHandler replied, FaultHandler faulted);
  void onResponse(const HttpResponse& response, ReplyHandler replied, FaultHandler faulted);
  void showConnectionError(const char* message);

  void parseResponse(const Value& reply);
  void parseSpecialError(const Value& specialError);

  void tryAutoLogin();
  void tryLoginResult(const Value& reply);
  void tryLoginFault();

  RemoteMethod method_;
  unsigned requestId_ = 0;
  std::optional<unsigned> userGeneration_;  ///< Of the user who asked; none when anyone may have the answer.
  List args_;                               ///< Kept to send the call again.
  bool hasTriedAutoLogin_ = false;
  Subscription exchange_;
};

}  // namespace qv
