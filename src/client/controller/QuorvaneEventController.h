#pragma once

#include <memory>
#include <vector>

#include "client/controller/Routes.h"

namespace qv {

class QuorvaneModelLocator;

/// The one handler behind the bus: it turns request events into remote calls, and state events into model writes.
class QuorvaneEventController {
public:
  /// The run's controller, of whichever class its host has.
  static QuorvaneEventController& getInstance();

  /// Throws when the run already has its controller.
  QuorvaneEventController();
  virtual ~QuorvaneEventController() = default;

  /// Every type that handleEvent acts on, once.
  static std::vector<QuorvaneEvent::Type> handledTypes();
  void handleEvent(const QuorvaneEvent& event);

protected:
  /// The request object for an event; the controllers of the installed builds put their variants in.
  virtual std::shared_ptr<ServiceRequest> createRequest(const Route& route);

private:
  void sendRequest(const QuorvaneEvent& event);
  void signOut();
  void selectBonus(BonusRecord bonus);
  void announceBonusSelection(bool selected);
  void dismissWarning(const QuorvaneEvent& event);
  void showOfflineDialog(const std::string& message);

  QuorvaneModelLocator& model_;
  int preloaderCount_ = 0;  ///< How many have shown the busy overlay and not hidden it yet.
  int heldCount_ = 0;  ///< Those of holdPreloader, counted apart so that a surplus HIDE_PRELOADER ends none of them.
};

/// The desktop build's controller: it works offline from cached answers.
class StandaloneEventsController : public QuorvaneEventController {
protected:
  std::shared_ptr<ServiceRequest> createRequest(const Route& route) override;
};

/// The mobile builds' controller.
class MobileEventsController : public StandaloneEventsController {
protected:
  std::shared_ptr<ServiceRequest> createRequest(const Route& route) override;
};

}  // namespace qv
