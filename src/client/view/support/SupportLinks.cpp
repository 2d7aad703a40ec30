/*
 * Builds the controls that lead from the client to web pages: a bar with a contact button, and
 * pictures that open an address when clicked. Addresses are read at the click, not at
 * construction, so a later change is still followed.
 */
#include "client/view/support/SupportLinks.h"

#include "client/messages/MessageStore.h"
#include "client/model/GraphicData.h"
#include "client/objects/Utils.h"
#include "client/view/custcomps/Button.h"

namespace qv {

using namespace MessageStore;
using ui::FILL;

void ContactBar::createChildren() {
  set({.style = "buttonRow", .width = FILL});
  add<ui::Text>({.width = FILL}, HV_LET_US_KNOW);
  add<Button>({.height = 24}, HV_CONTACT_US, "buttonGray").onClick([] {
    Utils::navigateToURL(HV_CONTACT_US_LINK.get(), "_top");
  });
}

PartnerLink::PartnerLink(const std::string& title, const Observable<PictureRef>& picture,
                         const Observable<std::string>& address)
    : ui::Image(picture) {
  setAccessibleName(title);
  setToolTip(title);
  // Holds the observable by reference, so what is passed as `address` must outlive this link; a
  // temporary would dangle.
  onClick([&address] { Utils::navigateToURL(address.get()); });
}

void addSeals(ui::Component& row) {
  row.add<PartnerLink>({.name = "verisign"}, "About security", GraphicData::VerisignImage, HV_PARTNER_VERISIGN_DATA);
  row.add<PartnerLink>({.name = "truste"}, "About privacy", GraphicData::TrusteImage, HV_PARTNER_TRUSTE_DATA);
}

}  // namespace qv
