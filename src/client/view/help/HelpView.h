#pragma once

#include "client/view/custcomps/WorkArea.h"
#include "client/view/support/SectionStack.h"
#include "client/view/support/TextRenderers.h"

namespace qv {

/// The service's help, terms and certification on a screen of their own. The support screen has taken its place in the
/// menu. It fetches the first two texts when it is shown, and shows of the third what the model holds.
class HelpView : public WorkArea {
public:
  static constexpr int STATE_COLLAPSED = 0;
  static constexpr int STATE_HELP = 1;
  static constexpr int STATE_TERMS = 2;
  static constexpr int STATE_CERTIFICATION = 3;

  HelpView();

  int state() const { return mainArea_->state(); }
  void setState(int state) { mainArea_->show(state); }

protected:
  void createChildren() override;

private:
  SectionStack* mainArea_ = nullptr;
  FetchedText privacy_{QuorvaneEvent::GET_PRIVACY_STMT};
  FetchedText help_{QuorvaneEvent::GET_HELP};
};

}  // namespace qv
