#pragma once

#include "ui/Box.h"
#include "ui/Image.h"

// The ways out to the web. Their addresses come from the messages file.

namespace qv {

/// An invitation to write, and the button that does so.
class ContactBar : public ui::HBox {
protected:
  void createChildren() override;
};

/// A badge that opens an address in a new window.
class PartnerLink : public ui::Image {
public:
  PartnerLink(const std::string& title, const Observable<PictureRef>& picture, const Observable<std::string>& address);
};

/// Appends the links to the security and the privacy statement.
void addSeals(ui::Component& row);

}  // namespace qv
